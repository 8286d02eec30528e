#!/usr/bin/env bash
# Builds the picker, the probe and the bare programs (Windows preset), then runs the bench
# in its own Wine prefix: BENCH_WINEPREFIX, by default build/bench-wineprefix, a copy of the
# tests' prepared prefix. The tests kill their prefix's wineserver, so the bench never runs
# in it. Options go to bench.py: --starts, --clicks, --soak, --only startup|clicks|soak.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
windows=build/windows
tests_prefix=$WINEPREFIX
prefix=${BENCH_WINEPREFIX:-$PWD/build/bench-wineprefix}
if [ "$(realpath -m "$prefix")" = "$(realpath -m "$tests_prefix")" ]; then
    echo "bench: $prefix is the tests' Wine prefix; give the bench its own" >&2
    exit 1
fi

cmake --preset windows >/dev/null
cmake --build --preset windows >/dev/null
if [ ! -f "$windows/bench/bare_window.exe" ]; then
    echo "bench: the build has no bench/ programs (add_subdirectory(bench) in CMakeLists.txt)" >&2
    exit 1
fi
if [ ! -f "$prefix/.prepared" ]; then
    [ -f "$tests_prefix/.prepared" ] || bash scripts/prepare-wine.sh
    rm -rf "$prefix"
    cp -a "$tests_prefix" "$prefix"
fi

# The helpers the bench shares with the end-to-end tests; no __pycache__ in the source tree.
export PYTHONPATH=$PWD/tests PYTHONDONTWRITEBYTECODE=1
exec python3 bench/bench.py --prefix "$prefix" \
    --picker "$windows/src/picker/win32/picker.exe" \
    --bare-window "$windows/bench/bare_window.exe" \
    --bare-edit "$windows/bench/bare_edit.exe" \
    --probe "$windows/tests/e2e/probe/probe.exe" \
    --resources resources "$@"
