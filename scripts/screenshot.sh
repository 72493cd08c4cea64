#!/usr/bin/env bash
# Takes the picture the README shows: the main window with the "Three States"
# window beside it, on the XP page with a caption typed, under an X server and
# a sound server of its own (both stopped by their PIDs at the end).
#
#   scripts/screenshot.sh BUILD/bin/vantro-button-maker OUT.png [DISPLAY_NUMBER]
set -u
BIN=$(realpath "$1")
OUT=$(realpath -m "$2")
WORK=$(mktemp -d /tmp/vbm-shot.XXXXXX)
. "$(dirname "$0")/x-session.sh"
x_session_start "$WORK" "${3:-}" 1024x640x24 || exit 1
cleanup() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
  x_session_stop
  rm -rf "$WORK"
}
trap cleanup EXIT
start_pulse

mkdir "$WORK/app"
cp "$BIN" "$WORK/app/vantro-button-maker"
# Its sound module goes with it, as with any copy of the program.
cp "$(dirname "$BIN")/libvbm-audio.so" "$WORK/app/"
( cd "$WORK/app" && exec ./vantro-button-maker >"$WORK/app.log" 2>&1 ) &
APP_PID=$!
TITLE="Vantro Tool :: Vantro Button Maker :: Created by Korvel"
main=""
for _ in $(seq 100); do
  main=$(xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -1) && [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || { echo "the main window did not appear" >&2; cat "$WORK/app.log" >&2; exit 1; }
sleep 1
# The "XP Button" tab, then a caption typed into its field.
xdotool mousemove --window "$main" 150 35 click 1
sleep 0.5
# "View" is the last menu: from "File" the Left key wraps round to it.
xdotool mousemove --window "$main" 17 8 click 1
sleep 0.3
xdotool key Left
sleep 0.3
xdotool key Return
for _ in $(seq 50); do
  view=$(xdotool search --onlyvisible --name "^Three States\$" 2>/dev/null | head -1) && [ -n "$view" ] && break
  sleep 0.1
done
[ -n "${view:-}" ] || { echo "the Three States window did not appear" >&2; exit 1; }
sleep 1
geometry() { xdotool getwindowgeometry --shell "$1"; }
eval "$(geometry "$main" | sed 's/^/M_/')"
eval "$(geometry "$view" | sed 's/^/V_/')"
left=$(( M_X < V_X ? M_X : V_X )); top=$(( M_Y < V_Y ? M_Y : V_Y ))
right=$(( M_X + M_WIDTH > V_X + V_WIDTH ? M_X + M_WIDTH : V_X + V_WIDTH ))
bottom=$(( M_Y + M_HEIGHT > V_Y + V_HEIGHT ? M_Y + M_HEIGHT : V_Y + V_HEIGHT ))
/usr/bin/import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$OUT"
echo "$OUT: $((right - left))x$((bottom - top))"
