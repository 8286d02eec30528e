"""The copy button, through the X clipboard as a web browser would see it."""

import unittest

from support.files import PROBE_EXE
from support.form import centre
from support.picker import CAPTION, CONFIRMATION, PROMPT, SYMBOL_ZONES, symbol_code
from support.probe import held_clipboard
from support.program import ProgramTest
from support.waiting import wait_for

COPY = (397, 348)


class CopyZoneTest(ProgramTest):
    def copy(self, at=COPY):
        self.display.set_clipboard("before the copy")
        self.program.click_and_wait(*at, CONFIRMATION)
        return wait_for(lambda: self.clipboard_changed(), what="the clipboard to change")

    def clipboard_changed(self):
        text = self.display.clipboard()
        return text if text != "before the copy" else None

    def test_copy_before_any_pick_gives_the_prompt(self):
        self.assertEqual(self.copy(), PROMPT)
        self.assertEqual(self.program.text(), CONFIRMATION)

    def test_copy_after_a_pick_gives_the_code_exactly(self):
        self.program.pick(1)
        self.assertEqual(self.copy(), "[fts=6][ftf=Wingdings]T[/ft][/ft]")
        # A second copy with no pick between copies the confirmation.
        self.assertEqual(self.copy(), CONFIRMATION)
        self.assertEqual(self.program.text(), CONFIRMATION)

    def test_a_pick_after_a_copy_leaves_the_clipboard_alone(self):
        self.program.pick(5)
        self.copy()
        self.program.pick(16)
        self.program.settle()
        self.assertEqual(self.display.clipboard(), symbol_code(5))

    def test_a_double_click_copies_once(self):
        self.program.pick(7)
        self.display.set_clipboard("before the copy")
        self.program.double_click(*COPY)
        wait_for(lambda: self.program.text() == CONFIRMATION, what="the confirmation")
        wait_for(self.clipboard_changed, what="the clipboard to change")
        self.program.settle()
        self.assertEqual(self.display.clipboard(), symbol_code(7))

    def test_zone_edges(self):
        for inside in [(361, 333), (433, 364), (361, 364), (433, 333)]:
            self.program.pick(1)
            self.assertEqual(self.copy(at=inside), symbol_code(1), inside)
        self.program.pick(2)
        self.display.set_clipboard("untouched")
        for outside in [(434, 348), (397, 365), (360, 348), (397, 332)]:
            self.program.click(*outside)
        self.program.settle()
        self.assertEqual(self.program.text(), symbol_code(2))
        self.assertEqual(self.display.clipboard(), "untouched")

    def test_every_code_reaches_the_clipboard_byte_for_byte(self):
        for zone in SYMBOL_ZONES:
            with self.subTest(zone=zone):
                self.program.pick(zone)
                copied = self.copy()
                self.assertEqual(copied.encode("utf-8"), symbol_code(zone).encode("ascii"))

    def run_time_error(self):
        return wait_for(self.probe.message_box, what="the run-time error message")

    def dismiss_run_time_error(self):
        self.probe.ask("close-dialog")
        wait_for(lambda: not self.probe.ask("dialog")["found"], what="the message to close")

    def test_a_clipboard_held_open_elsewhere_is_reported_and_the_program_goes_on(self):
        self.program.pick(3)
        with held_clipboard(PROBE_EXE, self.display.env):
            self.program.click(*COPY)
            dialog = self.run_time_error()
            self.assertEqual(dialog["text"], "Run-time error: Clear on Clipboard failed with status 0x800401D0.")
            self.assertEqual(dialog["title"], CAPTION)
            self.assertEqual(self.program.text(), symbol_code(3))
            self.dismiss_run_time_error()
        self.assertEqual(self.program.text(), symbol_code(3))
        self.assertEqual(self.copy(), symbol_code(3))

    def test_clicks_sent_while_a_run_time_error_is_shown_are_dropped(self):
        self.program.pick(3)
        with held_clipboard(PROBE_EXE, self.display.env):
            self.program.click(*COPY)
            self.run_time_error()
            # Another program's clicks reach the window although the message keeps the user's away.
            for x, y in (centre(self.program.controls["Label1"]), COPY):
                self.probe.ask(f"post-click {x} {y}")
            self.program.settle()
            self.assertEqual(self.probe.ask("dialog")["count"], 1)
            self.assertEqual(self.program.text(), symbol_code(3))
            self.dismiss_run_time_error()
        self.program.settle()
        self.assertEqual(self.probe.ask("dialog")["count"], 0)
        self.assertEqual(self.program.text(), symbol_code(3))

    def test_copies_work_after_another_program_closes_the_programs_other_windows(self):
        self.program.pick(1)
        self.copy()  # the clipboard has its owner window now
        self.assertGreater(self.probe.ask("close-others")["closed"], 0)
        self.program.settle()
        self.program.pick(2)
        self.assertEqual(self.copy(), symbol_code(2))

if __name__ == "__main__":
    unittest.main()
