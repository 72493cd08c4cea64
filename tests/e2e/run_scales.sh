#!/usr/bin/env bash
# Every look saved through the window at scales 1, 1.25, 1.5 and 2, under an
# X server (by Qt's factor and by the desktop's Xft.dpi) and under a Wayland compositor, compared byte for byte with the
# exporter's files (both sizes), and Three States beside the window showing
# those of the screen's scale. One program start per platform and scale.
# Usage: run_scales.sh BIN_DIR (holding vantro-export and vbm_window_saves).
set -u
BIN="$1"
WORK=$(mktemp -d /tmp/vbm-scales.XXXXXX)
fails=0
here=$(dirname "$0")
. "$here/../../scripts/x-session.sh"
. "$here/../../scripts/wayland-session.sh"
cleanup() {
  wayland_session_stop
  x_session_stop
  rm -rf "$WORK"
}
trap cleanup EXIT

# The reference: the exporter without a display at scale 1, what each page
# saves after start-up with "1× and 2×", under the name the driver types.
for look in Windows XP Glass Office CheckBox RadioButton; do
  mkdir -p "$WORK/reference/$look"
  if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
      "$BIN/vantro-export" --look "$look" --name "$look" --scale both --out "$WORK/reference/$look" >"$WORK/export.log" 2>&1; then
    echo "FAIL: the exporter wrote no $look reference"; cat "$WORK/export.log"; exit 1
  fi
done

run() {  # run LABEL ENV...: one start of the driver, every look
  local label=$1; shift
  echo "== $label"
  if ! env "$@" timeout 120 "$BIN/vbm_window_saves" looks "$WORK/reference" "$WORK/out-${label// /-}" \
      >"$WORK/run.log" 2>&1; then
    fails=$((fails + 1))
  fi
  grep -E '^(FAIL|platform)' "$WORK/run.log"
  # Qt's warnings on the terminal are faults here too (opacity, grabs, placement).
  if grep -vE '^(PASS|FAIL|platform)' "$WORK/run.log" | grep -q .; then
    echo "FAIL: $label printed on the terminal:"; grep -vE '^(PASS|FAIL|platform)' "$WORK/run.log"
    fails=$((fails + 1))
  fi
  echo "$(grep -c '^PASS' "$WORK/run.log") checks passed"
}

x_session_start "$WORK" || { echo "FAIL: no X server of its own"; exit 1; }
for s in 1 1.25 1.5 2; do run "X11 $s" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$s; done
# Desktops that signal their scale only through Xft.dpi (GNOME, Xfce, MATE and
# Cinnamon on Xorg): the window takes it as its scale, the pictures stay.
for dpi in 144 192; do
  printf 'Xft.dpi:\t%s\n' "$dpi" | xrdb -nocpp -merge
  run "X11 Xft.dpi $dpi" QT_QPA_PLATFORM=xcb
  ratio=$(awk -v d="$dpi" 'BEGIN { printf "%.2f", d / 96 }')
  grep -q "device pixel ratio $ratio" "$WORK/run.log" || {
    echo "FAIL: at Xft.dpi $dpi the window's ratio is not $ratio"; fails=$((fails + 1)); }
done
xrdb -remove
x_session_stop; X_SESSION_XVFB_PID= X_SESSION_BUS_PID=

# The compositor's own output scale for 2; Qt's factor for the fractional ones.
wayland_session_start "$WORK" 1 || { echo "FAIL: weston did not start"; exit 1; }
for s in 1 1.25 1.5; do run "Wayland $s" QT_SCALE_FACTOR=$s; done
wayland_session_stop
wayland_session_start "$WORK" 2 || { echo "FAIL: weston did not start at scale 2"; exit 1; }
run "Wayland output 2"
wayland_session_stop

[ "$fails" -eq 0 ] && echo "all scales pass" || echo "$fails runs failed"
exit $((fails > 0))
