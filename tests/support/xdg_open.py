"""A stand-in xdg-open that records the addresses it is asked to open, as the shell's
browser launcher would receive them, instead of opening a browser."""

import os
import tempfile

_SCRIPT = '#!/bin/sh\nprintf "%s\\n" "$*" >> "$(dirname "$0")/opened.txt"\n'


class XdgOpenStandIn:
    def __init__(self):
        self._folder = tempfile.TemporaryDirectory(prefix="xdg-open-")
        self._record = os.path.join(self._folder.name, "opened.txt")
        script = os.path.join(self._folder.name, "xdg-open")
        with open(script, "w") as out:
            out.write(_SCRIPT)
        os.chmod(script, 0o755)

    def search_path(self):
        """PATH with the stand-in first."""
        return self._folder.name + os.pathsep + os.environ.get("PATH", "")

    def opened(self):
        """The addresses asked for so far, in order."""
        try:
            with open(self._record) as record:
                return record.read().splitlines()
        except FileNotFoundError:
            return []

    def forget(self):
        if os.path.exists(self._record):
            os.remove(self._record)

    def close(self):
        self._folder.cleanup()
