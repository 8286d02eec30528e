"""The X CLIPBOARD selection, read and set with xclip, as a native program sees it."""

import subprocess


def read(env):
    """The selection as text, or None when nobody owns it."""
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-target", "UTF8_STRING"], env=env,
                            capture_output=True, timeout=10)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def write(env, text):
    # xclip stays behind as the selection's owner until someone else takes it.
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text.encode("utf-8"), env=env,
                   check=True, timeout=10)
