"""The picker window as it opens: caption, frame, size, centring, code field, pointers."""

import unittest

from support.files import artifact
from support.form import CLIENT, centre
from support.picker import CAPTION, PROMPT, symbol_code
from support.program import ProgramTest
from support.waiting import wait_for
from support.xvfb import SCREEN

WS_MAXIMIZEBOX = 0x00010000
WS_MINIMIZEBOX = 0x00020000
WS_THICKFRAME = 0x00040000
WS_SYSMENU = 0x00080000
WS_CAPTION = 0x00C00000
WS_BORDER = 0x00800000
ES_READONLY = 0x0800
ES_MULTILINE = 0x0004
WS_HSCROLL = 0x00100000
WS_VSCROLL = 0x00200000
WHITE = (255, 255, 255)
FIELD_POINT = (200, 348)


class WindowTest(ProgramTest):
    def test_caption_frame_and_size(self):
        info = self.program.info
        self.assertEqual(info["caption"], CAPTION)
        style = info["style"]
        for bit, present in ((WS_CAPTION, True), (WS_SYSMENU, True), (WS_MINIMIZEBOX, True),
                             (WS_MAXIMIZEBOX, False), (WS_THICKFRAME, False)):
            self.assertEqual(bool(style & bit), present, hex(bit))
        self.assertEqual(info["client"], [0, 0, *CLIENT])

    def test_centred_on_the_screen(self):
        left, top, right, bottom = self.program.info["window"]
        self.assertEqual(self.program.info["screen"], list(SCREEN))
        self.assertLessEqual(abs(left - (SCREEN[0] - right)), 1)
        self.assertLessEqual(abs(top - (SCREEN[1] - bottom)), 1)

    def test_code_field_at_start(self):
        info = self.program.info
        self.assertEqual(info["text"], PROMPT)
        self.assertEqual(info["field"], [78, 338, 331, 360])
        style = info["fieldStyle"]
        self.assertTrue(style & ES_READONLY)
        for bit in (WS_BORDER, ES_MULTILINE, WS_HSCROLL, WS_VSCROLL):
            self.assertFalse(style & bit, hex(bit))

    def test_typing_deleting_and_pasting_change_nothing(self):
        self.display.set_clipboard("pasted")
        self.program.click(*FIELD_POINT)  # into the field, which takes the focus
        self.display.run("xdotool", "type", "--delay", "20", "abc")
        self.display.run("xdotool", "key", "BackSpace", "Delete", "ctrl+a", "BackSpace", "ctrl+v", "ctrl+x")
        self.program.settle()
        self.assertEqual(self.program.text(), PROMPT)

    def test_pointer_over_zones_field_and_window(self):
        zones = self.program.controls
        self.program.move(5, 5)
        arrow = self.display.cursor()
        self.assertNotEqual((arrow["xhot"], arrow["yhot"]), (6, 0))

        hand_at = [centre(zones["Label1"]), centre(zones["Label38"]), (268, 79)]
        for x, y in hand_at:
            self.program.move(x, y)
            hand = self.display.cursor()
            self.assertEqual((hand["width"], hand["height"], hand["xhot"], hand["yhot"]), (32, 32, 6, 0), (x, y))
            self.assertEqual((hand["black"], hand["white"], hand["transparent"]), (75, 158, 791), (x, y))

        for x, y in [(265, 79), centre(zones["Label39"]), (361, 333), (250, 250)]:
            self.program.move(x, y)
            self.assertEqual(self.display.cursor(), arrow, (x, y))

        self.program.move(*FIELD_POINT)
        text_cursor = self.display.cursor()
        self.assertNotEqual(text_cursor, arrow)
        self.assertNotEqual((text_cursor["xhot"], text_cursor["yhot"]), (6, 0))

    def test_screenshot_shows_the_prompt_in_blue_on_white(self):
        path = artifact("window.png")
        self.display.screenshot(path)
        # Blue ink on the field's white, also though it is read-only. The boxes of a missing
        # font would be blue too, so the saved screenshot is for looking at as well.
        ox, oy = self.program.origin
        x0, y0, x1, y1 = self.program.controls["Text1"]
        field = [p for row in self.display.pixels(path, ox + x0, oy + y0, x1 - x0 + 1, y1 - y0 + 1) for p in row]
        white = [p for p in field if p == WHITE]
        not_blue = [p for p in field if p != WHITE and not p[2] > max(p[0], p[1])]
        self.assertEqual(not_blue[:5], [], f"{len(not_blue)} pixels of the field are neither white nor blue")
        self.assertGreater(len(white), len(field) // 2, "the field's ground isn't white")
        self.assertGreater(sum(1 for r, g, b in field if b - max(r, g) > 100), 150, "too little blue ink")

    def test_keys_run_nothing_and_alt_f4_ends_the_program(self):
        self.program.pick(5)
        self.display.set_clipboard("pasted")

        def press(*keys):
            self.display.run("xdotool", "key", "--delay", "50", *keys)
            self.program.settle()
            self.assertIsNone(self.program.process.poll(), f"{keys} ended the program")
            self.assertEqual(self.program.text(), symbol_code(5), keys)

        # The window has the focus at start; a click in the field gives it the field.
        for focus in ("window", "field"):
            if focus == "field":
                self.program.click(*FIELD_POINT)
            for key in ("Tab", "Return", "space", "Escape"):
                with self.subTest(focus=focus, key=key):
                    press(key)
        # The field's context menu: Cut, Paste and Delete by their access keys.
        for access_key in ("t", "p", "d"):
            with self.subTest(menu_item=access_key):
                self.program.move(*FIELD_POINT)
                self.display.run("xdotool", "click", "3")
                wait_for(lambda: self.probe.ask("menu")["shown"], what="the field's context menu")
                press(access_key, "Escape")
                wait_for(lambda: not self.probe.ask("menu")["shown"], what="the context menu to close")
        self.assertEqual(self.display.clipboard(), "pasted")

        self.display.run("xdotool", "key", "alt+F4")
        self.assertEqual(self.program.process.wait(timeout=15), 0)

if __name__ == "__main__":
    unittest.main()
