#!/usr/bin/env bash
# Draws the new-list wizard's picture data/zalvor.jpg (run once by hand; the
# result is checked in). Needs ImageMagick. Plain shapes only: an open book
# with ruled pages on a soft blue gradient, 136 by 176 pixels.
set -euo pipefail
cd "$(dirname "$0")/../data"
convert -size 136x176 gradient:'#dbe7f6'-'#3c5f94' \
  -fill '#f8f6ef' -stroke '#2b4470' -strokewidth 2 \
  -draw 'polygon 18,60 66,52 66,132 18,140' \
  -draw 'polygon 70,52 118,60 118,140 70,132' \
  -stroke '#9fb3cf' -strokewidth 1 \
  -draw 'line 24,74 60,68' -draw 'line 24,86 60,80' -draw 'line 24,98 60,92' -draw 'line 24,110 60,104' \
  -draw 'line 76,68 112,74' -draw 'line 76,80 112,86' -draw 'line 76,92 112,98' -draw 'line 76,104 112,110' \
  -stroke '#2f9e44' -strokewidth 3 -draw 'line 88,122 112,122' -draw 'line 100,114 100,130' \
  -quality 90 zalvor.jpg
