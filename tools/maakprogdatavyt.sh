#!/usr/bin/env bash
# Draws the entry pane's hidden picture data/progdata.vyt (run once by hand;
# the result is checked in). Needs ImageMagick. An open purse with coins
# flying out of it, 240 by 140 pixels, stored as a JPEG whose first four
# bytes are zero.
set -euo pipefail
cd "$(dirname "$0")/../data"
tmp=$(mktemp --suffix=.jpg)
convert -size 240x140 gradient:'#fff4d6'-'#f0b85a' \
  -fill '#7a4a24' -stroke '#4a2a10' -strokewidth 2 \
  -draw 'roundrectangle 70,70 170,128 14,14' \
  -fill '#9a6234' -draw 'polygon 70,78 120,98 170,78 160,62 80,62' \
  -fill '#e8c440' -stroke '#a07810' -strokewidth 2 \
  -draw 'circle 60,40 72,40' -draw 'circle 112,26 124,26' -draw 'circle 168,44 180,44' \
  -draw 'circle 200,18 210,18' -draw 'circle 30,18 39,18' \
  -stroke '#a07810' -strokewidth 1 \
  -draw 'line 56,40 64,40' -draw 'line 108,26 116,26' -draw 'line 164,44 172,44' \
  -quality 90 "$tmp"
cp "$tmp" progdata.vyt
rm -f "$tmp"
printf '\0\0\0\0' | dd of=progdata.vyt bs=1 count=4 conv=notrunc status=none
