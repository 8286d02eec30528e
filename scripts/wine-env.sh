# Sourced by the scripts: the Wine prefix and settings the program runs under here.
project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="$project_root/build/wineprefix"
export WINEDEBUG=-all
# No network here and no one to answer: never offer to install Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
# A 32-bit program under Debian's WoW64 Wine.
export WINEARCH=win64
