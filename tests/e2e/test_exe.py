"""The built program file: a 32-bit Windows GUI exe that imports Windows system DLLs only."""

import re
import subprocess
import unittest

from support.files import PICKER_EXE

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "ole32.dll"}


class ExeTest(unittest.TestCase):
    def test_pe32_gui_program(self):
        kind = subprocess.run(["file", "-b", PICKER_EXE], capture_output=True, text=True, check=True).stdout
        self.assertTrue(kind.startswith("PE32 executable (GUI) Intel 80386"), kind)

    def test_imports_only_system_dlls(self):
        dump = subprocess.run(["i686-w64-mingw32-objdump", "-p", PICKER_EXE], capture_output=True, text=True,
                              check=True).stdout
        imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
        self.assertTrue(imports, "no import table found")
        self.assertLessEqual(imports, SYSTEM_DLLS)


if __name__ == "__main__":
    unittest.main()
