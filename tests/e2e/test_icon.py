"""The window icon in a title bar that Wine draws itself (a Wine desktop)."""

import os
import time
import unittest

from support import wine
from support.display import Display
from support.files import PICKER_EXE, RESOURCES, artifact
from support.images import read_icon_image
from support.xvfb import SCREEN


def find_image(screen, image):
    """Where the opaque pixels of `image` stand on `screen`, or None."""
    opaque = [(x, y, rgba[:3]) for y, row in enumerate(image) for x, rgba in enumerate(row) if rgba[3] == 255]
    ax, ay, anchor = opaque[0]
    for y in range(len(screen) - len(image)):
        row = screen[y + ay]
        for x in range(len(row) - len(image[0])):
            if row[x + ax] == anchor and all(screen[y + dy][x + dx] == rgb for dx, dy, rgb in opaque):
                return x, y
    return None


class TitleBarIconTest(unittest.TestCase):
    def setUp(self):
        self.display = Display()
        width, height = SCREEN
        self.program = wine.launch(self.display.env, "explorer", f"/desktop=picker,{width}x{height}", PICKER_EXE)
        # Cleanups run last first: closing the display's Wine ends the desktop and the program.
        self.addCleanup(self.program.wait)
        self.addCleanup(self.display.close)

    def test_title_bar_shows_the_small_icon(self):
        small = read_icon_image(os.path.join(RESOURCES, "icon.ico"), 16, 32)
        path = artifact("title-bar.png")
        # The centred window's top-left corner, where its title bar starts.
        corner = ((SCREEN[0] - 556) // 2 - 40, (SCREEN[1] - 409) // 2 - 40)
        deadline = time.monotonic() + 60
        found = None
        while found is None and time.monotonic() < deadline:
            time.sleep(1)
            self.display.screenshot(path)
            found = find_image(self.display.pixels(path, *corner, 100, 100), small)
        self.assertIsNotNone(found, f"the 16 px icon is not in the title bar; see {path}")

if __name__ == "__main__":
    unittest.main()
