"""A whole working session with the real program, driven only by keys and mouse from outside:
import two pictures through the picture dialog and the crop dialog, place and turn a piece in
the property grid, black out board 2, type the sheet texts, save, start anew, open again, look
at the preview and print two copies to a PDF file; then drag a piece on its board, undo and
redo the move, crop a picture by dragging a rectangle, then by "Auf Inhalt", then as the
crop dialog remembers it, and quit, which asks about the unsaved move. A second start imports a
picture with Ctrl+I, copies the piece to board 2 through its menu and prints from the preview's
"Drucken…". Each step is checked as a person would see it (a window appears or goes, a list
fills or empties) and the results are checked from outside:
the saved files through veltrano-cli, the PDF by measuring its rasterised pages.

Usage: session.py VELTRANO VELTRANO_CLI ARTEFACT_DIR
Screenshots of every step and the program's output are left in ARTEFACT_DIR. The display is
chosen by Xvfb unless VELTRANO_E2E_DISPLAY names one.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source folder clean

import pictures
import sheet
from x11 import Desk, StepFailed, read_pgm, run_steps, stopped_at_end

# Where a person clicks, in pixels from the window's top-left corner. The main window places
# its controls at fixed spots, its grids' rows included; only the menu bar follows the font's
# height, which is fixed by Debian's DejaVu Sans standing in for the design's fonts.
TITLE_EDIT = (170, 37)
FOOT1_EDIT = (412, 37)
ADD_O = (399, 253)
ADD_U = (399, 510)
SCHWARZ_U = (471, 510)
TITLE_TEXT = (106, 30, 240, 45)  # the title field's text, right of its caret at the start
LIST_O = (378, 61, 525, 236)  # inside of the piece lists: left, top, right, bottom
LIST_U = (378, 317, 525, 493)
VIEW_O = (0, 56, 368, 300)  # board 1's view, left of the bevel beside it
VIEW_U = (12, 325, 360, 540)  # inside of board 2's view
GRID_O_VALUE_X = 675
GRID_O_ROW0_Y = 93  # below the process and side drop-downs
GRID_ROW_HEIGHT = 17
# The crop dialog's fields and buttons, as it lays them out.
CROP_L, CROP_T, CROP_R, CROP_B = (80, 439), (80, 463), (240, 439), (240, 463)
CROP_FERTIG = (388, 496)
CROP_CONTENT = (388, 526)  # "Auf Inhalt"

# The main window's caption names the file and marks changes: "*name.pla – Veltrano".
MAIN = "Veltrano$"
QUESTION = "^Veltrano$"  # the message boxes carry the program's name
PROGRESS = "^Bitte warten"
CROP = "^Zurechtschneiden$"
PREVIEW = "^Druckvorschau$"
# The preview's buttons, from the left end of its bottom panel, half way down the panel.
PREVIEW_FERTIG_X = 45
PREVIEW_DRUCKEN_X = 240
PREVIEW_BUTTON_ABOVE_BOTTOM = 17

PPM_300_DPI = 11811


class Session:
    def __init__(self, veltrano, cli, artefacts, work):
        self.veltrano = veltrano
        self.cli = cli
        self.artefacts = artefacts
        self.work = work
        self.desk = None
        self.main = None
        self.program = None
        self.step_name = "start"

    def step(self, name):
        self.step_name = name
        print(f"step: {name}", flush=True)

    # ----- the program and its windows

    def start(self, display, arguments=(), language=None):
        """Starts the program with arguments; language sets LANGUAGE, which otherwise is unset."""
        earlier = self.desk
        self.desk = Desk(display, self.artefacts)
        if earlier is not None:
            self.desk.shot_count = earlier.shot_count  # a second start keeps the first's shots
        env = dict(self.desk.env, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   HOME=self.work, XDG_RUNTIME_DIR=self.work, XDG_CONFIG_HOME=self.work,
                   # No CUPS server may offer a real printer: the print dialog offers only the
                   # PDF file then, as on a machine without printers.
                   CUPS_SERVER=os.path.join(self.work, "no-cups.sock"))
        for name in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME",
                     "QT_STYLE_OVERRIDE", "LANGUAGE"):
            env.pop(name, None)
        if language:
            env["LANGUAGE"] = language
        self.log = open(os.path.join(self.artefacts, "veltrano.log"), "a")
        self.program = subprocess.Popen([self.veltrano, *arguments], env=env, cwd=self.work,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.main = self.desk.wait_window(MAIN, "starting veltrano")
        self.desk.screenshot("started")

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(10)
            except subprocess.TimeoutExpired:
                self.program.kill()

    def alive(self):
        if self.program.poll() is not None:
            raise StepFailed(f"veltrano ended with exit code {self.program.returncode}")

    def click(self, at, repeat=1):
        self.alive()
        self.desk.click_in(self.main, at[0], at[1], repeat)

    def menu(self, key, what):
        """Opens "&Datei" and picks the item by its underlined letter."""
        self.alive()
        self.desk.focus(self.main)
        # The menu's popup is one more window of the program; the letter must reach it.
        before = self.desk.count_of_class("veltrano")
        self.desk.key("alt+d")
        self.desk.wait_for(lambda: self.desk.count_of_class("veltrano") > before,
                           f"{what}: the Datei menu opening")
        self.desk.key(key)

    def new_window(self, what):
        """The one visible window that is neither the main window nor the progress window."""
        known = set(self.desk.find(MAIN)) | set(self.desk.find(PROGRESS))

        def other():
            return [w for w in self.desk.find(".") if w not in known]

        self.desk.wait_for(lambda: other(), f"{what}: a new window appearing")
        return other()[-1]

    def idle(self, what):
        """Waits until no progress window shows and the program still runs."""
        self.desk.wait_gone(PROGRESS, what, timeout=120)
        self.alive()

    def dark_in(self, box):
        """Dark pixels inside a box of the main window, as the screen shows them now."""
        width, _, pixels = self.desk.grab(self.main)
        left, top, right, bottom = box
        return sum(1 for y in range(top, bottom) for v in pixels[y * width + left:y * width + right]
                   if v < 128)

    def caption(self):
        return self.desk.xdotool("getwindowname", self.main)

    def answer_question(self, key, what):
        """Answers the box that asks about unsaved changes with a key."""
        def boxes():
            return [w for w in self.desk.find(QUESTION) if w != self.main]

        self.desk.wait_for(boxes, f"{what}: the question about unsaved changes")
        box = boxes()[-1]
        self.desk.screenshot(what.replace(" ", "-"))
        self.desk.focus(box)
        self.desk.key(key)
        self.desk.wait_for(lambda: box not in self.desk.find("."), f"{what}: question closing")

    def board_place(self, region):
        """Left, top, right, bottom of a board in fast mode, which frames it in black: the first
        and last dark pixels across and down the middle of the region."""
        width, _, pixels = self.desk.grab(self.main)
        left, top, right, bottom = region
        middle_x, middle_y = (left + right) // 2, (top + bottom) // 2
        across = [x for x in range(left, right) if pixels[middle_y * width + x] < 128]
        down = [y for y in range(top, bottom) if pixels[y * width + middle_x] < 128]
        expect(across and down, "no board frame in the view")
        return across[0], down[0], across[-1] + 1, down[-1] + 1

    def file_dialog(self, title, path, what):
        """Types a full path into the file name field of a file dialog and accepts it."""
        dialog = self.desk.wait_window(title, what) if title else self.new_window(what)
        self.desk.screenshot(what.replace(" ", "-"))
        self.desk.focus(dialog)
        self.desk.replace_text(path)
        self.desk.key("Return")
        self.desk.wait_for(lambda: dialog not in self.desk.find("."), f"{what}: dialog closing")

    # ----- the steps

    def import_piece(self, add_button, path, crop, what):
        """add_button: where to click, or what to do, to ask for the picture."""
        if callable(add_button):
            add_button()
        else:
            self.click(add_button)
        self.file_dialog(None, path, f"picture dialog for {what}")
        dialog = self.desk.wait_window(CROP, f"crop dialog for {what}")
        if callable(crop):
            crop(dialog)
        elif crop:
            for field, value in zip((CROP_L, CROP_T, CROP_R, CROP_B), crop):
                self.desk.click_in(dialog, *field)
                self.desk.replace_text(str(value))
        self.desk.screenshot(f"crop-{what}")
        self.desk.click_in(dialog, *CROP_FERTIG)
        self.desk.wait_gone(CROP, f"crop dialog for {what} closing on Fertig")
        self.idle(f"import of {what}")

    def piece_menu(self, at, item, what):
        """Right-clicks into the main window and picks the item'th line of the menu that opens."""
        self.alive()
        before = self.desk.count_of_class("veltrano")
        x, y, _, _ = self.desk.geometry(self.main)
        self.desk.right_click(x + at[0], y + at[1])
        self.desk.wait_for(lambda: self.desk.count_of_class("veltrano") > before,
                           f"{what}: the piece menu opening")
        self.desk.screenshot(what.replace(" ", "-"))
        self.desk.key(*(["Down"] * item), "Return")
        self.desk.wait_for(lambda: self.desk.count_of_class("veltrano") == before,
                           f"{what}: the piece menu closing")

    def click_preview(self, preview, x):
        _, _, _, height = self.desk.geometry(preview)
        self.desk.click_in(preview, x, height - PREVIEW_BUTTON_ABOVE_BOTTOM)

    def drag_in(self, wid, start, end):
        """Presses the left button at start inside a window and drags to end in small steps."""
        wx, wy, _, _ = self.desk.geometry(wid)
        self.desk.xdotool("mousemove", "--sync", wx + start[0], wy + start[1])
        self.desk.xdotool("mousedown", "1")
        for step in range(1, 6):
            x = start[0] + (end[0] - start[0]) * step // 5
            y = start[1] + (end[1] - start[1]) * step // 5
            self.desk.xdotool("mousemove", "--sync", wx + x, wy + y)
            time.sleep(0.05)
        self.desk.xdotool("mouseup", "1")

    def edit_grid_row(self, row, text):
        """Clicks a row of board 1's grid and replaces its text; the next row change commits."""
        self.click((GRID_O_VALUE_X, GRID_O_ROW0_Y + row * GRID_ROW_HEIGHT + 1))
        self.desk.replace_text(text)

    def save_as(self, path, what):
        self.menu("u", what)
        self.file_dialog("^Layout speichern", path, what)
        self.idle(what)
        self.desk.wait_for(lambda: os.path.exists(path), f"{what}: {path} written")

    def wait_for_pdf(self, pdf):
        """Waits until pdf exists and is a whole PDF file."""
        self.desk.wait_for(lambda: os.path.exists(pdf) and subprocess.run(
            ["pdfinfo", pdf], capture_output=True).returncode == 0, f"{pdf} written")

    def print_to_pdf(self, pdf):
        """Prints through "Drucken" into the file pdf with the print dialog's defaults."""
        self.menu("d", "Drucken")
        dialog = self.desk.wait_window("^Drucken$", "print dialog")
        # The keys must reach the dialog, not the main window, however late it takes the focus.
        self.desk.focus(dialog)
        self.desk.key("alt+d")  # "Ausgabe&datei"
        self.desk.replace_text(pdf)
        self.desk.screenshot("print-dialog")
        self.desk.key("Return")
        self.desk.wait_gone("^Drucken$", "print dialog closing on Drucken")
        self.idle("printing")
        self.wait_for_pdf(pdf)

    def info(self, path):
        result = subprocess.run([self.cli, "info", path], capture_output=True, text=True)
        if result.returncode != 0:
            raise StepFailed(f"veltrano-cli info {path}: {result.stderr}")
        return json.loads(result.stdout)


