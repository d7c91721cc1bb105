"""A double-sided board for toner transfer, end to end: the program is started with a layout
whose board 2 holds a 4 cm x 2 cm block at (1, 1) cm; board 1 is set to "Toner-Transfer" on the
top side and board 2 to "Toner-Transfer" on the bottom side through their drop-downs, "Prüfmarken
drucken" is turned on in "Ansicht", and the sheet is printed to a PDF file. On the rasterised
page the scale bars measure 100 mm and 50 mm tick to tick, and the registration crosses of board
1, mirrored, lie on those of board 2, 2 mm outside the block's corners. Saved and opened again
by a second start of the program, the layout prints the same crosses, its processes remembered
beside the file; once the file is touched from outside they are forgotten and the crosses gone.

Usage: registration.py VELTRANO VELTRANO_CLI LAYOUT ARTEFACT_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean

import sheet
from session import MAIN, Session, expect, near
from x11 import read_pgm, run_steps, stopped_at_end

# The process drop-downs, from the board panels' "+" buttons and their place in the panel.
PROCESS_O = (596, 70)
PROCESS_U = (596, 327)
DPI = 600


def choose_toner(session, at, what):
    """Opens a process drop-down, steps from "Frei" to the next item and takes it."""
    desk = session.desk
    before = desk.count_of_class("veltrano")
    session.click(at)
    desk.wait_for(lambda: desk.count_of_class("veltrano") > before, f"{what}: its list opening")
    desk.key("Down")
    desk.key("Return")
    desk.wait_for(lambda: desk.count_of_class("veltrano") == before, f"{what}: its list closing")


def tick_span(centres):
    return centres[-1] - centres[0] if centres else 0


def check_bars(page, upper, lower):
    """The bars across below board 1 and above board 2, the bars down left of each board."""
    mm = page.dpi / 25.4
    for name, y_cm in (("board 1 across", 11.45), ("board 2 across", 13.85)):
        y = round(upper.top + page.px(y_cm - 1.0))
        row = page.row(y)[round(upper.left + page.px(0.5)):round(upper.left + page.px(11.5))]
        ticks = [(s + e - 1) / 2 for s, e in sheet._runs(row, 1)]
        print(f"  {name}: {len(ticks)} ticks over {tick_span(ticks) / mm:.2f} mm", flush=True)
        expect(len(ticks) == 101, f"{name}: {len(ticks)} ticks")
        expect(near(tick_span(ticks), 100 * mm, 2), f"{name}: {tick_span(ticks) / mm} mm")
    for name, board in (("board 1 down", upper), ("board 2 down", lower)):
        x = round(board.left - page.px(1.5))
        column = page.column(x)[round(board.top + page.px(2)):round(board.top + page.px(8))]
        ticks = [(s + e - 1) / 2 for s, e in sheet._runs(column, 1)]
        print(f"  {name}: {len(ticks)} ticks over {tick_span(ticks) / mm:.2f} mm", flush=True)
        expect(len(ticks) == 51, f"{name}: {len(ticks)} ticks")
        expect(near(tick_span(ticks), 50 * mm, 2), f"{name}: {tick_span(ticks) / mm} mm")


def cross_centres(page, board, mirrored, leave_out=None):
    """Centres in board cm of the groups of dark pixels inside the board, each group the pixels
    within 6 mm of its first; leave_out is a box in board cm whose pixels are not looked at."""
    inset = round(page.px(0.15))
    left, top = round(board.left), round(board.top)
    width, height = round(board.right) - left, round(board.bottom) - top
    groups = []
    for y in range(inset, height - inset):
        row = page.row(top + y)
        for x in range(inset, width - inset):
            if row[left + x] != ord("1"):
                continue
            cx, cy = page.cm(width - 1 - x if mirrored else x), page.cm(y)
            if leave_out and leave_out[0] <= cx <= leave_out[2] and leave_out[1] <= cy <= leave_out[3]:
                continue
            for group in groups:
                if abs(group[0][0] - cx) < 0.6 and abs(group[0][1] - cy) < 0.6:
                    group.append((cx, cy))
                    break
            else:
                groups.append([(cx, cy)])
    return sorted((sum(p[0] for p in ps) / len(ps), sum(p[1] for p in ps) / len(ps))
                  for ps in groups)


def check_crosses(page, upper, lower):
    top = cross_centres(page, upper, True)
    bottom = cross_centres(page, lower, False, leave_out=(0.95, 0.95, 5.05, 3.05))
    print(f"  crosses of board 1, mirrored: {[(round(x, 3), round(y, 3)) for x, y in top]}")
    print(f"  crosses of board 2: {[(round(x, 3), round(y, 3)) for x, y in bottom]}", flush=True)
    expect(len(top) == 3 and len(bottom) == 3, "three crosses on each board")
    for (x1, y1), (x2, y2) in zip(top, bottom):
        expect(near(x1, x2, 0.01) and near(y1, y2, 0.01), f"crosses at {x1, y1} and {x2, y2}")
    for (x, y), (wx, wy) in zip(bottom, [(0.8, 0.8), (0.8, 3.2), (5.2, 0.8)]):
        expect(near(x, wx, 0.03) and near(y, wy, 0.03), f"cross at {x, y}, want {wx, wy}")


def measure(session, pdf, name):
    """The rasterised page of the PDF, with both boards found by their cut marks."""
    prefix = os.path.join(session.artefacts, name)
    subprocess.run(["pdftoppm", "-r", str(DPI), "-gray", "-singlefile", pdf, prefix], check=True)
    page = sheet.Page(*read_pgm(f"{prefix}.pgm"), DPI)
    return page, *sheet.boards(page)


def quit_program(session):
    session.menu("b", "Beenden")
    session.desk.wait_for(lambda: session.program.poll() is not None, "the program ending")
    expect(session.program.returncode == 0, f"exit code {session.program.returncode}")


def print_again(session, display, layout, pdf):
    """A second start of the program with the layout, printed unchanged."""
    session.start(display, [layout])
    session.idle("opening the layout again")
    session.print_to_pdf(pdf)
    return measure(session, pdf, os.path.splitext(os.path.basename(pdf))[0])


def run(session, display, layout):
    desk = session.desk
    pdf = os.path.join(session.work, "passer.pdf")
    session.step("start with the layout")
    session.start(display, [layout])
    desk = session.desk
    session.idle("opening the layout given on the command line")

    session.step("board 1 toner transfer on top, board 2 toner transfer below")
    choose_toner(session, PROCESS_O, "board 1's process")
    choose_toner(session, PROCESS_U, "board 2's process")
    desk.screenshot("processes")

    session.step("turn on the proof marks")
    desk.focus(session.main)
    before = desk.count_of_class("veltrano")
    desk.key("alt+a")
    desk.wait_for(lambda: desk.count_of_class("veltrano") > before, "the menu Ansicht opening")
    desk.key("p")
    desk.wait_for(lambda: desk.count_of_class("veltrano") == before, "the menu Ansicht closing")

    session.step("print to a PDF file")
    session.print_to_pdf(pdf)

    session.step("measure the bars and the crosses")
    page, upper, lower = measure(session, pdf, "passer")
    check_bars(page, upper, lower)
    check_crosses(page, upper, lower)

    session.step("save, quit and print again from a second start")
    desk.focus(session.main)
    desk.key("ctrl+s")
    desk.wait_for(lambda: not session.caption().startswith("*"), "the caption losing its mark")
    quit_program(session)
    page, upper, lower = print_again(session, display, layout,
                                     os.path.join(session.work, "wieder.pdf"))
    check_bars(page, upper, lower)
    check_crosses(page, upper, lower)
    quit_program(session)

    session.step("touch the file from outside: the processes are forgotten")
    os.utime(layout, (1000000000, 1000000000))
    page, upper, lower = print_again(session, display, layout,
                                     os.path.join(session.work, "beruehrt.pdf"))
    # The proof marks are the user's choice in "Ansicht" and stay; the crosses went.
    check_bars(page, upper, lower)
    expect(not cross_centres(page, upper, True), "board 1 still has crosses")
    expect(not cross_centres(page, lower, False, leave_out=(0.95, 0.95, 5.05, 3.05)),
           "board 2 still has crosses")


def main():
    veltrano, cli, layout, artefacts = sys.argv[1:5]
    shutil.rmtree(artefacts, ignore_errors=True)
    os.makedirs(artefacts)
    wanted = os.environ.get("VELTRANO_E2E_DISPLAY")
    with tempfile.TemporaryDirectory(prefix="veltrano-passer-") as work:
        given = os.path.join(work, "block.pla")
        shutil.copy(layout, given)
        session = Session(veltrano, cli, artefacts, work)

        def runs(display):
            with stopped_at_end(session):
                run(session, display, given)

        return run_steps("registration", session, artefacts,
                         wanted.lstrip(":") if wanted else None, runs)


if __name__ == "__main__":
    sys.exit(main())
