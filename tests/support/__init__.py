"""What the end-to-end tests and the bench share to run the picker under Wine in a private
Xvfb: the Wine settings, the display, the Windows probe, the clipboard, a stand-in
xdg-open, waiting, and what the program is expected to show. Found through PYTHONPATH."""
