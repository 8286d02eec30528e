"""A program whose window description breaks a rule refuses to start, with a message."""

import unittest

from support import wine
from support.display import Display
from support.files import BROKEN_PICKER_EXE, PROBE_EXE
from support.probe import Probe
from support.waiting import wait_for


class StartFailureTest(unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.close)
        self.probe = Probe(PROBE_EXE, self.display.env)
        self.addCleanup(self.probe.close)

    def test_a_text_that_is_not_code_page_936_is_reported_naming_its_record(self):
        # No window is left over to close the message before it is read.
        program = wine.launch(self.display.env, BROKEN_PICKER_EXE)
        dialog = wait_for(self.probe.message_box, timeout=30, what="the start failure's message")
        self.assertEqual(dialog["text"],
                         "The window description can't be used: line 6 (Text1): its text is not valid code page 936")
        self.assertFalse(self.probe.ask("window")["found"])
        self.probe.ask("close-dialog")
        self.assertEqual(program.wait(timeout=30), 1)


if __name__ == "__main__":
    unittest.main()
