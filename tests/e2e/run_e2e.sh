#!/usr/bin/env bash
# Runs the real program under its own X server and sound server, as a user
# would: start, the window appears, the music file is beside the program,
# Help > About shows the about window with the music playing and "OK" closes
# it and silences the output, closing asks first, No keeps it, Yes ends it and
# the music file is gone; without a sound server the device message ends it.
# A stream is open on the sound server only while the about window shows, and
# each of 20 showings in a row is heard.
set -u
BIN="$1"
# Our own display and sound server; both stopped by PID at the end.
. "$(dirname "$0")/harness.sh"
e2e_start vbm-e2e
LOG="$WORK/e2e.log"

TITLE="Vantro Tool :: Vantro Button Maker :: Created by Korvel"
e2e_app "$BIN"

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
main_window() { visible "^$TITLE\$" | while read -r w; do
  g=$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}'); [ "${g%x*}" -ge 400 ] && echo "$w"; done | head -1; }
window_count() { visible "" | wc -l; }
has_main_window() { [ -n "$(main_window)" ]; }
more_windows_than() { [ "$(window_count)" -gt "$1" ]; }
app_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }
start_app() {
  ( cd "$APPDIR" && exec ./vantro-button-maker >"$LOG" 2>&1 ) &
  APP_PID=$!
}
# The popup menu that is open: the small window, with its height ("ID HEIGHT").
menu_popup() { visible "" | while read -r p; do g=$(xdotool getwindowgeometry "$p" | awk '/Geometry/ {print $2}');
  [ "${g#*x}" -le 300 ] && [ "${g#*x}" -ge 10 ] && [ "${g%x*}" -le 300 ] && echo "$p ${g#*x}"; done | tail -1; }
