#!/usr/bin/env bash
# Makes the README's picture of a button for high-density screens: the glass
# "Play" button's normal state as the exporter writes it with --scale both,
# its 1x picture enlarged to the 2x size pixel by pixel (what a browser shows
# at scale 2 without a 2x file) beside the 2x picture, each with its label.
#
#   scripts/readme-scale-picture.sh BUILD/bin/vantro-export [OUT.png]
#
# OUT.png (default docs/scale2-glass-1x-2x.png) is replaced in one step, so a
# reader never sees half a picture; a symlink there is replaced, not followed.
set -euo pipefail
EXPORTER=$1
OUT=${2:-"$(dirname "$0")/../docs/scale2-glass-1x-2x.png"}
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf  # fonts-dejavu-core, from the set-up
for tool in convert montage; do
  command -v $tool >/dev/null || { echo "$tool is missing: scripts/setup.sh installs imagemagick" >&2; exit 1; }
done
[ -f "$FONT" ] || { echo "$FONT is missing: scripts/setup.sh installs fonts-dejavu-core" >&2; exit 1; }

WORK=$(mktemp -d /tmp/vbm-readme-scale.XXXXXX)
TMP=""
trap 'rm -rf "$WORK" ${TMP:+"$TMP"}' EXIT
"$EXPORTER" --look Glass --caption Play --out "$WORK" --name play --format png --scale both
# -scale repeats pixels (no smoothing), as an enlarged 1x picture looks.
convert "$WORK/play1.png" -scale 200% "$WORK/enlarged.png"

# Dates left out, so the same pixels give the same file, and colour tags, so
# that a browser shows the pixels as they are, like the exported PNGs.
TMP=$(mktemp "$(dirname "$OUT")/.scale-picture.XXXXXX")
montage -font "$FONT" -pointsize 13 -background white \
  -label "1×, enlarged" "$WORK/enlarged.png" -label "2×" "$WORK/play1@2x.png" \
  -tile 2x1 -geometry +20+10 -strip -define png:exclude-chunks=gAMA,cHRM,bKGD "png24:$TMP"
chmod 644 "$TMP"
mv -f "$TMP" "$OUT"
TMP=""
echo "$OUT"
