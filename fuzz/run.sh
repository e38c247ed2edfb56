#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs the reply decoder's for SECONDS (default 180).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-180}"
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DGRIB_FUZZ=ON \
  -DGRIB_TESTS=OFF -DGRIB_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target score_reply_fuzz -j"$(nproc)"
corpus="$build/corpus/score_reply"
mkdir -p "$corpus"
cd "$build"
./fuzz/score_reply_fuzz "$corpus" "$root/fuzz/corpus/score_reply" -max_total_time="$seconds" \
  -max_len=4096 -print_final_stats=1
