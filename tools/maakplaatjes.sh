#!/usr/bin/env bash
# Draws the pictures shipped in data/ (run once by hand; the results are checked in).
# Needs ImageMagick. Every picture is drawn here from plain shapes.
set -euo pipefail
cd "$(dirname "$0")/../data"
mkdir -p "Colour schemes"
BG='#efefef' # the button face the pictures stand on; it becomes transparent

# Pane button arrows, 25 by 25 on white (white is the button's mask colour).
convert -size 25x25 xc:white -fill '#3c4f6e' -stroke '#3c4f6e' -strokewidth 1 \
  -draw 'polygon 9,6 17,12 9,18' right.gif
convert -size 25x25 xc:white -fill '#3c4f6e' -stroke '#3c4f6e' -strokewidth 1 \
  -draw 'polygon 16,6 8,12 16,18' left.gif
# Column order arrows, 20 by 20.
convert -size 20x20 xc:white -fill '#3c4f6e' -stroke '#3c4f6e' -draw 'polygon 10,5 16,13 4,13' \
  -transparent white up.gif
convert -size 20x20 xc:white -fill '#3c4f6e' -stroke '#3c4f6e' -draw 'polygon 10,15 16,7 4,7' \
  -transparent white down.gif

# The built-in scheme's category pictures: a plus and a minus in a round badge.
convert -size 22x22 xc:"$BG" -fill '#2f9e44' -stroke '#1f7a32' -draw 'circle 10.5,10.5 10.5,1' \
  -stroke white -strokewidth 3 -draw 'line 6,10.5 15,10.5' -draw 'line 10.5,6 10.5,15' \
  -transparent "$BG" "Colour schemes/plus normal.gif"
convert -size 22x22 xc:"$BG" -fill '#d9480f' -stroke '#a8380b' -draw 'circle 10.5,10.5 10.5,1' \
  -stroke white -strokewidth 3 -draw 'line 6,10.5 15,10.5' \
  -transparent "$BG" "Colour schemes/min normal.gif"

# The New and Delete buttons' pictures, 83 by 48: a sign in the upper part;
# the program writes the caption on the lower part (from 31 pixels down).
convert -size 83x48 xc:"$BG" \
  \( -size 83x48 gradient:'#6a9be0'-'#1f4f9a' \) \
  \( -size 83x48 xc:black -fill white -draw 'roundrectangle 0,0 82,47 7,7' \) \
  -compose over -composite -fill none -stroke '#163a73' -draw 'roundrectangle 0,0 82,47 7,7' \
  -stroke '#163a73' -fill white -draw 'polygon 33,4 45,4 50,9 50,27 33,27' \
  -fill '#2f9e44' -stroke '#1f7a32' -draw 'circle 49,22 49,16' \
  -stroke white -strokewidth 2 -draw 'line 46,22 52,22' -draw 'line 49,19 49,25' \
  "Colour schemes/button_normal.gif"
convert -size 83x48 xc:"$BG" \
  \( -size 83x48 gradient:'#f8f9fa'-'#aab1ba' \) \
  \( -size 83x48 xc:black -fill white -draw 'roundrectangle 0,0 82,47 7,7' \) \
  -compose over -composite -fill none -stroke '#6c757d' -draw 'roundrectangle 0,0 82,47 7,7' \
  -stroke '#495057' -fill '#dee2e6' -draw 'polygon 34,9 49,9 47,27 36,27' \
  -draw 'rectangle 32,6 51,8' -draw 'rectangle 38,4 45,6' \
  -draw 'line 39,12 39,24' -draw 'line 41.5,12 41.5,24' -draw 'line 44,12 44,24' \
  "Colour schemes/trash bin normal.gif"

# The intro screen's background (586 by 273, the screen's client area): a green
# field with a stack of coins in the free upper right corner. Stored as a PNG
# under its own name.
convert -size 586x273 gradient:'#0b7a2e'-'#04461a' \
  -fill '#d9a520' -stroke '#9c7412' -strokewidth 2 -draw 'ellipse 510,58 36,12 0,360' \
  -draw 'ellipse 510,47 36,12 0,360' -draw 'ellipse 510,36 36,12 0,360' \
  -draw 'ellipse 555,66 22,8 0,360' -draw 'ellipse 555,58 22,8 0,360' \
  png:ighad.dat

# The printouts' banner (794 by 82, the width of an A4 page at 96 per inch):
# a dark green band with a gold line at the top, a pale wash behind the title
# (printed at 21 points, green on black) and a stack of coins at the right.
# The subtitle at 69 points (92 pixels) stands below it.
convert -size 794x82 gradient:'#d8eedd'-'#ffffff' \
  -fill '#0b7a2e' -stroke none -draw 'rectangle 0,0 793,7' \
  -fill '#d9a520' -draw 'rectangle 0,8 793,9' \
  -fill '#d9a520' -stroke '#9c7412' -strokewidth 2 \
  -draw 'ellipse 730,62 30,9 0,360' -draw 'ellipse 730,53 30,9 0,360' \
  -draw 'ellipse 730,44 30,9 0,360' -draw 'ellipse 730,35 30,9 0,360' \
  -draw 'ellipse 772,64 17,6 0,360' -draw 'ellipse 772,57 17,6 0,360' \
  -fill none -stroke '#0b7a2e' -strokewidth 1 -draw 'line 0,81 793,81' \
  afdruk.gif

# The two hidden pictures: JPEG files whose first four bytes are stored as zeros.
convert -size 320x200 gradient:'#1f4f9a'-'#6a9be0' -fill '#d9a520' -stroke '#9c7412' -strokewidth 3 \
  -draw 'ellipse 160,120 70,24 0,360' -draw 'ellipse 160,100 70,24 0,360' -draw 'ellipse 160,80 70,24 0,360' \
  jpg:progdata.dat
convert -size 320x200 gradient:'#0b7a2e'-'#5cb85c' -fill white -stroke '#04461a' -strokewidth 3 \
  -draw 'roundrectangle 90,40 230,160 10,10' -draw 'line 110,75 210,75' -draw 'line 110,100 210,100' \
  -draw 'line 110,125 180,125' jpg:progdata.vyt
for f in progdata.dat progdata.vyt; do
  printf '\0\0\0\0' | dd of="$f" bs=1 seek=0 count=4 conv=notrunc status=none
done
