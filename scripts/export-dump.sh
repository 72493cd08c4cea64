#!/usr/bin/env bash
# Writes every picture of a table of settings with one vantro-export into
# OUT, one folder a case: two builds' dumps compared with `diff -r` show any
# exported byte a change of the code moved.
#   export-dump.sh EXPORTER OUT
set -u
EXPORTER=$1 OUT=$2
mkdir -p "$OUT"
GLYPH="$OUT/glyph.bmp"
# A 16 x 16 glyph made here: a diagonal in three colours on the key colour.
python3 - "$GLYPH" <<'PY'
import struct, sys
w = h = 16
rows = []
for y in range(h):
    row = b''
    for x in range(w):
        c = (0, 0, 255) if x == y else (0, 160, 0) if x + y == 15 else (255, 0, 255) if (x // 4 + y // 4) % 2 else (40, 40, 40)
        row += bytes(c)
    rows.append(row)
pixels = b''.join(reversed(rows))
header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
open(sys.argv[1], 'wb').write(header + info + pixels)
PY
cases=(
  "windows-start|--look Windows"
  "windows-styles|--look Windows --gradient-style Elliptic --text-style Inset --heavy --justify Left --frame 3 --width 120 --height 50"
  "windows-rect|--look Windows --gradient-style Rectangle --begin-color clRed --end-color \$00FF8800 --no-swap --caption &Play"
  "windows-preset|--look Windows --gradient-preset GoldCoast --font Times New Roman:14:bold:italic"
  "windows-small|--look Windows --width 10 --height 10 --frame 9"
  "xp-start|--look XP"
  "xp-glyph|--look XP --glyph $GLYPH --caption Long caption that wraps --width 80 --height 60"
  "xp-nowrap|--look XP --no-wordwrap --caption Long caption that does not wrap --font-color clMaroon --font Courier:12:underline"
  "glass-start|--look Glass"
  "glass-schemes|--look Glass --scheme Rose --no-gradient --width 140 --height 40"
  "glass-colours|--look Glass --scheme Custom --color up.face=clYellow --color over.border=clRed --color up.focus=clLime --text-color down=clBlue"
  "glass-glyph|--look Glass --scheme NeoSun --glyph $GLYPH --opaque-glyph --caption &Go"
  "office-start|--look Office"
  "office-glyph|--look Office --glyph $GLYPH --width 100 --height 40 --font Verdana:13:bold"
  "check-start|--look CheckBox"
  "check-styled|--look CheckBox --background clAqua --caption Check &me --font Tahoma:15:italic"
  "radio-start|--look RadioButton"
  "radio-styled|--look RadioButton --background \$0080FF80 --caption Pick one"
)
fails=0
for c in "${cases[@]}"; do
  name=${c%%|*}
  opts=${c#*|}
  for variant in "bmp-1|--format bmp" "png-both|--format png --scale both" "strip|--format png --strip --scale both" "disabled|--disabled"; do
    vname=${variant%%|*}
    vopts=${variant#*|}
    dir="$OUT/$name/$vname"
    mkdir -p "$dir"
    # Options hold spaces only in captions and font names: split on " --".
    args=()
    rest=" $opts $vopts"
    while [ -n "$rest" ]; do
      rest=${rest# --}
      one=${rest%% --*}
      [ "$one" = "$rest" ] && rest="" || rest=" --${rest#* --}"
      key=${one%% *}
      if [ "$key" = "$one" ]; then args+=("--$key"); else args+=("--$key" "${one#* }"); fi
    done
    "$EXPORTER" "${args[@]}" --out "$dir" --name B >"$dir/log.txt" 2>&1 || { echo "$name/$vname: exit $?"; fails=$((fails + 1)); }
  done
done
echo "$(find "$OUT" -name 'B*' -type f | wc -l) files written, $fails failed runs"
