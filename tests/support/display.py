"""A private X display with a clean Wine on it, worked as a person would: xdotool moves and
clicks the pointer, xclip reads the clipboard, ImageMagick takes screenshots."""

import json
import subprocess

from support import clipboard, wine
from support.files import CURSOR_PROBE, PROBE_EXE
from support.xvfb import Xvfb


class Display:
    """A private X display with a clean Wine on it."""

    def __init__(self):
        self.xvfb = Xvfb()
        self.env = wine.environment(self.xvfb.name)
        wine.start_server(self.env, PROBE_EXE)

    def close(self):
        # Wait for the server to be gone: the next display's Wine must start a new one.
        wine.stop_server(self.env)
        self.xvfb.close()

    def run(self, *command, **kwargs):
        return subprocess.run(list(command), env=self.env, check=True, capture_output=True, **kwargs)

    def clipboard(self):
        return clipboard.read(self.env)

    def set_clipboard(self, text):
        clipboard.write(self.env, text)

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
