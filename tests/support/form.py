"""Where things are in the window: the controls' rectangles, read from the window
description the program ships, and the client area's size."""

import os

CLIENT = (550, 384)
TWIPS_PER_PIXEL = 15
# Points where a click runs nothing: between two zones, the heading, the dashed rule, the
# code caption, the code field and two corners.
IDLE_POINTS = ((265, 79), (100, 20), (300, 39), (30, 347), (200, 348), (5, 5), (545, 380))


def control_rects(resources):
    """Each control's pixels (x0, y0, x1, y1), both ends included, by name."""
    rects = {}
    with open(os.path.join(resources, "Form1.form"), encoding="ascii", errors="replace") as text:
        for line in text:
            fields = line.split()
            if len(fields) < 3 or fields[0] not in ("label", "textbox"):
                continue
            rect = next(f for f in fields if f.startswith("rect=")).split("=")[1]
            left, top, width, height = (int(v) for v in rect.split(","))
            rects[fields[1]] = (left // TWIPS_PER_PIXEL, top // TWIPS_PER_PIXEL,
                                (left + width) // TWIPS_PER_PIXEL - 1, (top + height) // TWIPS_PER_PIXEL - 1)
    return rects


def centre(rect):
    x0, y0, x1, y1 = rect
    return (x0 + x1) // 2, (y0 + y1) // 2
