"""Where to click and where to look, from the window description the picker ships."""

from xwine import centre, control_rects

CLIENT = (550, 384)
# Points between the zones that run nothing: the heading, the dashed rule, the captions,
# the code field and the corners.
SPACES = [(265, 79), (100, 20), (300, 39), (30, 347), (200, 348), (5, 5), (545, 380)]


class Layout:
    def __init__(self, resources):
        rects = control_rects(resources)
        self.symbols = [centre(rects[f"Label{zone}"]) for zone in range(1, 39)]
        self.copy = centre(rects["Label39"])
        self.editor = centre(rects["Label40"])
        x0, y0, x1, y1 = rects["Text1"]
        self.field = (x0, y0, x1 - x0 + 1, y1 - y0 + 1)  # x, y, width, height
        self.spaces = SPACES