has_menu_popup() { [ -n "$(menu_popup)" ]; }
hidden() { ! visible "" | grep -qx "$1"; }
ask_exit() {  # File > Exit through the menu, as a user does
  local w; w=$(main_window)
  xdotool mousemove --window "$w" 17 8 click 1
  # "Exit" is the popup's last item, clicked once the popup shows.
  wait_for 10 has_menu_popup || { fail "the File menu did not open"; return 1; }
  local popup; popup=$(menu_popup)
  xdotool mousemove --window "${popup% *}" 20 $((${popup#* } - 10)) click 1
  # Gone before anything counts the windows: the popup is no question.
  wait_for 10 hidden "${popup% *}"
}
answer() {  # answer KEY: to the newest visible window, the message box
  local box; box=$(visible "" | tail -1)
  xdotool windowfocus "$box" 2>/dev/null
  xdotool key "$1"
}
app_alive() { kill -0 "$APP_PID" 2>/dev/null; }
ABOUT_TITLE=" About - Vantro Button Maker"
about_window() { visible "^$ABOUT_TITLE\$" | head -1; }
has_about_window() { [ -n "$(about_window)" ]; }
no_about_window() { [ -z "$(about_window)" ]; }
open_about() {  # Help > About from the keyboard: Alt opens the menu bar, Help is third
  local w; w=$(main_window)
  xdotool windowfocus --sync "$w" 2>/dev/null
  xdotool key --window "$w" alt
  sleep 0.3
  xdotool key Right Right Down Return
}
press_about_ok() {  # the "OK" button, 98 x 27 at 288,158
  xdotool mousemove --window "$(about_window)" 337 171 click 1
}
sink_inputs() { pactl list short sink-inputs 2>/dev/null | wc -l; }
has_sink_input() { [ "$(sink_inputs)" -gt 0 ]; }
no_sink_input() { [ "$(sink_inputs)" -eq 0 ]; }
# Bytes that are not zero in a second of what the null sink plays: 0 is silence.
sound_bytes() {
  timeout 1 parec -d nullsink.monitor --raw --format=s16le --channels=2 --rate=44100 2>/dev/null \
    | tr -d '\000' | wc -c
}
sounding() { [ "$(sound_bytes)" -gt 1000 ]; }
exit_code() { wait "$APP_PID"; echo $?; }

# 1. A normal run with sound: window, music file, No keeps it, Yes ends it.
start_pulse || fail "the PulseAudio test server did not start"
T0=$(date +%s%N)
start_app
if wait_for 30 has_main_window; then
  T1=$(date +%s%N)
  pass "the main window \"$TITLE\" appears"
  echo "MEASURE start-to-window-ms $(((T1 - T0) / 1000000))"
  echo "MEASURE rss-kb $(awk '/VmRSS/ {print $2}' /proc/$APP_PID/status)"
else
  fail "the main window did not appear"; cat "$LOG"
fi
# The icon's pictures are decoded beside the start-up: the window still carries them all.
icon_sizes() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -o "Icon ([0-9]* x [0-9]*)" | tr -d ' ' | tr '\n' ' '; }
sizes=$(icon_sizes "$(main_window)")
[ "$sizes" = "Icon(16x16) Icon(24x24) Icon(32x32) Icon(48x48) Icon(64x64) Icon(128x128) " ] \
  && pass "the main window carries the program's icon" || fail "the main window's icon sizes: '$sizes'"
if head -c 17 "$APPDIR/music.xm" 2>/dev/null | grep -q "^Extended Module: $"; then
  pass "music.xm is beside the program and is an XM module"
else fail "music.xm missing or not an XM module"; fi

# Start-up checks the device but opens no stream: nothing plays until the
# about window shows. The window is up, so start-up is over; the sound server
# is given time to list a stream that was opened.
sleep 2
[ "$(sound_bytes)" -eq 0 ] && pass "silence before the about window" || fail "sound before the about window"
no_sink_input && pass "no sink input before the about window" \
  || fail "a stream is open before the about window (sink inputs: $(sink_inputs))"

# Help > About, 20 times in a row: each showing plays the music until "OK",
# and its stream ends with the window.
for showing in $(seq 20); do
  app_alive || { fail "the program ended before About ($showing)"; cat "$LOG"; break; }
  open_about
  if wait_for 10 has_about_window; then
    g=$(xdotool getwindowgeometry "$(about_window)" | awk '/Geometry/ {print $2}')
    [ "$g" = "390x195" ] && pass "About ($showing) shows \"$ABOUT_TITLE\" at 390x195" \
      || fail "the about window is $g, not 390x195"
  else fail "Help > About did not show the about window ($showing)"; continue; fi
  if wait_for 10 has_sink_input && wait_for 10 sounding; then
    pass "About ($showing): a sink input plays the music on the sound server"
  else fail "About ($showing): no music on the sound server (sink inputs: $(sink_inputs))"; fi
  press_about_ok
  wait_for 10 no_about_window && pass "\"OK\" closes the about window ($showing)" \
    || fail "\"OK\" did not close the about window ($showing)"
  wait_for 10 no_sink_input && pass "no sink input after \"OK\" ($showing)" \
    || fail "a sink input is left after \"OK\" ($showing)"
done
app_alive && [ -n "$(main_window)" ] && pass "the main window stays after About" || fail "the main window is gone after About"

before=$(window_count)
ask_exit
if wait_for 10 more_windows_than "$before"; then pass "closing asks first"; else fail "no question on closing"; fi
answer Escape
# The question is gone, then the program and its window are checked.
windows_are() { [ "$(window_count)" -eq "$1" ]; }
wait_for 10 windows_are "$before"
if app_alive && [ -n "$(main_window)" ] && [ "$(window_count)" -eq "$before" ]; then
  pass "No keeps the program running"
else fail "No did not keep the program"; fi
ask_exit
wait_for 10 more_windows_than "$before"
answer Return
if wait_for 15 app_gone; then
  code=$(exit_code)
  [ "$code" = 0 ] && pass "Yes ends the program with exit code 0" || fail "exit code $code after Yes"
else fail "Yes did not end the program"; kill "$APP_PID"; fi
[ -e "$APPDIR/music.xm" ] && fail "music.xm left behind after exit" || pass "music.xm is gone after exit"

# 2. A music.xm that exists before the start is not replaced.
printf 'not a module' >"$APPDIR/music.xm"
start_app
wait_for 30 has_main_window || fail "the main window did not appear (second run)"
[ "$(cat "$APPDIR/music.xm")" = "not a module" ] && pass "an existing music.xm is left as it was" \
  || fail "an existing music.xm was replaced"
# That file is no music: About shows in silence, without a message.
before=$(window_count)
open_about
if wait_for 10 has_about_window; then
  sleep 1
  [ "$(window_count)" -eq $((before + 1)) ] && pass "About with a broken music.xm shows no message" \
    || fail "About with a broken music.xm opened $(($(window_count) - before)) windows"
  [ "$(sound_bytes)" -eq 0 ] && pass "About with a broken music.xm is silent" || fail "sound from a broken music.xm"
  press_about_ok
  wait_for 10 no_about_window || fail "\"OK\" did not close the about window (broken music)"
else fail "Help > About did not show the about window (broken music)"; fi
ask_exit
wait_for 10 more_windows_than 1
answer Return
wait_for 15 app_gone || kill "$APP_PID"
exit_code >/dev/null

# 2b. A music file that cannot be written (no file may grow past 0 bytes): its
# error is shown with the program's default title, no main window shows, and
# the program ends with 1 leaving no music file.
rm -f "$APPDIR/music.xm"
base=$(window_count)
( cd "$APPDIR" && trap '' XFSZ && ulimit -f 0 && exec ./vantro-button-maker >"$LOG" 2>&1 ) &
APP_PID=$!
if wait_for 30 more_windows_than "$base"; then
  box=$(visible "" | tail -1)
  [ -z "$(main_window)" ] && [ "$(xdotool getwindowname "$box")" = "vantro-button-maker" ] \
    && pass "an unwritable music file shows its error before any window" \
    || fail "unwritable music file: main window '$(main_window)', box title '$(xdotool getwindowname "$box")'"
  answer Return
  if wait_for 15 app_gone; then
    code=$(exit_code)
    [ "$code" = 1 ] && pass "the music file's error ends with exit code 1" || fail "exit code $code after the music error"
  else fail "the program did not end after the music file's error"; kill "$APP_PID"; fi
else fail "nothing appeared when the music file could not be written"; kill "$APP_PID"; fi
[ -e "$APPDIR/music.xm" ] && fail "a music.xm was left after its error" || pass "no music.xm after its error"

# 3. No sound server: the device message, then the end, with the music file gone.
stop_pulse
base=$(window_count)
start_app
if wait_for 30 more_windows_than "$base"; then
  if [ -z "$(main_window)" ]; then pass "without sound a message is shown and no main window"; else
    fail "the main window appeared without a sound device"; fi
  sizes=$(icon_sizes "$(visible "" | tail -1)")
  [ -n "$sizes" ] && pass "the device message carries the program's icon" || fail "the device message has no icon"
else fail "nothing appeared without a sound device"; fi
answer Return
if wait_for 15 app_gone; then
  code=$(exit_code)
  [ "$code" = 1 ] && pass "the failed start ends with exit code 1" || fail "exit code $code after the device message"
else fail "the program did not end after the device message"; kill "$APP_PID"; fi
[ -e "$APPDIR/music.xm" ] && fail "music.xm left behind after the failed start" \
  || pass "music.xm is gone after the failed start"
APP_PID=

echo "e2e: $fails failure(s)"
[ "$fails" -eq 0 ]
