#!/usr/bin/env bash
# Installs what is needed, builds everything into build/ and runs every test. Exits non-zero when
# the build or any test fails. Window tests run offscreen, without a display.
# KSIEGA_BUILD_DIR chooses another build folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KSIEGA_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
