"""One run of the picker, read through the probe and worked through the display, and a test
case that starts a fresh one for each test."""

import itertools
import time
import unittest

from support import wine
from support.display import Display
from support.files import PICKER_EXE, PROBE_EXE, RESOURCES
from support.form import centre, control_rects
from support.picker import CAPTION, symbol_code
from support.probe import Probe
from support.waiting import wait_for

WS_VISIBLE = 0x10000000
READY_POINT = (33, 82)  # inside Label1, whose pointer is the hand
DOUBLE_CLICK_MS = 500  # Wine's default double-click time


class Program:
    """One run of the picker."""

    def __init__(self, display, probe, extra_env=None):
        self.display = display
        self.probe = probe
        self.process = wine.launch(dict(display.env, **(extra_env or {})), PICKER_EXE)
        self.info = wait_for(self._shown, timeout=30, what="the picker window")
        self.origin = self.info["origin"]
        self.controls = control_rects(RESOURCES)  # by name, as the window description places them
        self._last_press = None
        try:
            self.wait_until_ready()
        except AssertionError as error:
            where = self.display.run("xdotool", "getmouselocation").stdout.decode().strip()
            self.close()
            raise AssertionError(f"{error}; pointer {where}, cursor {self.display.cursor()}") from None

    def wait_until_ready(self):
        """Waits until the window takes the pointer: clicks sent before that can be lost."""
        self.display.run("xdotool", "search", "--sync", "--onlyvisible", "--name", CAPTION, timeout=30)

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

    def pick(self, zone):
        """Clicks the middle of symbol zone `zone` and waits for its code in the field."""
        return self.click_and_wait(*centre(self.controls[f"Label{zone}"]), symbol_code(zone))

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
            wine.reap(self.process)
        # A window left behind would answer the probe in place of the next program's.
        wait_for(lambda: not self.probe.ask("window")["found"], timeout=15, what="the window to go")


class ProgramTest(unittest.TestCase):
    """A display and probe for the whole test class, and a fresh program for each test."""

    program_env = None

    @classmethod
    def setUpClass(cls):
        cls.display = Display()
        cls.probe = Probe(PROBE_EXE, cls.display.env)

    @classmethod
    def tearDownClass(cls):
        cls.probe.close()
        cls.display.close()

    def setUp(self):
        self.program = Program(self.display, self.probe, self.program_env)
        self.addCleanup(self.program.close)
