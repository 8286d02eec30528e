"""What the end-to-end tests and the benchmarks share: a private Xvfb, the Windows probe
kept running, and the controls' pixel rectangles from the window description."""

import json
import os
import select
import subprocess

TWIPS_PER_PIXEL = 15


def start_xvfb(width, height):
    """Starts Xvfb on a free display number; gives the process and the display's name."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
        pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        return xvfb, ":" + pipe.readline().strip()


class ProbeProcess:
    """The Windows probe under Wine: one JSON answer for each command line."""

    def __init__(self, probe_exe, env):
        self.process = subprocess.Popen(["wine", probe_exe], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                        encoding="utf-8")

    def ask(self, command, timeout=30):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        line = self.process.stdout.readline() if ready else ""
        if not line:
            raise AssertionError(f"the probe gave no answer to {command!r}")
        return json.loads(line)

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)
        self.process.stdout.close()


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
