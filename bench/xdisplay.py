"""A private Xvfb, read and clicked through Xlib and XTest directly (ctypes), so that a
screenshot of a window's part or a click costs well under a millisecond and can be
timed; xdotool and ImageMagick would add a process start to every one."""

import ctypes
import time

from support.xvfb import Xvfb

_ALL_PLANES = 0xFFFFFFFF
_Z_PIXMAP = 2
_LEFT_BUTTON = 1


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


def _load_xlib():
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XGetImage.restype = ctypes.POINTER(_XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtest = ctypes.CDLL("libXtst.so.6")
    xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_ulong]
    xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    return xlib, xtest


class Display:
    """Xvfb on a free display number, and one Xlib connection to it."""

    def __init__(self):
        self.xvfb = Xvfb()
        self.name = self.xvfb.name
        self._xlib, self._xtest = _load_xlib()
        self._connection = self._xlib.XOpenDisplay(self.name.encode())
        if not self._connection:
            raise RuntimeError(f"cannot open X display {self.name}")
        self._root = self._xlib.XDefaultRootWindow(self._connection)

    def close(self):
        self._xlib.XCloseDisplay(self._connection)
        self.xvfb.close()

    def grab(self, x, y, width, height):
        """The screen's pixels in that rectangle, as raw bytes."""
        image = self._xlib.XGetImage(self._connection, self._root, x, y, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            return ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
        finally:
            self._xlib.XDestroyImage(image)

    def move(self, x, y):
        self._xtest.XTestFakeMotionEvent(self._connection, -1, x, y, 0)
        self._xlib.XSync(self._connection, 0)

    def click(self, x, y):
        """Moves there, then presses and releases the left button; returns when the press is sent."""
        self.move(x, y)
        sent = time.monotonic()
        self._xtest.XTestFakeButtonEvent(self._connection, _LEFT_BUTTON, 1, 0)
        self._xtest.XTestFakeButtonEvent(self._connection, _LEFT_BUTTON, 0, 0)
        self._xlib.XFlush(self._connection)
        return sent

    def wait_for_pixels(self, rect, expected, timeout, since=None):
        """Polls the rectangle until it shows exactly `expected`; the seconds from `since`."""
        start = time.monotonic() if since is None else since
        deadline = time.monotonic() + timeout
        while self.grab(*rect) != expected:
            if time.monotonic() > deadline:
                raise TimeoutError(f"the screen at {rect} never showed the expected pixels")
        return time.monotonic() - start

    def wait_for_change(self, rect, before, timeout):
        deadline = time.monotonic() + timeout
        while self.grab(*rect) == before:
            if time.monotonic() > deadline:
                return False
        return True

    def wait_until_still(self, rect, quiet=0.3, timeout=10.0):
        """The rectangle's pixels once they stop changing for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        last, since = self.grab(*rect), time.monotonic()
        while time.monotonic() - since < quiet:
            if time.monotonic() > deadline:
                raise TimeoutError(f"the screen at {rect} never settled")
            time.sleep(0.01)
            now = self.grab(*rect)
            if now != last:
                last, since = now, time.monotonic()
        return last
