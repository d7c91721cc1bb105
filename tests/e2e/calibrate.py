"""Calibrating a printer as a person does, with the real program on a real print system: the
private CUPS daemon of the tests, whose queue captures the PostScript it would send to a printer.
"Drucker kalibrieren ..." prints the calibration page through the print dialog, the rulers on it
are measured, invented measurements (181,2 mm and 269,1 mm, in the German locale's form) are typed
into "Drucker kalibrieren", and a sheet printed afterwards on that printer is measured: its boards
are scaled by 180 / 181.2 and 270 / 269.1, within a pixel of the 600-dpi raster.

Usage: calibrate.py VELTRANO CUPS_DIR QUEUE ARTEFACT_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean

from x11 import Desk, StepFailed, read_pgm, run_steps, stopped_at_end

MAIN = "^Veltrano$"
PRINT = "^Drucken$"
CALIBRATE = "^Drucker kalibrieren$"
DPI = 600
DOT = DPI / 2.54


def expect(condition, text):
    if not condition:
        raise StepFailed(text)


def runs(values):
    """Centres of the dark runs along a line of pixels."""
    found, start = [], None
    for i, v in enumerate(list(values) + [255]):
        if v < 128 and start is None:
            start = i
        elif v >= 128 and start is not None:
            found.append((start + i - 1) / 2)
            start = None
    return found


class Printed:
    """The page a queue captured, rasterised by Ghostscript at 600 dpi."""

    def __init__(self, captured, artefacts, name):
        shutil.copy(captured, os.path.join(artefacts, name + ".ps"))
        pgm = os.path.join(artefacts, name + ".pgm")
        subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pgmraw",
                        f"-r{DPI}", "-o", pgm, captured], check=True, timeout=300)
        self.width, self.height, self.pixels = read_pgm(pgm)
        os.remove(pgm)

    def row(self, y):
        return self.pixels[y * self.width:(y + 1) * self.width]

    def column(self, x):
        return self.pixels[x::self.width][:self.height]


def near(size, cm, what):
    print(f"  {what}: {size / DOT:.4f} cm, wanted {cm:.4f} cm", flush=True)
    expect(abs(size - cm * DOT) <= 1.0, f"{what} is {size / DOT:.4f} cm, not {cm:.4f} cm")


class Calibration:
    def __init__(self, veltrano, cups_dir, queue, artefacts, work):
        self.veltrano = veltrano
        self.queue = queue
        self.artefacts = artefacts
        self.work = work
        self.captured = os.path.join(cups_dir, "out", queue + ".ps")
        self.cups = dict(os.environ, CUPS_SERVER=os.path.join(cups_dir, "cups.sock"))
        self.desk = None
        self.program = None
        self.step_name = "start"

    def step(self, name):
        self.step_name = name
        print(f"step: {name}", flush=True)

    def start(self, display):
        self.desk = Desk(display, self.artefacts)
        env = dict(self.desk.env, QT_QPA_PLATFORM="xcb", LANG="de_DE.UTF-8",
                   LC_ALL="de_DE.UTF-8", HOME=self.work, XDG_RUNTIME_DIR=self.work,
                   XDG_CONFIG_HOME=self.work, CUPS_SERVER=self.cups["CUPS_SERVER"],
                   LPDEST=self.queue)
        for name in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME",
                     "QT_STYLE_OVERRIDE", "LANGUAGE", "PRINTER"):
            env.pop(name, None)
        self.log = open(os.path.join(self.artefacts, "veltrano.log"), "w")
        self.program = subprocess.Popen([self.veltrano], env=env, cwd=self.work,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.main = self.desk.wait_window(MAIN, "starting veltrano")

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(10)
            except subprocess.TimeoutExpired:
                self.program.kill()

    def menu(self, key, what):
        if self.program.poll() is not None:
            raise StepFailed(f"veltrano ended with exit code {self.program.returncode}")
        self.desk.focus(self.main)
        before = self.desk.count_of_class("veltrano")
        self.desk.key("alt+d")
        self.desk.wait_for(lambda: self.desk.count_of_class("veltrano") > before,
                           f"{what}: the Datei menu opening")
        self.desk.key(key)

    def print_on_queue(self, what):
        """Accepts the print dialog with the queue chosen, and waits for the job to be done."""
        open(self.captured, "w").close()
        self.desk.wait_window(PRINT, f"{what}: the print dialog")
        self.desk.screenshot(f"{what}-dialog")
        self.desk.key("Return")  # "&Drucken", the default button
        self.desk.wait_gone(PRINT, f"{what}: the print dialog closing on Drucken")

        def done():
            jobs = subprocess.run(["lpstat", "-o", self.queue], env=self.cups,
                                  capture_output=True, text=True)
            return jobs.returncode == 0 and not jobs.stdout.strip() and \
                os.path.getsize(self.captured) > 0

        self.desk.wait_for(done, f"{what}: the queue finishing the job", timeout=300)


def check_rulers(page):
    """The rulers run from their zero's tick to the last over 180 mm and 270 mm."""
    probe = int(4.0 * DOT)
    column = page.column(probe)
    row = page.row(probe)
    top = next(y for y, v in enumerate(column) if v < 128)
    left = next(x for x, v in enumerate(row) if v < 128)
    half_mm = int(DOT / 20)
    across = runs(page.row(top + half_mm))
    down = runs(page.column(left + half_mm))
    expect(len(across) == 181, f"the ruler across shows {len(across)} ticks, not 181")
    expect(len(down) == 271, f"the ruler down shows {len(down)} ticks, not 271")
    near(across[-1] - across[0], 18.0, "ruler across")
    near(down[-1] - down[0], 27.0, "ruler down")


