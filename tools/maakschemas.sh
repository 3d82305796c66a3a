#!/usr/bin/env bash
# Draws the pictures of the two colour schemes shipped in data/Colour schemes
# ("Dark" and "High contrast"): their category and New/Delete button pictures,
# the dark pane's gradient and a set of eleven toolbar icons each.
# Run once by hand; the results are checked in. Needs ImageMagick; plain shapes only.
set -euo pipefail
cd "$(dirname "$0")/../data/Colour schemes"

# badge <file> <face> <rim> <sign colour> <plus|minus>: a 22 by 22 round badge.
badge() {
  local sign=(-draw 'line 6,10.5 15,10.5')
  [ "$5" = plus ] && sign+=(-draw 'line 10.5,6 10.5,15')
  convert -size 22x22 xc:none -fill "$2" -stroke "$3" -strokewidth 1.5 -draw 'circle 10.5,10.5 10.5,1' \
    -stroke "$4" -strokewidth 3 "${sign[@]}" "png:$1"
}

# knop <file> <top> <bottom> <rim> <sign...>: an 83 by 48 button face with a
# sign in its upper part; the program writes the caption from 31 pixels down.
knop() {
  local file=$1 top=$2 bottom=$3 rim=$4
  shift 4
  convert -size 83x48 xc:none \
    \( -size 83x48 gradient:"$top"-"$bottom" \) \
    \( -size 83x48 xc:black -fill white -draw 'roundrectangle 0,0 82,47 7,7' \) \
    -compose over -composite -fill none -stroke "$rim" -strokewidth 1 -draw 'roundrectangle 0,0 82,47 7,7' \
    "$@" "png:$file"
}

# iconen <prefix> <ink> <paper> <accent>: the eleven toolbar icons, 16 by 15,
# in the toolbar's order.
iconen() {
  local p=$1 ink=$2 paper=$3 accent=$4
  local base=(-size 16x15 xc:none -stroke "$ink" -strokewidth 1)
  convert "${base[@]}" -fill "$paper" -draw 'polygon 3,1 9,1 12,4 12,13 3,13' \
    -fill none -draw 'polyline 9,1 9,4 12,4' "png:$p icon new.png"
  convert "${base[@]}" -fill "$accent" -draw 'polygon 1,3 6,3 7,5 14,5 14,13 1,13' \
    -fill "$paper" -draw 'polygon 3,7 15,7 13,13 1,13' "png:$p icon open.png"
  convert "${base[@]}" -fill "$paper" -draw 'polygon 2,1 8,1 11,4 11,13 2,13' \
    -stroke "$accent" -strokewidth 2 -draw 'line 9,10 15,10' -draw 'line 12,7 12,13' "png:$p icon insert.png"
  convert "${base[@]}" -fill "$accent" -draw 'rectangle 1,1 14,13' \
    -fill "$paper" -draw 'rectangle 4,1 11,5' -draw 'rectangle 4,8 11,13' "png:$p icon save.png"
  convert "${base[@]}" -fill "$paper" -draw 'rectangle 2,1 13,13' \
    -stroke "$accent" -draw 'line 4,4 11,4' -draw 'line 4,7 11,7' -draw 'line 4,10 9,10' "png:$p icon properties.png"
  convert "${base[@]}" -fill "$paper" -draw 'rectangle 4,1 11,6' -fill "$accent" -draw 'rectangle 1,5 14,10' \
    -fill "$paper" -draw 'rectangle 4,9 11,13' "png:$p icon print.png"
  convert "${base[@]}" -fill none -stroke "$accent" -strokewidth 2 -draw 'arc 2,2 13,12 200,520' \
    -fill "$accent" -strokewidth 1 -draw 'polygon 9,0 14,3 9,6' "png:$p icon refresh.png"
  convert "${base[@]}" -fill "$accent" -draw 'polygon 1,1 14,1 9,7 9,13 6,13 6,7' "png:$p icon filter.png"
  convert "${base[@]}" -fill "$accent" -draw 'polygon 4,1 7,5 1,5' -draw 'polygon 11,13 14,9 8,9' \
    -draw 'line 4,5 4,13' -draw 'line 11,1 11,9' "png:$p icon sort.png"
  convert "${base[@]}" -fill "$paper" -draw 'rectangle 0,0 15,14' -fill "$accent" \
    -draw 'rectangle 2,8 4,13' -draw 'rectangle 6,4 8,13' -draw 'rectangle 10,6 12,13' "png:$p icon overview.png"
  convert "${base[@]}" -fill "$paper" -draw 'rectangle 1,1 14,13' -stroke "$accent" \
    -draw 'line 3,4 12,4' -draw 'line 6,7 12,7' -draw 'line 6,10 12,10' "png:$p icon grouped.png"
}

# Dark: light text on dark greys; the pane has a soft vertical gradient.
convert -size 8x480 gradient:'#36363d'-'#232327' "png:dark pane.png"
badge "dark plus.png" '#2f9e44' '#8fd694' white plus
badge "dark minus.png" '#c2410c' '#ff9e80' white minus
knop "dark new button.png" '#3b5b8c' '#1d2f4d' '#7fa7e0' \
  -stroke '#9fc0ef' -fill '#e8eef8' -draw 'polygon 33,4 45,4 50,9 50,27 33,27' \
  -fill '#2f9e44' -stroke '#8fd694' -draw 'circle 49,22 49,16' \
  -stroke white -strokewidth 2 -draw 'line 46,22 52,22' -draw 'line 49,19 49,25'
knop "dark delete button.png" '#4a4a52' '#26262b' '#8a8a96' \
  -stroke '#c8c8d0' -fill '#5a5a64' -draw 'polygon 34,9 49,9 47,27 36,27' \
  -draw 'rectangle 32,6 51,8' -draw 'rectangle 38,4 45,6' \
  -draw 'line 39,12 39,24' -draw 'line 41.5,12 41.5,24' -draw 'line 44,12 44,24'
iconen "dark" '#1b1f27' '#dfe3ea' '#2f7fc1'

# High contrast: white and yellow on black, bold outlines.
badge "high contrast plus.png" black '#00ff00' '#00ff00' plus
badge "high contrast minus.png" black '#ffff00' '#ffff00' minus
knop "high contrast new button.png" black black white \
  -stroke white -strokewidth 2 -fill black -draw 'polygon 33,4 45,4 50,9 50,27 33,27' \
  -stroke '#00ff00' -draw 'line 44,18 54,18' -draw 'line 49,13 49,23'
knop "high contrast delete button.png" black black white \
  -stroke white -strokewidth 2 -fill black -draw 'polygon 34,9 49,9 47,27 36,27' \
  -draw 'line 31,6 52,6' -draw 'line 39,12 39,24' -draw 'line 44,12 44,24'
iconen "high contrast" black '#ffffff' '#0000c0'
