"""Per-click cost: the time from the button press leaving for the X server to the code
field showing, pixel for pixel, what that click writes."""

import time


class ClickBench:
    """One running program, its field's place on the screen, and the field's look after a
    click on each of the points (learnt by clicking each once, slowly), and its text too
    when `read_text` can read it."""

    def __init__(self, display, session, program, layout, points, read_text=None):
        self.display, self.session, self.program = display, session, program
        self.process = session.start(program)
        info = session.wait_shown(program)
        self.origin = info["origin"]
        x, y, width, height = layout.field
        self.field = (self.origin[0] + x, self.origin[1] + y, width, height)
        self.points = points
        display.wait_until_still(self.field, quiet=0.5)
        self.looks, self.texts = [], []
        for point in points:
            self.looks.append(self._learn(point))
            self.texts.append(read_text() if read_text else None)
        for index, look in enumerate(self.looks):
            if look == self.looks[index - 1]:
                raise RuntimeError(f"{program.name}: clicks {index - 1} and {index} show the same field")

    def screen(self, point):
        return self.origin[0] + point[0], self.origin[1] + point[1]

    def _learn(self, point):
        before = self.display.grab(*self.field)
        for _ in range(10):  # clicks sent before the window takes the pointer are lost
            self.display.click(*self.screen(point))
            if self.display.wait_for_change(self.field, before, timeout=1.0):
                return self.display.wait_until_still(self.field, quiet=0.2)
        raise RuntimeError(f"{self.program.name} ignores clicks at {point}")

    def run(self, clicks):
        """The seconds each of `clicks` clicks took, cycling through the points."""
        times = []
        for index in range(clicks):
            which = index % len(self.points)
            sent = self.display.click(*self.screen(self.points[which]))
            times.append(self.display.wait_for_pixels(self.field, self.looks[which], timeout=10, since=sent))
        return times

    def close(self):
        info = self.session.process_info(self.program)
        self.session.stop(self.program, self.process)
        time.sleep(0.2)
        return info
