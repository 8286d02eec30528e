#!/usr/bin/env bash
# Makes the Wine prefix under build/ on the first run; later runs reuse it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"

if [ -f "$WINEPREFIX/.prepared" ]; then exit 0; fi
echo "Preparing the Wine prefix in $WINEPREFIX (first run only, about half a minute)..."
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
# wineboot needs a display for nothing it shows here; a private Xvfb keeps it headless.
xvfb-run -a wineboot -i >/dev/null 2>&1
# Verdana isn't free and Debian has no CJK Verdana: the code field draws with WenQuanYi.
xvfb-run -a wine regedit /S "$here/wine-fonts.reg" >/dev/null 2>&1
wineserver -w
touch "$WINEPREFIX/.prepared"
echo "Wine prefix ready."
