#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the program and opens its window under Wine.
# With no X display it opens a virtual one and saves a screenshot instead of showing it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh"
"$here/build.sh"
"$here/prepare-wine.sh"
source "$here/wine-env.sh"
exe="$project_root/build/windows/src/picker/win32/picker.exe"
if [ -n "${DISPLAY:-}" ]; then
    exec wine "$exe"
fi
shot="$project_root/build/window.png"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c \
    "wine '$exe' & sleep 6; import -window root '$shot'; wineserver -k"
echo "No display here: the window was opened in a virtual one; its screenshot is $shot"
