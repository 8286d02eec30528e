"""Runs the real program under Wine in a private Xvfb and works it as a person would:
xdotool moves and clicks the pointer, xclip reads the X clipboard, ImageMagick takes
screenshots, and a small Windows probe reads the window from outside."""

import json
import os
import select
import subprocess
import time
import unittest

PICKER_EXE = os.environ["PICKER_EXE"]
PROBE_EXE = os.environ["PROBE_EXE"]
CURSOR_PROBE = os.environ["CURSOR_PROBE"]
RESOURCES = os.environ["PICKER_RESOURCES"]

SCREEN = (1024, 768)
DOUBLE_CLICK_MS = 500  # Wine's default double-click time
PROMPT = "请点击需要的图案"
CONFIRMATION = "复制成功，用于粘贴"


def wait_for(predicate, timeout=10.0, interval=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


class Display:
    """A private X display, and a clean wineserver bound to it."""

    def __init__(self):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        self.env = dict(os.environ, DISPLAY=f":{number}")
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-k"], env=self.env, **quiet)
        subprocess.run(["wineserver", "-w"], env=self.env, **quiet)
        # Start Wine's server and desktop process with no pipe of ours open: whatever they
        # inherit stays open as long as they run.
        subprocess.run(["wineserver", "-p"], env=self.env, check=True, **quiet)
        subprocess.run(["wine", PROBE_EXE], env=self.env, check=True, timeout=120, **quiet)

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        self.xvfb.terminate()
        self.xvfb.wait()

    def run(self, *command, **kwargs):
        return subprocess.run(list(command), env=self.env, check=True, capture_output=True, **kwargs)

    def clipboard(self):
        """The X CLIPBOARD selection as text, or None when nobody owns it."""
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-target", "UTF8_STRING"],
                                env=self.env, capture_output=True, timeout=10)
        return result.stdout.decode("utf-8") if result.returncode == 0 else None

    def set_clipboard(self, text):
        # xclip stays behind as the selection's owner until someone else takes it.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text.encode("utf-8"),
                       env=self.env, check=True, timeout=10)

    def cursor(self):
        return json.loads(self.run(CURSOR_PROBE).stdout)

    def screenshot(self, path):
        self.run("import", "-window", "root", path)

    def pixels(self, path, x, y, width, height):
        """Rows of (r, g, b) of a part of a saved screenshot."""
        raw = self.run("convert", path, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "rgb:-").stdout
        return [[tuple(raw[(row * width + col) * 3:(row * width + col) * 3 + 3]) for col in range(width)]
                for row in range(height)]


class Probe:
    """The Windows probe, kept running: one JSON answer for each command."""

    def __init__(self, display):
        self.process = subprocess.Popen(["wine", PROBE_EXE], env=display.env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                        encoding="utf-8")

    def ask(self, command, timeout=30):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        line = self.process.stdout.readline() if ready else ""
        if not line:
            raise AssertionError(f"the probe gave no answer to {command!r}")
        return json.loads(line)

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


class Program:
    """One run of the picker."""

    def __init__(self, display, probe, extra_env=None):
        self.display = display
        self.probe = probe
        env = dict(display.env, **(extra_env or {}))
        self.process = subprocess.Popen(["wine", PICKER_EXE], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.info = wait_for(self._shown, timeout=30, what="the picker window")
        self.origin = self.info["origin"]
        self._last_click = None

    def _shown(self):
        info = self.probe.ask("window")
        return info if info["found"] and info["text"] else None

    def text(self):
        return self.probe.ask("text")["text"]

    def move(self, x, y):
        self.display.run("xdotool", "mousemove", "--sync", str(self.origin[0] + x), str(self.origin[1] + y))

    def click(self, x, y):
        # Two presses on one spot within the double-click time are one double click.
        if self._last_click and self._last_click[0] == (x, y):
            pause = DOUBLE_CLICK_MS / 1000 + 0.1 - (time.monotonic() - self._last_click[1])
            if pause > 0:
                time.sleep(pause)
        self.move(x, y)
        self.display.run("xdotool", "click", "1")
        self._last_click = ((x, y), time.monotonic())

    def click_and_wait(self, x, y, expected):
        self.click(x, y)
        return wait_for(lambda: self.text() == expected, timeout=10, what=f"the field to show {expected!r}")

    def settle(self):
        """Gives a click that should change nothing the time to show that it doesn't."""
        time.sleep(0.4)

    def close(self):
        if self.process.poll() is None:
            self.probe.ask("close")
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class ProgramTest(unittest.TestCase):
    """A display and probe for the whole test class, and a fresh program for each test."""

    program_env = None

    @classmethod
    def setUpClass(cls):
        cls.display = Display()
        cls.probe = Probe(cls.display)

    @classmethod
    def tearDownClass(cls):
        cls.probe.close()
        cls.display.close()

    def setUp(self):
        self.program = Program(self.display, self.probe, self.program_env)
        self.addCleanup(self.program.close)


def zone_center(rect_pixels):
    x0, y0, x1, y1 = rect_pixels
    return (x0 + x1) // 2, (y0 + y1) // 2


def read_description():
    """The zones' pixel rectangles, from the window description the program ships."""
    zones = {}
    with open(os.path.join(RESOURCES, "Form1.form"), encoding="ascii", errors="replace") as text:
        for line in text:
            fields = line.split()
            if len(fields) < 3 or fields[0] not in ("label", "textbox"):
                continue
            rect = next(f for f in fields if f.startswith("rect=")).split("=")[1]
            left, top, width, height = (int(v) for v in rect.split(","))
            zones[fields[1]] = (left // 15, top // 15, (left + width) // 15 - 1, (top + height) // 15 - 1)
    return zones

