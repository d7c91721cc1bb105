"""A private X server and the hands of a person at it: keys, typing, clicks, screenshots.

Everything goes through Xvfb, xdotool and ImageMagick's import as separate processes, so the
program under test sees only ordinary X input events.
"""

import contextlib
import os
import re
import subprocess
import tempfile
import time


class StepFailed(Exception):
    """A step of the session did not happen; the text says what was expected."""


def _run(args, env, timeout=30):
    try:
        return subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise StepFailed(f"{' '.join(args)} did not finish within {timeout} s") from None


class XServer:
    """An Xvfb of its own. The display is taken from `display` or, when None, Xvfb picks one."""

    def __init__(self, display=None, size="1280x1024x24"):
        self.size = size
        self.wanted = display
        self.process = None
        self.display = None

    def __enter__(self):
        args = ["Xvfb", "-screen", "0", self.size, "-nolisten", "tcp", "-noreset"]
        if self.wanted is not None:
            self.process = subprocess.Popen([args[0], f":{self.wanted}"] + args[1:],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            self.display = f":{self.wanted}"
        else:
            read, write = os.pipe()
            self.process = subprocess.Popen(args + ["-displayfd", str(write)], pass_fds=(write,),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            os.close(write)
            with os.fdopen(read) as pipe:
                number = pipe.readline().strip()
            if not number:
                raise StepFailed("Xvfb did not start: " + self.process.stderr.read().decode())
            self.display = f":{number}"
        self._wait_ready()
        return self

    def _wait_ready(self):
        env = dict(os.environ, DISPLAY=self.display)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise StepFailed("Xvfb ended: " + self.process.stderr.read().decode())
            if _run(["xdpyinfo"], env).returncode == 0:
                return
            time.sleep(0.2)
        raise StepFailed(f"Xvfb on {self.display} did not answer within 30 s")

    def __exit__(self, *exc):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


class Desk:
    """Input and observation on one display. Waits poll until a bounded deadline."""

    def __init__(self, display, shots_dir, timeout=60):
        self.env = dict(os.environ, DISPLAY=display)
        self.shots_dir = shots_dir
        self.timeout = timeout
        self.shot_count = 0

    def xdotool(self, *args):
        result = _run(["xdotool"] + [str(a) for a in args], self.env)
        return result.stdout.strip()

    def find(self, title_pattern):
        """Ids of the visible windows whose title matches the regular expression."""
        out = self.xdotool("search", "--onlyvisible", "--name", title_pattern)
        return [w for w in out.split() if w]

    def count_of_class(self, class_name):
        """How many windows of a program are visible, popups such as open menus included."""
        out = self.xdotool("search", "--onlyvisible", "--classname", class_name)
        return len(out.split())

    def wait_window(self, title_pattern, what, timeout=None):
        deadline = time.monotonic() + (timeout or self.timeout)
        while time.monotonic() < deadline:
            ids = self.find(title_pattern)
            if ids and self.viewable(ids[-1]):
                time.sleep(0.5)  # let the window lay itself out and take the focus
                return ids[-1]
            time.sleep(0.25)
        raise StepFailed(f"{what}: no window titled /{title_pattern}/ appeared within "
                         f"{timeout or self.timeout} s; visible: {self.visible_titles()}")

    def wait_gone(self, title_pattern, what, timeout=None):
        deadline = time.monotonic() + (timeout or self.timeout)
        while time.monotonic() < deadline:
            if not self.find(title_pattern):
                return
            time.sleep(0.25)
        raise StepFailed(f"{what}: the window /{title_pattern}/ is still open after "
                         f"{timeout or self.timeout} s")

    def wait_for(self, condition, what, timeout=None):
        deadline = time.monotonic() + (timeout or self.timeout)
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.25)
        raise StepFailed(f"{what} did not happen within {timeout or self.timeout} s")

    def viewable(self, wid):
        """Whether the window is mapped on the screen, not only found by its title."""
        out = _run(["xwininfo", "-id", wid], self.env).stdout
        return "Map State: IsViewable" in out

    def transient_for(self, wid):
        """The id of the window that wid is a dialog of, or None."""
        out = _run(["xprop", "-id", wid, "WM_TRANSIENT_FOR"], self.env).stdout
        found = re.search(r"window id # (0x[0-9a-fA-F]+)", out)
        return str(int(found.group(1), 16)) if found else None

    def right_click(self, x, y):
        self.xdotool("mousemove", "--sync", x, y)
        time.sleep(0.1)
        self.xdotool("click", 3)
        time.sleep(0.3)

    def visible_titles(self):
        titles = []
        for wid in self.find("."):
            name = self.xdotool("getwindowname", wid)
            if name:
                titles.append(name)
        return titles

    def geometry(self, wid):
        """(x, y, width, height) of a window on the screen."""
        out = self.xdotool("getwindowgeometry", "--shell", wid)
        values = dict(re.findall(r"(\w+)=(\d+)", out))
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def focus(self, wid):
        self.xdotool("windowfocus", "--sync", wid)

    def click(self, x, y, repeat=1):
        self.xdotool("mousemove", "--sync", x, y)
        time.sleep(0.1)
        self.xdotool("click", "--repeat", repeat, "--delay", 80, 1)
        time.sleep(0.3)

    def click_in(self, wid, dx, dy, repeat=1):
        x, y, _, _ = self.geometry(wid)
        self.click(x + dx, y + dy, repeat)

    def key(self, *keys):
        for key in keys:
            self.xdotool("key", "--delay", 60, key)
            time.sleep(0.15)

    def type(self, text):
        self.xdotool("type", "--delay", 40, text)
        time.sleep(0.2)

    def replace_text(self, text):
        """Replaces the whole text of the focused field."""
        self.key("ctrl+a")
        self.type(text)

    def screenshot(self, name):
        self.shot_count += 1
        path = os.path.join(self.shots_dir, f"{self.shot_count:02d}-{name}.png")
        result = _run(["import", "-window", "root", path], self.env, timeout=60)
        if result.returncode != 0:
            raise StepFailed(f"screenshot {path}: {result.stderr}")
        return path

    def grab(self, wid):
        """The window's pixels as a grey image: (width, height, bytes), one byte a pixel."""
        with tempfile.NamedTemporaryFile(suffix=".pgm") as pgm:
            result = _run(["import", "-window", wid, "-colorspace", "Gray", "-depth", "8",
                           pgm.name], self.env, timeout=60)
            if result.returncode != 0:
                raise StepFailed(f"grabbing window {wid}: {result.stderr}")
            return read_pgm(pgm.name)


def read_pgm(path):
    """(width, height, pixels) of a binary 8-bit PGM file."""
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at) + 1
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P5" or int(fields[3]) > 255:
        raise StepFailed(f"{path} is not an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:at + 1 + width * height]



def run_steps(name, session, artefacts, display, runs):
    """Starts an X server (on display, or the first free one) and calls runs(server.display),
    which drives session through its steps. Prints "name: ok", or the step that failed and where
    its traces are; returns the exit status."""
    try:
        with XServer(display) as server:
            runs(server.display)
    except StepFailed as failure:
        print(f"FAIL in step '{session.step_name}': {failure}", flush=True)
        print(f"screenshots and veltrano.log are in {artefacts}", flush=True)
        return 1
    print(f"{name}: ok", flush=True)
    return 0


@contextlib.contextmanager
def stopped_at_end(session):
    """Around one run of a session: whatever happens, a last screenshot and the program stopped."""
    try:
        yield session
    finally:
        if session.desk is not None:
            session.desk.screenshot("last")
        session.stop()