def expect(condition, text):
    if not condition:
        raise StepFailed(text)


def near(value, wanted, tolerance):
    return abs(value - wanted) <= tolerance


def check_saved(layout):
    boards = layout["boards"]
    expect([len(b) for b in boards] == [1, 1], f"pieces per board: {[len(b) for b in boards]}")
    upper, lower = boards[0][0], boards[1][0]
    wanted_upper = {"name": "oben.bmp", "pixelWidth": 200, "pixelHeight": 100,
                    "resolutionX": PPM_300_DPI, "resolutionY": PPM_300_DPI, "rotate90": True,
                    "mirrorH": False, "scaleX": 1.5, "scaleY": 1, "posX": 2.5, "posY": 3}
    for key, value in wanted_upper.items():
        expect(upper[key] == value, f"board 1 piece: {key} is {upper[key]!r}, want {value!r}")
    wanted_lower = {"name": "unten.bmp", "pixelWidth": 240, "pixelHeight": 120,
                    "rotate90": False, "scaleX": 1, "posX": 0, "posY": 0}
    for key, value in wanted_lower.items():
        expect(lower[key] == value, f"board 2 piece: {key} is {lower[key]!r}, want {value!r}")
    expect(layout["title"] == "Prüfplatine größer", f"title is {layout['title']!r}")
    expect(layout["foot1"] == "Maßstab 1:1", f"foot1 is {layout['foot1']!r}")


