"""Where to click and where to look, from the window description the picker ships."""

from support.form import IDLE_POINTS, centre, control_rects
from support.picker import SYMBOL_ZONES


class Layout:
    def __init__(self, resources):
        rects = control_rects(resources)
        self.symbols = [centre(rects[f"Label{zone}"]) for zone in SYMBOL_ZONES]
        self.copy = centre(rects["Label39"])
        self.editor = centre(rects["Label40"])
        x0, y0, x1, y1 = rects["Text1"]
        self.field = (x0, y0, x1 - x0 + 1, y1 - y0 + 1)  # x, y, width, height
        self.spaces = IDLE_POINTS
