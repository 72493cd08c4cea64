#!/usr/bin/env bash
# Walks every window of the program by keyboard alone, as a user does, and
# takes a screenshot after each step, to be looked at.
#   keyboard-walk.sh weston|x11 SCALE OUT_DIR [BIN_DIR]
# weston: the desktop shell in weston's X11 backend inside Xvfb, at output
# scale SCALE (xdotool's keys reach weston's seat through its X window);
# x11: openbox, with QT_SCALE_FACTOR=SCALE. The pointer stays off every
# window of the program: no step clicks.
set -u
MODE=$1 SCALE=$2 OUT=$3
BIN=${4:-$(dirname "$0")/../build/bin}
. "$(dirname "$0")/x-session.sh"
W=$(mktemp -d /tmp/vbm-walk.XXXXXX)
mkdir -p "$W/app" "$OUT"
cp "$BIN/vantro-button-maker" "$BIN/libvbm-audio.so" "$W/app/"
x_session_start "$W" "" "$((1600 * SCALE))x$((1300 * SCALE))x24" || exit 1
export HOME="$W" XDG_CONFIG_HOME="$W/config"
start_pulse || echo "no sound server: the walk meets \"Can't initialize device\" first"
if [ "$MODE" = weston ]; then
  weston --backend=x11-backend.so --use-pixman --socket=walk --width=1500 --height=1200 --scale="$SCALE" \
    --idle-time=0 --shell=desktop-shell.so >"$W/weston.log" 2>&1 &
  WM=$!
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/walk" ] && break; sleep 0.1; done
  sleep 1
  # Inside weston's X window, where its keyboard focus stays, but on no window of its own.
  xdotool mousemove $((1495 * SCALE)) $((1195 * SCALE))
  (cd "$W/app" && exec env WAYLAND_DISPLAY=walk QT_QPA_PLATFORM=wayland ./vantro-button-maker >"$W/app.log" 2>&1) &
else
  openbox >/dev/null 2>&1 &
  WM=$!
  sleep 1
  xdotool mousemove $((1595 * SCALE)) $((1295 * SCALE))
  (cd "$W/app" && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$SCALE" ./vantro-button-maker >"$W/app.log" 2>&1) &
fi
APP=$!
sleep 4
# Each step: the keys, then the screenshot's name. Focus starts in the main
# window on the gradient page, no control focused.
n=0
while IFS='|' read -r keys name; do
  [ -n "$keys" ] && xdotool key --delay 150 $keys
  sleep 1.2
  n=$((n + 1))
  import -window root "$OUT/$(printf %02d $n)-$name.png"
done <<'STEPS'
|start
Tab Tab Tab space|font-dialog
Return|font-dialog-ok
Tab Tab Tab space|colour-dialog
Return|colour-dialog-ok
ctrl+Tab|xp
ctrl+Tab|glass
shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab|show-manager-focused
Return|presets-manager
Escape|presets-manager-closed
ctrl+Tab|office
ctrl+Tab|checkbox
ctrl+Tab|radiobutton
ctrl+Tab|gradient
F1|about
Escape|about-closed
alt+v|view-menu
t|three-states
Escape|three-states-escape
alt+o|options-menu
Escape|options-menu-closed
ctrl+o|open-design
Escape|open-design-cancelled
ctrl+s|save-design
Escape|save-design-cancelled
Tab|caption-focused
Return|save-dialog
Return|saved
ctrl+q|exit-question
Escape|exit-question-no
ctrl+q|exit-question-again
Return|exit-question-yes
STEPS
if kill -0 "$APP" 2>/dev/null; then
  echo "the program is still running"; kill "$APP"; rc=1
else
  wait "$APP"; rc=$?; echo "the program ended with $rc"
fi
ls "$W/app" | grep -q '^BTN1.bmp$' && echo "the save wrote BTN1..3.bmp" || echo "the save wrote nothing"
kill "$WM" 2>/dev/null
x_session_stop
rm -rf "$W"
exit $rc
