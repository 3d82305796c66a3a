#!/usr/bin/env bash
# Takes the help document's screenshots from the real program under Xvfb and
# stores them, made small, in data/help/. Needs xvfb-run and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build/screenshots
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAB_TESTS=OFF -DAB_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j8 --target schermfotos
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/bin/schermfotos" "$tmp"
mkdir -p data/help
for f in "$tmp"/*.png; do
  # Fewer colours keep the pictures small; screenshots have few of them anyway.
  convert "$f" -strip -colors 128 PNG8:"data/help/$(basename "$f")"
done
ls -l data/help
