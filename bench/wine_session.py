"""One wineserver on the bench's own prefix and display, a probe kept running beside it,
and the programs under measurement started and stopped through them."""

from support import wine
from support.probe import Probe
from support.waiting import wait_for
from support.xdg_open import XdgOpenStandIn


class Program:
    """An exe under measurement and the class of its top-level window."""

    def __init__(self, name, exe, window_class):
        self.name, self.exe, self.window_class = name, exe, window_class


class Session:
    def __init__(self, display, prefix, probe_exe):
        self.xdg_open = XdgOpenStandIn()
        self.env = dict(wine.environment(display.name, prefix), PATH=self.xdg_open.search_path())
        wine.start_server(self.env, probe_exe)
        self.probe = Probe(probe_exe, self.env)

    def close(self):
        self.probe.close()
        wine.stop_server(self.env)
        self.xdg_open.close()

    def ask(self, command, timeout=30):
        return self.probe.ask(command, timeout)

    def opened(self):
        return self.xdg_open.opened()

    def start(self, program):
        return wine.launch(self.env, program.exe)

    def process_info(self, program):
        return self.ask(f"process {program.window_class}")

    def wait_shown(self, program, timeout=30):
        def shown():
            info = self.process_info(program)
            return info if info["found"] and info["visible"] else None

        return wait_for(shown, timeout=timeout, what=f"{program.name} to show its window")

    def stop(self, program, process):
        self.ask(f"close {program.window_class}")
        wine.reap(process)
