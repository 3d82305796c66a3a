#!/usr/bin/env bash
# Runs one libFuzzer target for a while: scripts/fuzz.sh <target> [seconds].
# New crashing inputs (crashes and sanitizer reports alike) are left in build/fuzz/;
# copy them into fuzz/corpus/<target>/
# once fixed, so that the tests replay them from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?target name, e.g. binlezer}
secs=${2:-60}
scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DAB_FUZZ=ON -DAB_TESTS=OFF -DAB_BENCH=OFF >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target "fuzz_$target"
mkdir -p "build/fuzz/corpus-$target"
cd build/fuzz
# A sanitizer report ends the run like a crash does (the build makes them
# unrecoverable as well), and libFuzzer keeps the input as crash-<hash> here.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
./bin/"fuzz_$target" -max_total_time="$secs" -max_len=65536 "corpus-$target" "../../fuzz/corpus/$target"
