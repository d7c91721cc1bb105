"""A Gerber board set imported through "Datei" > "Gerber-Satz importieren…" from a zip file,
top copper onto board 1 and bottom copper onto board 2, each through the crop dialog, then
printed to a PDF file. The printed sheet is measured: the three pads of the set lie 2.54 mm
apart on both boards, and on the same spot of each board.

Usage: gerber.py VELTRANO SET_FOLDER ARTEFACT_DIR
Screenshots of every step and the program's output are left in ARTEFACT_DIR. The display is
chosen by Xvfb unless VELTRANO_E2E_DISPLAY names one.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

sys.dont_write_bytecode = True  # keep the source folder clean

import sheet
from session import CROP, CROP_FERTIG, LIST_O, LIST_U, Session, expect
from x11 import read_pgm, run_steps, stopped_at_end

SET_DIALOG = "^Gerber-Satz importieren$"
PAD_PITCH_MM = 2.54
MEASURE_DPI = 1200


def make_zip(folder, path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in sorted(os.listdir(folder)):
            archive.write(os.path.join(folder, name), f"fertigung/{name}")


def dark_runs(pdf, x, y, width):
    """(start, end) of the dark runs along one row of page 1 at MEASURE_DPI, in pixels."""
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["pdftoppm", "-r", str(MEASURE_DPI), "-f", "1", "-l", "1", "-gray",
                        "-x", str(x), "-y", str(y), "-W", str(width), "-H", "1", pdf,
                        f"{tmp}/row"], check=True)
        _, _, pixels = read_pgm(f"{tmp}/row-1.pgm")
    dark = pixels.translate(bytes(ord("1") if v < 128 else ord("0") for v in range(256)))
    return [(x + s, x + e) for s, e in sheet._runs(dark, 1)]


def pad_centres(pdf, page, board):
    """Centres of the pads in mm from the outline's left line, along the row through the pads:
    the outline's two sides, then each pad split in two by its centring dot."""
    inset = round(page.px(0.04))
    box = sheet.dark_box(page, round(board.left) + inset, round(board.top) + inset,
                         round(board.right) - inset, round(board.bottom) - inset)
    expect(box is not None, "a board is printed empty")
    scale = MEASURE_DPI / page.dpi
    # The pads lie in the middle of the outline, which is the piece's dark box.
    row = round((box[1] + box[3]) / 2 * scale)
    runs = dark_runs(pdf, round(box[0] * scale) - 4, row, round((box[2] - box[0]) * scale) + 8)
    expect(len(runs) == 8, f"the row through the pads crosses {len(runs)} dark runs, not 8: "
                           f"{runs}")
    outline = (runs[0][0] + runs[0][1]) / 2
    mm = 25.4 / MEASURE_DPI
    return [((runs[i][0] + runs[i + 1][1]) / 2 - outline) * mm for i in (1, 3, 5)]


def run(session, display, set_folder):
    work, desk = session.work, None
    archive, pdf = os.path.join(work, "platine.zip"), os.path.join(work, "gerber.pdf")
    make_zip(set_folder, archive)

    session.step("start the program")
    session.start(display)
    desk = session.desk

    session.step("choose the zip in Gerber-Satz importieren")
    session.menu("g", "Gerber-Satz importieren")
    session.file_dialog("^Gerber-Satz importieren:", archive, "set file dialog")

    session.step("take the offered boards in the board-set dialog")
    dialog = desk.wait_window(SET_DIALOG, "board-set dialog")
    desk.screenshot("board-set-dialog")
    desk.focus(dialog)
    desk.key("Return")
    desk.wait_gone(SET_DIALOG, "board-set dialog closing on OK")

    for board in (1, 2):
        session.step(f"crop the piece of board {board}")
        crop = desk.wait_window(CROP, f"crop dialog for board {board}")
        desk.screenshot(f"crop-board-{board}")
        desk.click_in(crop, *CROP_FERTIG)
        desk.wait_for(lambda: crop not in desk.find("."), f"crop dialog {board} closing")
        session.idle(f"import onto board {board}")
    expect(session.dark_in(LIST_O) > 0 and session.dark_in(LIST_U) > 0,
           "the lists do not show a piece on both boards")
    desk.screenshot("imported")

    session.step("print to a PDF file")
    session.print_to_pdf(pdf)
    shutil.copy(pdf, session.artefacts)

    session.step("measure the pads on the printed sheet")
    prefix = os.path.join(session.artefacts, "page")
    subprocess.run(["pdftoppm", "-r", "300", "-f", "1", "-l", "1", "-gray", pdf, prefix],
                   check=True)
    page = sheet.Page(*read_pgm(f"{prefix}-1.pgm"), 300)
    centres = [pad_centres(pdf, page, board) for board in sheet.boards(page)]
    for number, pads in enumerate(centres):
        pitches = [b - a for a, b in zip(pads, pads[1:])]
        print(f"  board {number + 1}: pads at {[f'{p:.3f}' for p in pads]} mm, "
              f"pitch {[f'{p:.3f}' for p in pitches]} mm", flush=True)
        for pitch in pitches:
            expect(abs(pitch - PAD_PITCH_MM) <= 0.03,
                   f"board {number + 1}: pads {pitch:.3f} mm apart, not {PAD_PITCH_MM}")
        expect(abs(pads[0] - 2.0) <= 0.03,
               f"board {number + 1}: the first pad lies {pads[0]:.3f} mm from the outline")
    for upper, lower in zip(*centres):
        expect(abs(upper - lower) <= 0.025, f"pads at {upper:.3f} and {lower:.3f} mm differ")


def main():
    veltrano, set_folder, artefacts = sys.argv[1:4]
    shutil.rmtree(artefacts, ignore_errors=True)
    os.makedirs(artefacts)
    wanted = os.environ.get("VELTRANO_E2E_DISPLAY")
    with tempfile.TemporaryDirectory(prefix="veltrano-e2e-gerber-") as work:
        session = Session(veltrano, None, artefacts, work)

        def runs(display):
            with stopped_at_end(session):
                run(session, display, set_folder)

        return run_steps("gerber", session, artefacts, wanted.lstrip(":") if wanted else None,
                         runs)


if __name__ == "__main__":
    sys.exit(main())
