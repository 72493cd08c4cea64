#!/bin/sh
# The yardstick for the exporter: ImageMagick making three comparable BMP files
# per button (a vertical gradient, a one-pixel frame, the caption centred), one
# convert run per picture, as a script without this program would.
#   imagemagick_recipe.sh DIR NAME CAPTION      one button: DIR/NAME1.bmp .. NAME3.bmp
#   imagemagick_recipe.sh --batch LIST DIR      one button per line of LIST (the caption is the name)
set -eu
CONVERT=/usr/bin/convert

button() {
    dir=$1 name=$2 caption=$3
    n=1
    for colours in "white-#FF8000 #000000" "white-#FFA040 #000080" "#FF8000-white #000000"; do
        gradient=${colours% *} frame=${colours#* }
        "$CONVERT" -size 63x31 "gradient:$gradient" -bordercolor "$frame" -border 1 \
            -font DejaVu-Sans -pointsize 8 -fill black -gravity center -annotate +0+0 "$caption" \
            -type TrueColor "BMP3:$dir/$name$n.bmp"
        n=$((n + 1))
    done
}

if [ "$1" = --batch ]; then
    while IFS= read -r line; do
        [ -n "$line" ] && button "$3" "$line" "$line"
    done < "$2"
else
    button "$1" "$2" "$3"
fi
