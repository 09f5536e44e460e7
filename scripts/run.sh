#!/usr/bin/env bash
# Installs what is needed, builds Kalvox-Księga into build/ and starts the desktop program in the
# user's data folder ~/.local/share/kalvox-ksiega, which becomes its program folder.
# KSIEGA_BUILD_DIR chooses another build folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KSIEGA_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target ksiega ksiega-cli -j"$(nproc)"

data="$HOME/.local/share/kalvox-ksiega"
mkdir -p "$data"
cd "$data"
exec "$build/app/ksiega" "$@"
