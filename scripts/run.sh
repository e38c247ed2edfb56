#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIB_TESTS=OFF -DGRIB_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target gribbleton
exec ./build/app/gribbleton "$@"
