"""Real clicks on the 38 symbol zones and between them."""

import unittest

from harness import PROMPT, ProgramTest, read_description, wait_for, zone_center

SYMBOLS = "TYOAJKL'ZVNidfhjzv24~!@^*(" + "892aGHJ./YBP"


def expected_code(zone):
    face = "Wingdings" if zone <= 26 else "Webdings"
    return f"[fts=6][ftf={face}]{SYMBOLS[zone - 1]}[/ft][/ft]"


class SymbolZonesTest(ProgramTest):
    def test_every_zone_writes_its_code(self):
        zones = read_description()
        for zone in range(1, 39):
            with self.subTest(zone=zone):
                self.program.click_and_wait(*zone_center(zones[f"Label{zone}"]), expected_code(zone))

    def test_zone_edges_and_the_spaces_between(self):
        zones = read_description()
        x0, y0, x1, y1 = zones["Label6"]
        nothing = [(265, 79), (x1 + 1, 79), (x0, y0 - 1), (x0, y1 + 1),
                   (100, 20),   # heading line
                   (300, 39),   # dashed rule
                   (30, 347),   # code caption
                   (200, 348),  # the code field
                   (5, 5), (545, 380)]
        for x, y in nothing:
            self.program.click(x, y)
        self.program.settle()
        self.assertEqual(self.program.text(), PROMPT)
        for x, y in [(268, 79), (x1, y1), (x0, y0)]:
            self.program.click_and_wait(*zone_center(zones["Label1"]), expected_code(1))
            self.program.click_and_wait(x, y, expected_code(6))

    def test_only_a_left_press_and_release_on_one_zone_clicks(self):
        zones = read_description()
        first, second = zone_center(zones["Label1"]), zone_center(zones["Label2"])
        self.program.press_and_release(first, second)
        self.program.press_and_release(first, (5, 5))
        self.program.press_and_release(first, first, button=3)
        self.program.settle()
        self.assertEqual(self.program.text(), PROMPT)
        self.program.press_and_release(first, first)
        wait_for(lambda: self.program.text() == expected_code(1), what="the pressed zone's code")

    def test_quick_clicks_on_two_zones_end_with_the_second(self):
        zones = read_description()
        self.program.click(*zone_center(zones["Label1"]))
        self.program.click_and_wait(*zone_center(zones["Label2"]), expected_code(2))
        self.program.settle()
        self.assertEqual(self.program.text(), expected_code(2))


if __name__ == "__main__":
    unittest.main()
