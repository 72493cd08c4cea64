# Sourced by the end-to-end scripts: PASS and FAIL lines, and a work folder
# with a display, sound server and session bus of its own, all gone at the end
# (with the program, APP_PID, if it still runs).
#   e2e_start PREFIX   sets WORK to a new /tmp/PREFIX.XXXXXX and starts the session
#   e2e_app BIN        a copy of the program in APPDIR=WORK/app, its sound module beside it
#   wait_for SECONDS COMMAND...   until the command succeeds
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-session.sh"
fails=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
e2e_cleanup() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
  x_session_stop
  rm -rf "$WORK"
}
e2e_start() {
  WORK=$(mktemp -d "/tmp/$1.XXXXXX")
  trap e2e_cleanup EXIT
  x_session_start "$WORK" || { echo "FAIL: no X server of its own"; exit 1; }
}
e2e_app() {
  APPDIR="$WORK/app"
  mkdir -p "$APPDIR"
  cp "$1" "$APPDIR/vantro-button-maker"
  # Its sound module goes with it, as with any copy of the program.
  cp "$(dirname "$1")/libvbm-audio.so" "$APPDIR/"
}
wait_for() {
  local t=$1; shift
  for _ in $(seq $((t * 10))); do "$@" && return 0; sleep 0.1; done
  return 1
}
