"""The background picture on the screen: pixel for pixel, unscaled from the client origin."""

import os
import unittest

from harness import RESOURCES, ProgramTest, read_description, zone_center
from images import read_bmp
from test_symbol_zones import expected_code


class PictureTest(ProgramTest):
    def test_client_area_shows_the_picture_outside_the_code_field(self):
        path = os.path.join(os.environ["PICKER_ARTIFACTS"], "picture.png")
        self.display.screenshot(path)
        ox, oy = self.program.origin
        screen = self.display.pixels(path, ox, oy, 550, 384)
        picture = read_bmp(os.path.join(RESOURCES, "background.bmp"))
        x0, y0, x1, y1 = read_description()["Text1"]
        wrong = [(x, y) for y in range(384) for x in range(550)
                 if not (x0 <= x <= x1 and y0 <= y <= y1) and screen[y][x] != picture[y][x]]
        self.assertEqual(wrong[:10], [], f"{len(wrong)} pixels differ")

    def test_minimising_and_restoring_keeps_the_picture_and_the_field(self):
        zones = read_description()
        self.program.click_and_wait(*zone_center(zones["Label20"]), expected_code(20))
        self.program.minimize_and_restore()
        self.assertEqual(self.program.text(), expected_code(20))
        self.test_client_area_shows_the_picture_outside_the_code_field()


if __name__ == "__main__":
    unittest.main()
