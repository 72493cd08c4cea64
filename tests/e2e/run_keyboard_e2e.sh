#!/usr/bin/env bash
# The real program driven by keys alone (xdotool, no pointer): a glass button
# is designed and saved from the folder list and again from the name field,
# Three States opens from its menu, a design is saved through Ctrl+S, and
# Ctrl+Q with Enter ends the program.
set -u
BIN="$1"
EXPORTER="$2"
. "$(dirname "$0")/harness.sh"
e2e_start vbm-keys
start_pulse || { echo "FAIL: the PulseAudio test server did not start"; exit 1; }
export HOME="$WORK" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"

TITLE="Vantro Tool :: Vantro Button Maker :: Created by Korvel"
e2e_app "$BIN"
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
shows() { [ -n "$(visible "$1")" ]; }
gone() { [ -z "$(visible "$1")" ]; }
keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
saved() { for n in 1 2 3; do [ -s "$APPDIR/$1$n.bmp" ] || return 1; done; }
app_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }
# Keys go to the window holding the focus: a window that shows may get it a moment later.
focused() { local f; f=$(xdotool getwindowfocus 2>/dev/null) && [ -n "$f" ] && [ "$f" = "$(visible "$1")" ]; }
# The exit question: a window without a name holding the focus.
question_focused() {
  local f; f=$(xdotool getwindowfocus 2>/dev/null) || return 1
  [ -n "$f" ] && [ -z "$(xdotool getwindowname "$f" 2>/dev/null)" ] \
    && xdotool search --onlyvisible --name "" 2>/dev/null | grep -qx "$f"
}

# Without a window manager nothing gives a window the focus when another closes: as a click on its frame would.
focus_main() { xdotool windowfocus --sync "$(visible "^$TITLE\$")" 2>/dev/null; sleep 0.3; }
shot() { [ -n "${VBM_KEYS_SHOTS:-}" ] && import -window root "$VBM_KEYS_SHOTS/$1.png"; return 0; }

( cd "$APPDIR" && exec ./vantro-button-maker >"$WORK/app.log" 2>&1 ) &
APP_PID=$!
wait_for 30 shows "^$TITLE\$" || { fail "the main window did not appear"; cat "$WORK/app.log"; exit 1; }
focus_main

# The glass page; its first control is the "Clear" link: Space empties the
# caption, Tab moves to the caption field, "Glass" is typed.
keys ctrl+Tab ctrl+Tab Tab space Tab
xdotool type --delay 60 "Glass"
sleep 0.3
shot 1-glass-caption
# Enter goes to the page's default button, "Save as BMP"; in the save dialog
# the folder list has the focus, and Enter there saves BTN1..3.bmp.
keys Return
wait_for 10 shows "^Save as...\$" && pass "Enter opens the save dialog" || fail "Enter did not open the save dialog"
wait_for 10 focused "^Save as...\$" || fail "the save dialog did not get the focus"
keys Return
wait_for 10 gone "^Save as...\$" && wait_for 10 saved BTN && pass "Enter in the folder list saves BTN1..3.bmp" \
  || fail "Enter in the folder list did not save ($(ls "$APPDIR"))"
# Again, with a name typed in "File name:": four Tabs from the folder list.
keys Return
wait_for 10 shows "^Save as...\$" && wait_for 10 focused "^Save as...\$" || fail "the save dialog did not open again"
keys Tab Tab Tab Tab ctrl+a
xdotool type --delay 60 "glass"
shot 2-save-dialog-name
keys Return
wait_for 10 gone "^Save as...\$" && wait_for 10 saved glass && pass "Enter in the name field saves glass1..3.bmp" \
  || fail "Enter in the name field did not save ($(ls "$APPDIR"))"
size=$(identify -format '%m %wx%h' "$APPDIR/glass1.bmp" 2>/dev/null)
[ "$size" = "BMP3 65x33" ] && pass "glass1.bmp is a 65x33 BMP" || fail "glass1.bmp: '$size'"
for n in 1 2 3; do
  cmp -s "$APPDIR/BTN$n.bmp" "$APPDIR/glass$n.bmp" || fail "the two saves of picture $n differ"
done

# View > Three States by its access letters.
focus_main
keys alt+v t
wait_for 10 shows "^Three States\$" && shot 3-three-states && pass "Alt+V, T shows Three States" || fail "Alt+V, T did not show Three States"
focus_main

# Ctrl+S: the file dialog takes a full path in its name field.
keys ctrl+s
if wait_for 10 shows "^Save As\$" && wait_for 10 focused "^Save As\$"; then
  xdotool type --delay 30 "$APPDIR/keys.vbmdesign"
  keys Return
  wait_for 10 test -s "$APPDIR/keys.vbmdesign" && grep -q "Glass" "$APPDIR/keys.vbmdesign" \
    && pass "Ctrl+S saves a design with the caption typed" || fail "Ctrl+S saved no design with 'Glass'"
  # The exporter makes the same three pictures from that design as the window saved.
  mkdir "$WORK/ref"
  "$EXPORTER" --design "$APPDIR/keys.vbmdesign" --out "$WORK/ref" --name ref >"$WORK/export.log" 2>&1
  same=yes
  for n in 1 2 3; do cmp -s "$APPDIR/BTN$n.bmp" "$WORK/ref/ref$n.bmp" || same=no; done
  [ $same = yes ] && pass "the exporter draws the keyboard-made design as the window saved it" \
    || fail "the exporter's pictures of the design differ: $(cat "$WORK/export.log")"
else fail "Ctrl+S showed no file dialog"; fi

# Ctrl+Q asks first; Enter (Yes) ends the program with 0.
focus_main
keys ctrl+q
wait_for 10 question_focused || fail "Ctrl+Q showed no question holding the focus"
keys Return
if wait_for 15 app_gone; then
  wait "$APP_PID"; code=$?
  [ "$code" = 0 ] && pass "Ctrl+Q, Enter ends the program with 0" || fail "exit code $code"
else fail "Ctrl+Q, Enter did not end the program"; fi
APP_PID=
echo "keyboard e2e: $fails failure(s)"
[ "$fails" -eq 0 ]
