"""The background picture on the screen: pixel for pixel, unscaled from the client origin."""

import os
import unittest

from support.files import RESOURCES, artifact
from support.form import CLIENT
from support.images import read_bmp
from support.picker import symbol_code
from support.program import ProgramTest
from support.waiting import wait_for

WS_MAXIMIZE = 0x01000000


class PictureTest(ProgramTest):
    def assert_picture_shown(self):
        path = artifact("picture.png")
        self.display.screenshot(path)
        ox, oy = self.program.origin
        width, height = CLIENT
        screen = self.display.pixels(path, ox, oy, width, height)
        picture = read_bmp(os.path.join(RESOURCES, "background.bmp"))
        x0, y0, x1, y1 = self.program.controls["Text1"]
        wrong = [(x, y) for y in range(height) for x in range(width)
                 if not (x0 <= x <= x1 and y0 <= y <= y1) and screen[y][x] != picture[y][x]]
        self.assertEqual(wrong[:10], [], f"{len(wrong)} pixels differ")

    def assert_minimising_and_restoring_keeps_the_picture_and_the_field(self):
        self.program.pick(20)
        self.program.minimize_and_restore()
        self.assertEqual(self.program.text(), symbol_code(20))
        self.assert_picture_shown()

    def test_client_area_shows_the_picture_outside_the_code_field(self):
        self.assert_picture_shown()

    def test_minimising_and_restoring_keeps_the_picture_and_the_field(self):
        self.assert_minimising_and_restoring_keeps_the_picture_and_the_field()

    def test_maximise_requests_from_another_program_leave_the_window_as_it_is(self):
        before = self.program.info["window"]

        def as_before():
            info = self.probe.ask("window")
            return info["window"] == before and info["client"] == [0, 0, *CLIENT] and not info["style"] & WS_MAXIMIZE

        for request in ("maximize", "sys-maximize"):
            self.probe.ask(request)
            self.program.settle()
            wait_for(as_before, timeout=5, what=f"the window as it was after {request!r}")
        self.assert_picture_shown()
        self.assert_minimising_and_restoring_keeps_the_picture_and_the_field()


if __name__ == "__main__":
    unittest.main()
