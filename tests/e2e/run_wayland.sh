#!/usr/bin/env bash
# The program's windows under a Wayland compositor of their own (weston's
# headless backend): start, one save through the window, maximise and
# full-screen requests on the fixed-size window (the program's own and the
# compositor's; a screenshot of the output after each of the compositor's), a visual resizing drag,
# File > Exit answered Yes, the music file gone, and nothing printed on the
# terminal. Usage: run_wayland.sh BIN_DIR (holding vantro-export and vbm_window_saves).
set -u
BIN="$1"
WORK=$(mktemp -d /tmp/vbm-wayland.XXXXXX)
here=$(dirname "$0")
. "$here/../../scripts/wayland-session.sh"
cleanup() {
  wayland_session_stop
  rm -rf "$WORK"
}
trap cleanup EXIT

mkdir -p "$WORK/reference/Windows"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN/vantro-export" --look Windows --name Windows \
  --out "$WORK/reference/Windows" || { echo "FAIL: the exporter wrote no reference"; exit 1; }
# --debug lets weston's screenshooter take the output, which the pixman
# renderer keeps (the headless default renderer keeps no pixels).
wayland_session_start "$WORK" 1 --debug --use-pixman || { echo "FAIL: weston did not start"; cat "$WORK"/weston-*.log; exit 1; }
mkdir -p "$WORK/shots"
VBM_SHOTS="$WORK/shots" timeout 120 "$BIN/vbm_window_saves" session "$WORK/reference" "$WORK/out" >"$WORK/run.log" 2>&1
rc=$?
cat "$WORK/run.log"
if ! kill -0 "$WAYLAND_SESSION_PID" 2>/dev/null; then echo "FAIL: weston ended"; rc=1; fi
if grep -vE '^(PASS|FAIL|platform)' "$WORK/run.log" | grep -q .; then
  echo "FAIL: something was printed on the terminal (above)"; rc=1
fi
if grep -q 'error' "$WORK"/weston-*.log; then echo "weston's log:"; cat "$WORK"/weston-*.log; fi
exit $rc
