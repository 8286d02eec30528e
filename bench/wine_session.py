"""One wineserver on the bench's own prefix and display, a probe kept running beside it,
and the programs under measurement started and stopped through them."""

import os
import stat
import subprocess
import tempfile
import time

from xwine import ProbeProcess

QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

# Records the address it is asked to open, as the shell's browser launcher would receive it.
_XDG_OPEN = '#!/bin/sh\nprintf "%s\\n" "$*" >> "$(dirname "$0")/opened.txt"\n'


class Program:
    """An exe under measurement and the class of its top-level window."""

    def __init__(self, name, exe, window_class):
        self.name, self.exe, self.window_class = name, exe, window_class


class Session:
    def __init__(self, display, prefix, probe_exe):
        self.stand_ins = tempfile.mkdtemp(prefix="bench-path-")
        xdg_open = os.path.join(self.stand_ins, "xdg-open")
        with open(xdg_open, "w") as script:
            script.write(_XDG_OPEN)
        os.chmod(xdg_open, os.stat(xdg_open).st_mode | stat.S_IXUSR)
        self.env = dict(os.environ, DISPLAY=display.name, WINEPREFIX=prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", WINEARCH="win64",
                        PATH=self.stand_ins + os.pathsep + os.environ.get("PATH", ""))
        subprocess.run(["wineserver", "-k"], env=self.env, **QUIET)
        subprocess.run(["wineserver", "-w"], env=self.env, **QUIET)
        # The server and the desktop process start here, once, with no pipe of ours open.
        subprocess.run(["wineserver", "-p"], env=self.env, check=True, **QUIET)
        subprocess.run(["wine", probe_exe], env=self.env, check=True, timeout=120, **QUIET)
        self.probe = ProbeProcess(probe_exe, self.env)

    def close(self):
        self.probe.close()
        subprocess.run(["wineserver", "-k"], env=self.env, **QUIET)

    def ask(self, command, timeout=30):
        return self.probe.ask(command, timeout)

    def opened(self):
        """The addresses the stand-in xdg-open was asked to open, in order."""
        try:
            with open(os.path.join(self.stand_ins, "opened.txt")) as record:
                return record.read().splitlines()
        except FileNotFoundError:
            return []

    def start(self, program):
        return subprocess.Popen(["wine", program.exe], env=self.env, **QUIET)

    def process_info(self, program):
        return self.ask(f"process {program.window_class}")

    def wait_shown(self, program, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            info = self.process_info(program)
            if info["found"] and info["visible"]:
                return info
            if time.monotonic() > deadline:
                raise TimeoutError(f"{program.name} never showed its window")
            time.sleep(0.05)

    def stop(self, program, process):
        self.ask(f"close {program.window_class}")
        try:
            process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
