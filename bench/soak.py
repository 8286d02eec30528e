"""The soak: many real clicks in a mixed order, then the picker's USER and GDI objects and
private bytes against those after the first block of clicks, and its field, the clipboard
and the opened addresses against what the clicks say they must be."""

import random
import time

from clicks import ClickBench
from support import clipboard
from support.picker import CONFIRMATION
from support.waiting import wait_for

BLOCK = 100
# Symbols are most clicks; each editor click starts the shell's browser launcher, a whole
# Wine process, so they are few.
MIX = (("symbol", 70), ("copy", 10), ("space", 19.5), ("editor", 0.5))


class Expected:
    """What the field, the clipboard and the opened addresses must be after the clicks so far."""

    def __init__(self, field, codes):
        self.field, self.codes = field, codes
        self.clipboard = None
        self.opened = 0

    def apply(self, kind, which):
        if kind == "symbol":
            self.field = self.codes[which]
        elif kind == "copy":
            self.clipboard, self.field = self.field, CONFIRMATION
        elif kind == "editor":
            self.opened += 1


class Soak:
    def __init__(self, display, session, picker, layout, stream=7, gap=0.002):
        self.session, self.picker, self.layout = session, picker, layout
        self.rng = random.Random(stream)
        self.gap = gap
        # Learning each symbol's field gives the barrier: once a symbol click's field shows,
        # every click before it has run.
        self.bench = ClickBench(display, session, picker, layout, layout.symbols,
                                read_text=lambda: session.ask("text")["text"])
        self.expected = Expected(self.bench.texts[-1], self.bench.texts)
        self.targets = {"symbol": layout.symbols, "copy": [layout.copy], "space": layout.spaces,
                        "editor": [layout.editor]}
        self.last_point = layout.symbols[-1]
        self.opened_before = len(session.opened())

    def _click(self, kind, which):
        point = self.targets[kind][which]
        self.bench.display.click(*self.bench.screen(point))
        self.expected.apply(kind, which)
        self.last_point = point
        time.sleep(self.gap)

    def _mixed_click(self):
        kinds, weights = zip(*MIX)
        while True:  # never the same point twice running: that would be a double click
            kind = self.rng.choices(kinds, weights)[0]
            which = self.rng.randrange(len(self.targets[kind]))
            if self.targets[kind][which] != self.last_point:
                return self._click(kind, which)

    def _barrier(self):
        choices = [which for which, code in enumerate(self.expected.codes)
                   if code != self.expected.field and self.layout.symbols[which] != self.last_point]
        which = self.rng.choice(choices)
        self._click("symbol", which)
        self.bench.display.wait_for_pixels(self.bench.field, self.bench.looks[which], timeout=60)

    def run(self, clicks):
        """Returns the figures after the first block and at the end, and the checks' outcomes."""
        first = None
        for index in range(clicks):
            if (index + 1) % BLOCK == 0 and index + 1 < clicks:
                self._barrier()
                if first is None:
                    time.sleep(0.5)
                    first = self.session.process_info(self.picker)
            else:
                self._mixed_click()
        wait_for(lambda: self.session.ask("text")["text"] == self.expected.field, timeout=60,
                 what="the field's last text")
        wait_for(lambda: len(self.session.opened()) - self.opened_before >= self.expected.opened, timeout=120,
                 what="the editor page to be opened for every editor click")
        time.sleep(1.0)
        last = self.session.process_info(self.picker)
        checks = {
            "field": self.session.ask("text")["text"] == self.expected.field,
            "clipboard": self.expected.clipboard is None or clipboard.read(self.session.env) == self.expected.clipboard,
            "opened": len(self.session.opened()) - self.opened_before == self.expected.opened,
        }
        self.bench.close()
        return first, last, checks
