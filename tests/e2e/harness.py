"""Runs the real program under Wine in a private Xvfb and works it as a person would:
xdotool moves and clicks the pointer, xclip reads the X clipboard, ImageMagick takes
screenshots, and a small Windows probe reads the window from outside."""

import itertools
import json
import os
import subprocess
import time
import unittest

from xwine import ProbeProcess, centre, control_rects, start_xvfb

PICKER_EXE = os.environ["PICKER_EXE"]
PROBE_EXE = os.environ["PROBE_EXE"]
CURSOR_PROBE = os.environ["CURSOR_PROBE"]
RESOURCES = os.environ["PICKER_RESOURCES"]

SCREEN = (1024, 768)
WS_VISIBLE = 0x10000000
READY_POINT = (33, 82)  # inside Label1, whose pointer is the hand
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
        self.xvfb, name = start_xvfb(*SCREEN)
        self.env = dict(os.environ, DISPLAY=name)
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-k"], env=self.env, **quiet)
        subprocess.run(["wineserver", "-w"], env=self.env, **quiet)
        # Start Wine's server and desktop process with no pipe of ours open: whatever they
        # inherit stays open as long as they run.
        subprocess.run(["wineserver", "-p"], env=self.env, check=True, **quiet)
        subprocess.run(["wine", PROBE_EXE], env=self.env, check=True, timeout=120, **quiet)

    def close(self):
        # Wait for the server to be gone: the next display's Wine must start a new one.
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-k"], env=self.env, **quiet)
        subprocess.run(["wineserver", "-w"], env=self.env, **quiet)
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

    def pointer(self):
        location = dict(field.split(":") for field in
                        self.run("xdotool", "getmouselocation").stdout.decode().split() if ":" in field)
        return int(location["x"]), int(location["y"])

    def cursor(self):
        return json.loads(self.run(CURSOR_PROBE).stdout)

    def screenshot(self, path):
        self.run("import", "-window", "root", path)

    def pixels(self, path, x, y, width, height):
        """Rows of (r, g, b) of a part of a saved screenshot."""
        raw = self.run("convert", path, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "rgb:-").stdout
        return [[tuple(raw[(row * width + col) * 3:(row * width + col) * 3 + 3]) for col in range(width)]
                for row in range(height)]


class Probe(ProbeProcess):
    """The Windows probe, kept running for a whole test class."""

    def __init__(self, display):
        super().__init__(PROBE_EXE, display.env)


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
        self._last_press = None
        try:
            self.wait_until_ready()
        except AssertionError as error:
            where = self.display.run("xdotool", "getmouselocation").stdout.decode().strip()
            self.close()
            raise AssertionError(f"{error}; pointer {where}, cursor {self.display.cursor()}") from None

    def wait_until_ready(self):
        """Waits until the window takes the pointer: clicks sent before that can be lost."""
        self.display.run("xdotool", "search", "--sync", "--onlyvisible", "--name", "Orvanel", timeout=30)

        # X reports no motion when the pointer doesn't move, and a motion sent before the
        # window could take it is gone: so step between two points of the same zone.
        steps = itertools.count()

        def hand_shown():
            x, y = READY_POINT
            self.move(x + next(steps) % 2 * 2, y)
            return self.display.cursor()["xhot"] == 6

        wait_for(hand_shown, timeout=30, interval=0.2, what="the hand cursor over a zone")

    def _shown(self):
        # Shown and standing still: the same place in two looks a moment apart.
        first = self.probe.ask("window")
        if not first["found"] or not first["style"] & WS_VISIBLE:
            return None
        time.sleep(0.2)
        second = self.probe.ask("window")
        return second if second["found"] and second["window"] == first["window"] else None

    def text(self):
        return self.probe.ask("text")["text"]

    def move(self, x, y):
        # Not --sync: it waits for motion, and there is none when the pointer is there already.
        target = (self.origin[0] + x, self.origin[1] + y)
        self.display.run("xdotool", "mousemove", str(target[0]), str(target[1]))
        wait_for(lambda: self.display.pointer() == target, what=f"the pointer to reach {target}")

    def _press_at(self, x, y):
        # Two presses on one spot within the double-click time are one double click.
        if self._last_press and self._last_press[0] == (x, y):
            pause = DOUBLE_CLICK_MS / 1000 + 0.1 - (time.monotonic() - self._last_press[1])
            if pause > 0:
                time.sleep(pause)
        self.move(x, y)
        self._last_press = ((x, y), time.monotonic())

    def click(self, x, y):
        self._press_at(x, y)
        self.display.run("xdotool", "click", "1")

    def double_click(self, x, y):
        self._press_at(x, y)
        self.display.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")

    def press_and_release(self, press_at, release_at, button=1):
        self._press_at(*press_at)
        self.display.run("xdotool", "mousedown", str(button))
        self.move(*release_at)
        self.display.run("xdotool", "mouseup", str(button))

    def click_and_wait(self, x, y, expected):
        self.click(x, y)
        return wait_for(lambda: self.text() == expected, timeout=10, what=f"the field to show {expected!r}")

    def minimize_and_restore(self):
        self.probe.ask("minimize")
        wait_for(lambda: self.probe.ask("window")["iconic"], what="the window to be minimised")
        self.probe.ask("restore")
        wait_for(lambda: not self.probe.ask("window")["iconic"], what="the window to be restored")
        self.wait_until_ready()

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
        # A window left behind would answer the probe in place of the next program's.
        wait_for(lambda: not self.probe.ask("window")["found"], timeout=15, what="the window to go")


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


zone_center = centre


def read_description():
    """The controls' pixel rectangles, from the window description the program ships."""
    return control_rects(RESOURCES)
