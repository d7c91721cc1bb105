"""Starts the real program the way a file manager and a shell do: with a layout on its command
line, once in the default language (German) and once with LANGUAGE=en. Each time the layout must
be open when the window shows, the menu titles must answer to their underlined letters in that
language, and the "open" item of the first menu must bring up the file dialog under its title in
that language; the quit item then ends the program with exit code 0.

Usage: start.py VELTRANO VELTRANO_CLI LAYOUT ARTEFACT_DIR
"""

import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean

from session import LIST_O, MAIN, Session
from x11 import StepFailed, run_steps, stopped_at_end

# Per language: the menus' letters, the open item's letter, the open dialog's title, and the quit
# item's letter.
LANGUAGES = [
    (None, {"Datei": "alt+d", "Ansicht": "alt+a"}, "f", "^Layout öffnen \\.\\.\\.$", "b"),
    ("en", {"File": "alt+f", "View": "alt+v"}, "o", "^Open Layout$", "q"),
]


def open_menu(session, key, title):
    """Presses a menu title's letter and waits for its popup, then closes it again."""
    desk = session.desk
    desk.focus(session.main)
    before = desk.count_of_class("veltrano")
    desk.key(key)
    desk.wait_for(lambda: desk.count_of_class("veltrano") > before, f'the menu "{title}" opening')
    desk.screenshot(f"menu-{title}")
    desk.key("Escape")
    desk.wait_for(lambda: desk.count_of_class("veltrano") == before, f'the menu "{title}" closing')


def run(session, display, layout, language, menus, open_key, open_title, quit_key):
    name = language or "default"
    session.step(f"start with a layout, language {name}")
    session.start(display, [layout], language)
    session.idle("opening the layout given on the command line")
    session.desk.wait_for(lambda: session.dark_in(LIST_O) > 0, "board 1's list showing a.bmp")
    session.desk.screenshot(f"opened-{name}")

    session.step(f"menu titles, language {name}")
    first = next(iter(menus.values()))
    for title, key in menus.items():
        open_menu(session, key, title)

    session.step(f"open dialog, language {name}")
    session.desk.focus(session.main)
    session.desk.key(first)
    session.desk.key(open_key)
    dialog = session.desk.wait_window(open_title, "the open dialog")
    session.desk.screenshot(f"open-dialog-{name}")
    session.desk.focus(dialog)
    session.desk.key("Escape")
    session.desk.wait_gone(open_title, "the open dialog closing")

    session.step(f"quit, language {name}")
    session.desk.focus(session.main)
    session.desk.key(first)
    session.desk.key(quit_key)
    session.desk.wait_for(lambda: session.program.poll() is not None, "the program ending")
    if session.program.returncode != 0:
        raise StepFailed(f"veltrano ended with exit code {session.program.returncode}")
    session.desk.wait_gone(MAIN, "the main window closing")


def main():
    veltrano, cli, layout, artefacts = sys.argv[1:5]
    shutil.rmtree(artefacts, ignore_errors=True)
    os.makedirs(artefacts)
    wanted = os.environ.get("VELTRANO_E2E_DISPLAY")
    with tempfile.TemporaryDirectory(prefix="veltrano-start-") as work:
        # A name with a space, as file managers hand them over.
        given = os.path.join(work, "zwei Platinen.pla")
        shutil.copy(layout, given)
        session = Session(veltrano, cli, artefacts, work)

        def runs(display):
            for case in LANGUAGES:
                with stopped_at_end(session):
                    run(session, display, given, *case)

        return run_steps("start", session, artefacts, wanted.lstrip(":") if wanted else None,
                         runs)


if __name__ == "__main__":
    sys.exit(main())
