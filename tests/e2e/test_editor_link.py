"""The edit-message button, with a stand-in xdg-open that records what the shell asks of it."""

import os
import time
import unittest

from support.picker import PROMPT, symbol_code
from support.program import ProgramTest
from support.xdg_open import XdgOpenStandIn

ADDRESS = os.environ.get("PICKER_EDITOR_ADDRESS", "http://www.halvorth.example/site/ly/ubb.htm")
BUTTON = (490, 348)


class EditorLinkTest(ProgramTest):
    @classmethod
    def setUpClass(cls):
        cls.xdg_open = XdgOpenStandIn()
        cls.program_env = {"PATH": cls.xdg_open.search_path()}
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.xdg_open.close()

    def setUp(self):
        self.xdg_open.forget()
        super().setUp()

    def opened(self, at_least=0, timeout=30.0):
        """The addresses opened so far, after waiting for `at_least` of them."""
        deadline = time.monotonic() + timeout
        while len(self.xdg_open.opened()) < at_least and time.monotonic() <= deadline:
            time.sleep(0.1)
        return self.xdg_open.opened()

    def test_each_click_opens_the_address_once(self):
        self.program.click(*BUTTON)
        self.assertEqual(self.opened(1), [ADDRESS])
        self.program.click(*BUTTON)
        self.assertEqual(self.opened(2), [ADDRESS, ADDRESS])
        time.sleep(1)
        self.assertEqual(self.opened(), [ADDRESS, ADDRESS])

    def test_a_double_click_opens_once(self):
        self.program.double_click(*BUTTON)
        self.assertEqual(self.opened(1), [ADDRESS])
        time.sleep(2)
        self.assertEqual(self.opened(), [ADDRESS])

    def test_zone_edges(self):
        self.program.click(445, 348)  # the button's left edge column, outside the zone
        self.program.click(536, 348)
        time.sleep(2)
        self.assertEqual(self.opened(), [])
        self.program.click(446, 362)  # the white row under the button, inside it
        self.assertEqual(self.opened(1), [ADDRESS])

    def test_field_and_clipboard_stay_as_they_were(self):
        self.display.set_clipboard("untouched")
        self.program.click(*BUTTON)
        self.opened(1)
        self.assertEqual(self.program.text(), PROMPT)
        self.program.pick(9)
        self.program.click(*BUTTON)
        self.opened(2)
        self.assertEqual(self.program.text(), symbol_code(9))
        self.assertEqual(self.display.clipboard(), "untouched")

    def test_hand_over_the_zone_and_not_over_its_left_column(self):
        self.program.move(5, 5)
        arrow = self.display.cursor()
        for x, y in [BUTTON, (446, 362), (535, 334)]:
            self.program.move(x, y)
            self.assertEqual((self.display.cursor()["xhot"], self.display.cursor()["yhot"]), (6, 0), (x, y))
        self.program.move(445, 348)
        self.assertEqual(self.display.cursor(), arrow)


if __name__ == "__main__":
    unittest.main()
