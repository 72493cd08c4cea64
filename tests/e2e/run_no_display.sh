#!/usr/bin/env bash
# Started where there is no display (none named, or one that is not there),
# the program says in its own words what it needs, exits 1 and leaves nothing.
set -u
BIN="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp "$BIN" "$WORK/vantro-button-maker"
cp "$(dirname "$BIN")/libvbm-audio.so" "$WORK/"
expected="Vantro Button Maker needs an X11 or Wayland session, and none could be opened here.
vantro-export makes the same pictures without one (vantro-export --help)."
fail=0
check() {  # check NAME ENV...: one start without a usable display
  local name=$1; shift
  ( cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$WORK/run" "$@" \
      ./vantro-button-maker >"$WORK/out" 2>"$WORK/err" </dev/null )
  local rc=$?
  if [ "$rc" -ne 1 ]; then echo "$name: exit $rc, not 1"; fail=1; fi
  if [ "$(cat "$WORK/err")" != "$expected" ]; then echo "$name: standard error was:"; cat "$WORK/err"; fail=1; fi
  if [ -s "$WORK/out" ]; then echo "$name: standard output was not empty"; fail=1; fi
  if [ -e "$WORK/music.xm" ]; then echo "$name: music.xm left behind"; fail=1; fi
}
mkdir -m 700 "$WORK/run"
check "no display named"
check "an X display that is not there" DISPLAY=:97
check "a Wayland display that is not there" WAYLAND_DISPLAY=wayland-97 QT_QPA_PLATFORM=wayland
exit "$fail"
