"""The built files and folders the end-to-end tests work with, as CTest names them in the
environment (tests/e2e/CMakeLists.txt)."""

import os

PICKER_EXE = os.environ["PICKER_EXE"]
BROKEN_PICKER_EXE = os.environ["BROKEN_PICKER_EXE"]
PROBE_EXE = os.environ["PROBE_EXE"]
CURSOR_PROBE = os.environ["CURSOR_PROBE"]
RESOURCES = os.environ["PICKER_RESOURCES"]


def artifact(name):
    """Where a test saves a file for people to look at, such as a screenshot."""
    return os.path.join(os.environ["PICKER_ARTIFACTS"], name)
