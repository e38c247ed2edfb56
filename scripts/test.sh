#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (window tests under a virtual X server).
# BUILD_DIR and CMAKE_ARGS choose another build, e.g. the sanitizer one CI runs too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRIB_WERROR=ON ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout 600
