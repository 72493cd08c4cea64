#!/usr/bin/env bash
# The real program under its own X server, sound server and session bus, with
# Qt's accessibility bridge on; tests/a11y/atspi_walk.py walks every page and
# dialog through AT-SPI. Skipped (77) without the AT-SPI packages.
set -u
BIN="$1"
HERE=$(cd "$(dirname "$0")" && pwd)
[ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
  && command -v dbus-run-session >/dev/null || { echo "SKIP: needs at-spi2-core, python3-pyatspi, dbus"; exit 77; }
WORK=$(mktemp -d /tmp/vbm-atspi.XXXXXX)
. "$HERE/../../scripts/x-session.sh"
x_session_start "$WORK" || { echo "FAIL: no X server of its own"; exit 1; }
cleanup() { x_session_stop; rm -rf "$WORK"; }
trap cleanup EXIT
start_pulse || { echo "FAIL: the PulseAudio test server did not start"; exit 1; }
mkdir "$WORK/app"
cp "$BIN" "$WORK/app/vantro-button-maker"
# Its sound module goes with it, as with any copy of the program.
cp "$(dirname "$BIN")/libvbm-audio.so" "$WORK/app/"
export HOME="$WORK" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
# One session bus for program and walker; the accessibility bus starts on it when asked.
dbus-run-session -- bash -c '
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
  ( cd "$1/app" && exec ./vantro-button-maker >"$1/app.log" 2>&1 ) &
  pid=$!
  /usr/bin/python3 "$2/atspi_walk.py" "$pid"; rc=$?
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "FAIL: the program did not end after Yes"; kill "$pid"; rc=1; fi
  exit $rc
' bash "$WORK" "$HERE"
