#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them (all, or those named).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-release.sh
cd build/release/bin
for b in ${@:-$(ls | grep '_bench$')}; do
  echo "== $b"
  ./"$b" --benchmark_counters_tabular=true
done
