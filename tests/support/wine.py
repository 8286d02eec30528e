"""The Wine settings of scripts/wine.env, and a clean wineserver started and stopped on them."""

import os
import subprocess
from pathlib import Path

PROJECT_ROOT = Path(__file__).resolve().parents[2]
SETTINGS_FILE = PROJECT_ROOT / "scripts" / "wine.env"
QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def settings():
    """The file's KEY=VALUE lines, with the prefix made absolute."""
    values = {}
    for line in SETTINGS_FILE.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            key, value = line.split("=", 1)
            values[key] = value
    values["WINEPREFIX"] = str(PROJECT_ROOT / values["WINEPREFIX"])
    return values


def environment(display_name, prefix=None):
    """This process's environment with the Wine settings on top, for that X display."""
    env = dict(os.environ, **settings(), DISPLAY=display_name)
    if prefix:
        env["WINEPREFIX"] = prefix
    return env


def stop_server(env):
    """Ends the prefix's wineserver and waits until it is gone, so that a next one starts fresh."""
    subprocess.run(["wineserver", "-k"], env=env, **QUIET)
    subprocess.run(["wineserver", "-w"], env=env, **QUIET)


def start_server(env, probe_exe):
    """A fresh wineserver and desktop process bound to env's display."""
    stop_server(env)
    # Start them with no pipe of ours open: whatever they inherit stays open as long as
    # they run. A run of the probe with no input starts the desktop process and returns.
    subprocess.run(["wineserver", "-p"], env=env, check=True, **QUIET)
    subprocess.run(["wine", probe_exe], env=env, check=True, timeout=120, **QUIET)


def launch(env, *command):
    """Starts `wine command...` in the background, its output thrown away."""
    return subprocess.Popen(["wine", *command], env=env, **QUIET)


def reap(process, timeout=15):
    """Waits for a program that was asked to close, and kills it if it doesn't in time."""
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
