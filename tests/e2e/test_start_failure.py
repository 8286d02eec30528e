"""A program whose window description breaks a rule refuses to start, with a message."""

import os
import subprocess
import unittest

from harness import Display, Probe, wait_for

BROKEN_EXE = os.environ["BROKEN_PICKER_EXE"]


class StartFailureTest(unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        self.probe = Probe(self.display)
        self.addCleanup(self.probe.close)

    def test_a_text_that_is_not_code_page_936_is_reported_naming_its_record(self):
        # No window is left over to close the message before it is read.
        program = subprocess.Popen(["wine", BROKEN_EXE], env=self.display.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        dialog = wait_for(lambda: (lambda d: d if d["found"] and d["text"] else None)(self.probe.ask("dialog")),
                          timeout=30, what="the start failure's message")
        self.assertEqual(dialog["text"],
                         "The window description can't be used: line 6 (Text1): its text is not valid code page 936")
        self.assertFalse(self.probe.ask("window")["found"])
        self.probe.ask("close-dialog")
        self.assertEqual(program.wait(timeout=30), 1)


if __name__ == "__main__":
    unittest.main()
