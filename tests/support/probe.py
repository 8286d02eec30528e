"""The Windows probe under Wine, kept running: one JSON answer for each command line."""

import contextlib
import json
import select
import subprocess


class Probe:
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

    def message_box(self):
        """The program's message box once it shows its text, else None."""
        dialog = self.ask("dialog")
        return dialog if dialog["found"] and dialog["text"] else None

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)
        self.process.stdout.close()


@contextlib.contextmanager
def held_clipboard(probe_exe, env):
    """Another program that holds the clipboard open for the length of the block."""
    holder = subprocess.Popen(["wine", probe_exe, "hold-clipboard"], env=env, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        ready, _, _ = select.select([holder.stdout], [], [], 30)
        if not ready or '"held":true' not in holder.stdout.readline():
            raise AssertionError("the probe could not hold the clipboard")
        yield
    finally:
        holder.stdin.close()
        holder.wait(timeout=30)
        holder.stdout.close()
