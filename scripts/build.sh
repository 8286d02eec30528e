#!/usr/bin/env bash
# Builds the program (32-bit Windows, cross-compiled) and the native tests and tools.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset windows >/dev/null
cmake --build --preset windows
cmake --preset native >/dev/null
cmake --build --preset native