def check_sheet(page, factor_x, factor_y):
    """Board 1's pass-0 cut marks, 2 cm from the paper's top and left edges, and board 2's."""
    across = runs(page.row(int(2.0 * DOT)))
    down = runs(page.column(int(2.0 * DOT)))
    expect(len(across) == 6 and len(down) == 12, f"marks: {len(across)} across, {len(down)} down")
    near(across[3] - across[2], 16.0 * factor_x, "board width")
    near(down[3] - down[2], 10.0 * factor_y, "board 1 height")
    near(down[9] - down[8], 10.0 * factor_y, "board 2 height")


def run(calibration, display):
    desk = None
    calibration.start(display)
    desk = calibration.desk

    calibration.step("print the calibration page on the queue")
    calibration.menu("k", "Drucker kalibrieren")
    calibration.print_on_queue("calibration")
    dialog = desk.wait_window(CALIBRATE, "the calibration dialog")
    check_rulers(Printed(calibration.captured, calibration.artefacts, "calibration"))

    calibration.step("type the measured lengths and keep the factors")
    desk.focus(dialog)
    desk.replace_text("181,2")
    desk.key("Tab")
    desk.replace_text("269,1")
    desk.screenshot("calibration-measured")
    desk.key("Return")
    desk.wait_gone(CALIBRATE, "the calibration dialog closing on Übernehmen")

    calibration.step("print a sheet on the calibrated queue and measure it")
    calibration.menu("d", "Drucken")
    calibration.print_on_queue("sheet")
    desk.screenshot("printed")
    check_sheet(Printed(calibration.captured, calibration.artefacts, "sheet"),
                180 / 181.2, 270 / 269.1)


def main():
    veltrano, cups_dir, queue, artefacts = sys.argv[1:5]
    shutil.rmtree(artefacts, ignore_errors=True)
    os.makedirs(artefacts)
    with tempfile.TemporaryDirectory(prefix="veltrano-e2e-") as work:
        calibration = Calibration(veltrano, cups_dir, queue, artefacts, work)

        def runs(display):
            with stopped_at_end(calibration):
                run(calibration, display)

        return run_steps("calibrate", calibration, artefacts, None, runs)


if __name__ == "__main__":
    sys.exit(main())
