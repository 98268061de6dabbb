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
  -DFYRNEL_FUZZ=ON -DFYRNEL_FUZZ_SECONDS="$seconds" -DFYRNEL_TESTS=OFF -DFYRNEL_BENCH=OFF \
  -DFYRNEL_HOST_VERSIONS=26
cmake --build "$build" --target fuzzers --parallel "$(nproc)"
cd "$build"
# Each target runs on one core: as many at once as there are cores.
ctest --output-on-failure -R '^fuzz\.' --timeout $((seconds + 120)) --parallel "$(nproc)"
