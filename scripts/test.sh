#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test: unit tests,
# checks of the resources and end-to-end tests of the real exe under Wine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh"
"$here/build.sh"
"$here/prepare-wine.sh"
cd "$here/.."
ctest --preset native -j "$(nproc)"
