#!/usr/bin/env bash
# Sets up and builds the optimised program and benchmarks into build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DAB_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" "$@"
