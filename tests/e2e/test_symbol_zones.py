"""Real clicks on the 38 symbol zones and between them."""

import unittest

from support.form import IDLE_POINTS, centre
from support.picker import PROMPT, SYMBOL_ZONES, symbol_code
from support.program import ProgramTest
from support.waiting import wait_for


class SymbolZonesTest(ProgramTest):
    def test_every_zone_writes_its_code(self):
        for zone in SYMBOL_ZONES:
            with self.subTest(zone=zone):
                self.program.pick(zone)

    def test_zone_edges_and_the_spaces_between(self):
        zones = self.program.controls
        x0, y0, x1, y1 = zones["Label6"]
        nothing = [*IDLE_POINTS, (x1 + 1, 79), (x0, y0 - 1), (x0, y1 + 1)]
        for x, y in nothing:
            self.program.click(x, y)
        self.program.settle()
        self.assertEqual(self.program.text(), PROMPT)
        for x, y in [(268, 79), (x1, y1), (x0, y0)]:
            self.program.pick(1)
            self.program.click_and_wait(x, y, symbol_code(6))

    def test_only_a_left_press_and_release_on_one_zone_clicks(self):
        zones = self.program.controls
        first, second = centre(zones["Label1"]), centre(zones["Label2"])
        self.program.press_and_release(first, second)
        self.program.press_and_release(first, (5, 5))
        self.program.press_and_release(first, first, button=3)
        self.program.settle()
        self.assertEqual(self.program.text(), PROMPT)
        self.program.press_and_release(first, first)
        wait_for(lambda: self.program.text() == symbol_code(1), what="the pressed zone's code")

    def test_quick_clicks_on_two_zones_end_with_the_second(self):
        self.program.click(*centre(self.program.controls["Label1"]))
        self.program.pick(2)
        self.program.settle()
        self.assertEqual(self.program.text(), symbol_code(2))


if __name__ == "__main__":
    unittest.main()
