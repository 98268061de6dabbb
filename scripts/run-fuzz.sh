#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 14 and runs each for a bounded time under
# AddressSanitizer and UndefinedBehaviorSanitizer, starting from its seed corpus. A crash, a leak
# or a sanitizer report fails the run.
#   scripts/run-fuzz.sh [BUILD_DIR] [SECONDS_PER_TARGET]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build-fuzz"}
seconds=${2:-60}
"$top/scripts/install-deps.sh"
CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFYRNEL_FUZZ=ON -DFYRNEL_TESTS=OFF -DFYRNEL_BENCH=OFF -DFYRNEL_HOST_VERSIONS=26
targets=(fuzz_asc fuzz_rdb)
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"
for target in "${targets[@]}"; do
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  cp -n "$top/fuzz/corpus/${target#fuzz_}/"* "$corpus/" 2>/dev/null || true
  echo "== $target: ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$build/$target-" "$corpus"
done
echo "fuzzing: no crash in ${#targets[@]} targets"