def check_pdf(pdf, artefacts):
    """Two identical A4 pages whose boards measure 16 cm x 10 cm, with the turned piece where
    the grid put it and board 2 printed black."""
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    expect("Pages:           2" in info, f"the PDF does not hold 2 pages:\n{info}")
    expect("(A4)" in info, f"the PDF pages are not A4:\n{info}")
    dpi = 300
    prefix = os.path.join(artefacts, "page")
    subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", pdf, prefix], check=True)
    pages = [read_pgm(f"{prefix}-{n}.pgm") for n in (1, 2)]
    expect(pages[0] == pages[1], "the two copies differ")
    page = sheet.Page(*pages[0], dpi)
    upper, lower = sheet.boards(page)
    # Sizes are taken at the PDF's own 1200 dpi, where one pixel is 0.002 cm.
    for number, (width, height) in enumerate(sheet.board_sizes(pdf, page, (upper, lower), 1200)):
        print(f"  board {number + 1}: {width:.3f} cm x {height:.3f} cm", flush=True)
        expect(f"{width:.2f} x {height:.2f}" == "16.00 x 10.00",
               f"board {number + 1} measures {width:.3f} cm x {height:.3f} cm")
    # The turned piece: 200 x 100 pixels at 300 dpi, 1.5 times as wide, then a quarter turn.
    inset = round(page.px(0.1))
    box = sheet.dark_box(page, round(upper.left) + inset, round(upper.top) + inset,
                         round(upper.right) - inset, round(upper.bottom) - inset)
    expect(box is not None, "board 1 is printed empty")
    placed = [page.cm(box[0] - upper.left), page.cm(box[1] - upper.top),
              page.cm(box[2] - box[0]), page.cm(box[3] - box[1])]
    wanted = [2.5, 3.0, 100 * 100 / PPM_300_DPI, 1.5 * 200 * 100 / PPM_300_DPI]
    print(f"  piece on board 1: at {placed[0]:.3f}, {placed[1]:.3f} cm, "
          f"{placed[2]:.3f} cm x {placed[3]:.3f} cm", flush=True)
    expect(all(near(p, w, 0.03) for p, w in zip(placed, wanted)),
           f"piece on board 1 at/size {placed}, want {wanted}")
    share = sheet.dark_share(page, round(lower.left) + inset, round(lower.top) + inset,
                             round(lower.right) - inset, round(lower.bottom) - inset)
    expect(share > 0.9, f"board 2 is only {share:.0%} black, though Schwarz is ticked")


