"""Polling for what another process does in its own time."""

import time


def wait_for(predicate, timeout=10.0, interval=0.05, what="condition"):
    """The predicate's first true value; AssertionError if none comes within `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)
