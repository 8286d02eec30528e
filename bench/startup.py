"""Start to first complete paint: the time from starting the exe to the screen showing the
window's whole client area as it looks once settled (the picture, or white)."""

import time

from support.form import CLIENT


def settled_client(display, session, program):
    """Starts the program once; its client rectangle, settled pixels and process figures."""
    process = session.start(program)
    try:
        info = session.wait_shown(program)
        rect = (*info["origin"], *CLIENT)
        pixels = display.wait_until_still(rect, quiet=0.5)
        return rect, pixels, session.process_info(program)
    finally:
        session.stop(program, process)
        display.wait_for_change(rect, pixels, timeout=10)


def time_start(display, session, program, rect, pixels):
    """One cold start: a new process, with the wineserver and desktop already running."""
    if display.grab(*rect) == pixels:
        raise RuntimeError(f"the screen shows {program.name} before it starts")
    started = time.monotonic()
    process = session.start(program)
    try:
        return display.wait_for_pixels(rect, pixels, timeout=60, since=started)
    finally:
        session.wait_shown(program)
        session.stop(program, process)
        display.wait_for_change(rect, pixels, timeout=10)
