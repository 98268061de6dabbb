#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while over its seed corpus.
#   scripts/run-fuzz.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build=${1:-"$top/build-fuzz"}
CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFYRNEL_FUZZ=ON -DFYRNEL_TESTS=OFF -DFYRNEL_BENCH=OFF -DFYRNEL_HOST_VERSIONS=26
cmake --build "$build" --target fuzzers --parallel "$(nproc)"
cd "$build"
ctest --output-on-failure -R '^fuzz\.' --timeout 300