def run(session, display):
    work, desk = session.work, None
    oben, unten = os.path.join(work, "oben.bmp"), os.path.join(work, "unten.bmp")
    # Only the framed rectangle is cropped; the block beside it must not reach the piece.
    frame = pictures.framed(10, 20, 209, 119, 4)
    pictures.write_bmp(oben, 300, 200, lambda x, y: frame(x, y) or (240 <= x <= 280 and
                                                                    60 <= y <= 140), PPM_300_DPI)
    pictures.write_bmp(unten, 240, 120, pictures.framed(0, 0, 239, 119, 3), PPM_300_DPI)
    saved, reopened = os.path.join(work, "sitzung.pla"), os.path.join(work, "wieder.pla")
    pdf = os.path.join(work, "druck.pdf")

    session.step("start the program")
    session.start(display)
    desk = session.desk

    session.step("import a picture onto board 1 and crop it")
    # A window just mapped may not be painted yet, and unpainted pixels are dark.
    desk.wait_for(lambda: session.dark_in(LIST_O) == 0, "board 1's list showing empty at start")
    session.import_piece(ADD_O, oben, (10, 20, 209, 119), "board-1")
    desk.wait_for(lambda: session.dark_in(LIST_O) > 0, "board 1's list showing the piece")
    desk.screenshot("imported-board-1")

    session.step("turn, scale and place the piece in board 1's grid")
    session.edit_grid_row(4, "True")  # "90° Drehen"
    session.edit_grid_row(6, "1,5")  # "SkalierungX"; the click on the next row commits
    desk.key("Down")  # to "SkalierungY", committing SkalierungX
    desk.key("Down")  # past the two read-only rows to "PositionX"
    desk.replace_text("2,5")
    desk.key("Down")  # to "PositionY"
    desk.replace_text("3")
    desk.key("Up")
    desk.screenshot("grid-edited")

    session.step("import a picture onto board 2 and tick Schwarz")
    session.import_piece(ADD_U, unten, None, "board-2")
    desk.wait_for(lambda: session.dark_in(LIST_U) > 0, "board 2's list showing the piece")
    black_before = session.dark_in(VIEW_U)
    session.click(SCHWARZ_U)
    desk.wait_for(lambda: session.dark_in(VIEW_U) > black_before + 10000,
                  "board 2's view turning black after ticking Schwarz")
    desk.screenshot("board-2-black")

    session.step("type the title and the large footnote")
    session.click(TITLE_EDIT)
    desk.type("Prüfplatine größer")
    session.click(FOOT1_EDIT)
    desk.type("Maßstab 1:1")
    desk.screenshot("texts-typed")

    session.step("save through the save dialog")
    session.save_as(saved, "save dialog")
    original = session.info(saved)
    check_saved(original)

    session.step("start anew with Neu")
    session.menu("n", "Neu")
    desk.wait_for(lambda: session.dark_in(LIST_O) == 0 and session.dark_in(LIST_U) == 0,
                  "both lists emptying on Neu")
    session.click(TITLE_EDIT)
    desk.key("ctrl+a", "BackSpace")
    desk.wait_for(lambda: session.dark_in(TITLE_TEXT) == 0, "the title field emptying")
    desk.screenshot("after-neu")

    session.step("open the saved layout through the open dialog")
    session.menu("f", "open dialog")
    # The emptied title is a change since "Neu": "Verwerfen" lets it go.
    session.answer_question("alt+v", "question before opening")
    session.file_dialog("^Layout .*ffnen", saved, "open dialog")
    session.idle("opening")
    desk.wait_for(lambda: session.dark_in(LIST_O) > 0 and session.dark_in(LIST_U) > 0,
                  "both lists filling again after opening")
    desk.wait_for(lambda: session.dark_in(TITLE_TEXT) > 0, "the title field filling on opening")
    desk.screenshot("opened")

    session.step("save the opened layout under a new name: it equals the first save")
    session.save_as(reopened, "second save dialog")
    expect(session.info(reopened) == original,
           f"the reopened layout differs:\n{session.info(reopened)}\n{original}")

    session.step("look at the print preview and close it with Fertig")
    session.menu("a", "Seitenansicht")
    preview = desk.wait_window(PREVIEW, "print preview", timeout=120)
    desk.screenshot("preview")
    session.click_preview(preview, PREVIEW_FERTIG_X)
    desk.wait_gone(PREVIEW, "print preview closing on Fertig")
    session.idle("closing the preview")

    session.step("print two copies to a PDF file through the print dialog")
    session.menu("d", "Drucken")
    # Qt's own dialog speaks the program's language.
    dialog = desk.wait_window("^Drucken$", "print dialog")
    # The keys must reach the dialog, not the main window, however late it takes the focus.
    desk.focus(dialog)
    desk.key("alt+d")  # "Ausgabe&datei"
    desk.replace_text(pdf)
    # "&Einstellungen >>" shows the copies; its letter is also that of "&Eigenschaften", so the
    # button in the bottom left corner is clicked.
    desk.click_in(dialog, 60, desk.geometry(dialog)[3] - 23)
    desk.wait_for(lambda: desk.geometry(dialog)[3] > 250, "the print dialog's options opening")
    x, _, width, _ = desk.geometry(dialog)
    desk.click_in(dialog, width - 75, 223)  # "Anzahl Exemplare"
    desk.replace_text("2")
    desk.screenshot("print-dialog")
    desk.key("Return")  # "&Drucken", the default button
    desk.wait_gone("^Drucken$", "print dialog closing on Drucken")
    session.idle("printing")
    session.wait_for_pdf(pdf)
    desk.screenshot("printed")
    shutil.copy(pdf, session.artefacts)
    shutil.copy(saved, session.artefacts)

    session.step("measure the printed pages")
    check_pdf(pdf, session.artefacts)

    session.step("drag the piece on board 1, undo and redo the move")
    expect(session.caption() == "wieder.pla – Veltrano", f"caption {session.caption()!r}")
    left, top, right, bottom = session.board_place(VIEW_O)
    scale = (right - left) / 16.0  # view pixels per cm
    expect(near((bottom - top) / 10.0, scale, 0.01), f"board 1 at {left, top, right, bottom}")
    # The turned piece covers 0.847 cm x 2.540 cm from (2.5, 3) cm; press in its middle.
    x, y = left + round(2.9 * scale), top + round(4.2 * scale)
    wx, wy, _, _ = desk.geometry(session.main)
    desk.xdotool("mousemove", "--sync", wx + x, wy + y)
    desk.xdotool("mousedown", "1")
    for step in range(1, 5):
        desk.xdotool("mousemove", "--sync", wx + x + 10 * step, wy + y + 5 * step)
        time.sleep(0.1)
    desk.screenshot("dragging")
    desk.xdotool("mouseup", "1")
    desk.wait_for(lambda: session.caption() == "*wieder.pla – Veltrano",
                  "the caption marking the moved piece")
    desk.key("ctrl+z")
    desk.wait_for(lambda: session.caption() == "wieder.pla – Veltrano",
                  "the caption losing its mark on undo")
    desk.key("ctrl+y")
    desk.wait_for(lambda: session.caption() == "*wieder.pla – Veltrano",
                  "the caption marking the move again on redo")
    desk.screenshot("moved")

    session.step("crop by dragging a rectangle, then by Auf Inhalt, then as remembered")
    inhalt = os.path.join(work, "inhalt.bmp")
    pictures.write_bmp(inhalt, 300, 200, lambda x, y: 100 <= x <= 179 and 60 <= y <= 119,
                       PPM_300_DPI)
    # Ctrl+I imports onto the board whose list has the focus.
    def import_onto_board_2():
        session.click(((LIST_U[0] + LIST_U[2]) // 2, LIST_U[3] - 10))
        desk.key("ctrl+i")

    # The 300 x 200 picture lies at (50, 100) of the view, one pixel per pixel: the drag spans
    # picture pixels (10, 10) to (150, 150).
    session.import_piece(import_onto_board_2, inhalt,
                         lambda dialog: session.drag_in(dialog, (60, 110), (200, 250)), "dragged")
    session.import_piece(import_onto_board_2, inhalt,
                         lambda dialog: desk.click_in(dialog, *CROP_CONTENT), "content")
    session.import_piece(import_onto_board_2, inhalt, None, "remembered")

    session.step("quit: Abbrechen keeps the program, Speichern saves the move and ends it")
    session.menu("b", "Beenden")
    session.answer_question("Escape", "question at Beenden, cancelled")
    session.alive()
    expect(session.caption().startswith("*"), f"caption {session.caption()!r} after Abbrechen")
    session.menu("b", "Beenden")
    session.answer_question("alt+s", "question at Beenden, saving")
    desk.wait_for(lambda: session.program.poll() is not None, "the program ending")
    expect(session.program.returncode == 0, f"exit code {session.program.returncode}")
    saved_boards = session.info(reopened)["boards"]
    # Auf Inhalt: the black block 100..179 x 60..119 and 1 mm, 11 pixels at 300 dpi, round it.
    sizes = [(p["pixelWidth"], p["pixelHeight"]) for p in saved_boards[1][1:]]
    expect(sizes == [(141, 141), (102, 82), (102, 82)],
           f"dragged, content and remembered crops are {sizes}")
    moved = saved_boards[0][0]
    wanted = [2.5 + 40 / scale, 3.0 + 20 / scale]
    print(f"  moved to {moved['posX']:.3f}, {moved['posY']:.3f} cm", flush=True)
    expect(near(moved["posX"], wanted[0], 0.001) and near(moved["posY"], wanted[1], 0.001),
           f"the saved piece lies at {moved['posX']}, {moved['posY']}, want {wanted}")


def check_copied_pdf(pdf, artefacts):
    """One A4 page on which both boards carry the imported block at the same place."""
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    expect("Pages:           1" in info, f"the PDF does not hold 1 page:\n{info}")
    dpi = 300
    prefix = os.path.join(artefacts, "copied-page")
    subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", pdf, prefix], check=True)
    page = sheet.Page(*read_pgm(f"{prefix}-1.pgm"), dpi)
    inset = round(page.px(0.1))
    # The block: 180 x 80 of the picture's 300 x 200 pixels at 300 dpi, 60 pixels in from its
    # top-left corner, which lies on the board's.
    wanted = [60 * 2.54 / 300, 60 * 2.54 / 300, 180 * 2.54 / 300, 80 * 2.54 / 300]
    for number, board in enumerate(sheet.boards(page)):
        box = sheet.dark_box(page, round(board.left) + inset, round(board.top) + inset,
                             round(board.right) - inset, round(board.bottom) - inset)
        expect(box is not None, f"board {number + 1} is printed empty")
        placed = [page.cm(box[0] - board.left), page.cm(box[1] - board.top),
                  page.cm(box[2] - box[0]), page.cm(box[3] - box[1])]
        print(f"  block on board {number + 1}: at {placed[0]:.3f}, {placed[1]:.3f} cm, "
              f"{placed[2]:.3f} cm x {placed[3]:.3f} cm", flush=True)
        expect(all(near(p, w, 0.03) for p, w in zip(placed, wanted)),
               f"block on board {number + 1} at/size {placed}, want {wanted}")


def run_copy(session, display):
    """A second start: Ctrl+I onto board 1, the piece copied to board 2 by its menu, and the
    sheet printed from the preview's "Drucken…" to a PDF file."""
    work = session.work
    kupfer = os.path.join(work, "kupfer.bmp")
    pictures.write_bmp(kupfer, 300, 200, lambda x, y: 60 <= x < 240 and 60 <= y < 140,
                       PPM_300_DPI)
    pdf = os.path.join(work, "kopie.pdf")

    session.step("start again and import a picture with Ctrl+I")
    session.start(display)
    desk = session.desk
    desk.wait_for(lambda: session.dark_in(LIST_O) == 0 and session.dark_in(LIST_U) == 0,
                  "both lists showing empty at the second start")
    def ctrl_i():  # with neither list focused: onto board 1
        desk.focus(session.main)
        desk.key("ctrl+i")

    session.import_piece(ctrl_i, kupfer, None, "ctrl-i")
    desk.wait_for(lambda: session.dark_in(LIST_O) > 0, "board 1's list showing the piece")
    expect(session.dark_in(LIST_U) == 0, "Ctrl+I put a piece onto board 2")

    session.step("copy the piece to board 2 with its menu")
    # The list's first line is the piece; "Auf andere Platine kopieren" heads its menu.
    session.piece_menu((LIST_O[0] + 40, LIST_O[1] + 7), 1, "piece menu")
    desk.wait_for(lambda: session.dark_in(LIST_U) > 0, "board 2's list showing the copy")
    desk.screenshot("copied")

    session.step("print from the preview's Drucken… to a PDF file")
    session.menu("a", "Seitenansicht")
    preview = desk.wait_window(PREVIEW, "print preview", timeout=120)
    desk.screenshot("preview-before-print")
    session.click_preview(preview, PREVIEW_DRUCKEN_X)
    dialog = desk.wait_window("^Drucken$", "print dialog from the preview")
    expect(desk.transient_for(dialog) == preview,
           f"the print dialog belongs to window {desk.transient_for(dialog)}, "
           f"not to the preview {preview}")
    desk.focus(dialog)
    desk.key("alt+d")  # "Ausgabe&datei"
    desk.replace_text(pdf)
    desk.screenshot("print-dialog-from-preview")
    desk.key("Return")
    desk.wait_gone("^Drucken$", "print dialog closing on Drucken")
    session.wait_for_pdf(pdf)
    expect(preview in desk.find(PREVIEW), "the preview closed on printing")
    session.click_preview(preview, PREVIEW_FERTIG_X)
    desk.wait_gone(PREVIEW, "print preview closing on Fertig")
    session.idle("closing the preview")
    desk.screenshot("printed-from-preview")
    shutil.copy(pdf, session.artefacts)

    session.step("measure the page printed from the preview")
    check_copied_pdf(pdf, session.artefacts)

    session.step("quit without saving")
    session.menu("b", "Beenden")
    session.answer_question("alt+v", "question at Beenden, discarding")
    desk.wait_for(lambda: session.program.poll() is not None, "the program ending")
    expect(session.program.returncode == 0, f"exit code {session.program.returncode}")


def main():
    veltrano, cli, artefacts = sys.argv[1:4]
    shutil.rmtree(artefacts, ignore_errors=True)
    os.makedirs(artefacts)
    wanted = os.environ.get("VELTRANO_E2E_DISPLAY")
    with tempfile.TemporaryDirectory(prefix="veltrano-e2e-") as work:
        session = Session(veltrano, cli, artefacts, work)

        def runs(display):
            with stopped_at_end(session):
                run(session, display)
            with stopped_at_end(session):
                run_copy(session, display)

        return run_steps("session", session, artefacts, wanted.lstrip(":") if wanted else None,
                         runs)


if __name__ == "__main__":
    sys.exit(main())
