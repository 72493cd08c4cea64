#!/usr/bin/env bash
# The real program under openbox: About and the presets manager show no
# minimise request in their hints, a minimise the window manager applies to
# them (openbox keeps its button on them) leaves the main window on the
# screen, and both are centred, frame and all, at every showing; Three States
# opened with the main window against the screen's right edge opens on its
# left, on the screen.
set -u
BIN="$1"
command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
. "$(dirname "$0")/harness.sh"
e2e_start vbm-wm
start_pulse || { echo "FAIL: the PulseAudio test server did not start"; exit 1; }
export HOME="$WORK" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null; e2e_cleanup' EXIT
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

TITLE="Vantro Tool :: Vantro Button Maker :: Created by Korvel"
e2e_app "$BIN"
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
shows() { [ -n "$(visible "$1")" ]; }
gone() { [ -z "$(visible "$1")" ]; }
# The client area's place on the screen, and the frame's extents (left right top bottom).
client_at() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }
extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# "dx dy": how far the frame sits from the screen's centre, twice over (0 or 1 is centred).
off_centre() {
  read -r x y w h < <(client_at "$1"); read -r l r t b < <(extents "$1")
  read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
  echo $(( (x - l) - (sw - (x + w + r)) )) $(( (y - t) - (sh - (y + h + b)) ))
}
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state/{print $3}'; }
normal() { [ "$(wm_state "$1")" = Normal ]; }
both_normal() { normal "$1" && normal "$2"; }
centred() { local dx dy; read -r dx dy < <(off_centre "$1"); [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]; }
off_centred() { ! centred "$1"; }
xset r off

( cd "$APPDIR" && exec ./vantro-button-maker >"$WORK/app.log" 2>&1 ) &
APP_PID=$!
wait_for 30 shows "^$TITLE\$" || { fail "the main window did not appear"; cat "$WORK/app.log"; exit 1; }
MAIN=$(visible "^$TITLE\$")
xdotool windowfocus --sync "$MAIN"; sleep 0.3

# check_dialog NAME TITLE-REGEX COMMAND...: the dialog COMMAND opens from the main window, shown three times.
check_dialog() {
  local name=$1 title=$2; shift 2
  local first="" i
  for i in 1 2 3; do
    xdotool windowfocus --sync "$MAIN" 2>/dev/null; sleep 0.2
    "$@"
    wait_for 10 shows "$title" || { fail "$name did not open (showing $i)"; return; }
    local w; w=$(visible "$title")
    # The window manager places and frames it a moment after it shows.
    wait_for 10 centred "$w"
    if [ "$i" = 1 ]; then
      local props; props=$(xprop -id "$w")
      echo "$props" | grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$MAIN")" \
        && pass "$name is transient for the main window" || fail "$name is not transient for the main window"
      # _MOTIF_WM_HINTS: flags, functions (minimise 0x8), decorations (minimise 0x20).
      local mwm; mwm=$(echo "$props" | sed -n 's/^_MOTIF_WM_HINTS.* = //p')
      local fn dec; fn=$(echo "$mwm" | cut -d, -f2); dec=$(echo "$mwm" | cut -d, -f3)
      [ -n "$mwm" ] && [ $(( fn & 0x8 )) = 0 ] && [ $(( dec & 0x20 )) = 0 ] \
        && pass "$name asks for no minimise box ($mwm)" || fail "$name motif hints: '$mwm'"
      echo "$props" | grep -E "^_NET_WM_WINDOW_TYPE" | grep -qE "_DIALOG|_UTILITY" \
        && pass "$name is a dialog or tool window" || fail "$name type: $(echo "$props" | grep _NET_WM_WINDOW_TYPE)"
      xdotool windowminimize "$w"
      # Iconic for a moment, then both back: whatever the machine's speed, the end state is what counts.
      wait_for 10 both_normal "$MAIN" "$w" && pass "$name minimised by the window manager comes back with the main window" \
        || fail "$name minimised: main window $(wm_state "$MAIN"), $name $(wm_state "$w")"
    fi
    read -r dx dy < <(off_centre "$w")
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] && pass "$name centred at showing $i" \
      || fail "$name off centre by $dx,$dy (the spare on one side less the other's) at showing $i: $(client_at "$w")"
    local at; at=$(client_at "$w")
    [ -z "$first" ] && first=$at
    [ "$at" = "$first" ] || fail "$name at $at at showing $i, at $first at the first"
    if [ "$i" = 2 ]; then
      # Moved by the user once it stands centred, it stays there (and the next showing is centred again).
      sleep 0.5
      xdotool windowmove "$w" 40 40
      if wait_for 10 off_centred "$w"; then
        sleep 1
        off_centred "$w" && pass "$name moved by the user stays where it was put" \
          || fail "$name moved by the user went back to $(client_at "$w")"
      else fail "$name could not be moved"; fi
    fi
    xdotool windowfocus --sync "$w" 2>/dev/null
    xdotool key Escape
    wait_for 10 gone "$title" || fail "$name did not close on Escape"
  done
}
about() { xdotool key F1; }
check_dialog "About" "About - Vantro Button Maker" about
# The presets manager from the glass page's "Show Manager" link, clicked.
ON_GLASS_PAGE=""
presets() {
  [ -n "$ON_GLASS_PAGE" ] || { xdotool key ctrl+Tab ctrl+Tab; ON_GLASS_PAGE=1; }
  read -r mx my _ < <(client_at "$MAIN")
  # Clicked again until it opens: the page may still be turning at the first click.
  for _ in 1 2 3 4 5; do
    xdotool mousemove $((mx + 51)) $((my + 447)) click 1
    wait_for 2 shows "^Presets...\$" && return
  done
}
check_dialog "The presets manager" "^Presets...\$" presets

# Three States with the main window against the right edge: it opens on the left, on the screen.
read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
read -r mx my mw mh < <(client_at "$MAIN"); read -r l r t b < <(extents "$MAIN")
xdotool windowmove "$MAIN" $((sw - mw - l - r)) 20; sleep 0.5
xdotool windowfocus --sync "$MAIN"; xdotool key alt+v t
on_main_left() {
  read -r vx vy vw vh < <(client_at "$V"); read -r vl vr vt vb < <(extents "$V")
  read -r mx my mw mh < <(client_at "$MAIN")
  [ $((vx + vw + vr)) -eq $((mx - l)) ]
}
if wait_for 10 shows "^Three States\$"; then
  V=$(visible "^Three States\$")
  wait_for 10 on_main_left
  read -r vx vy vw vh < <(client_at "$V"); read -r vl vr vt vb < <(extents "$V")
  read -r mx my mw mh < <(client_at "$MAIN")
  [ $((vx + vw + vr)) -le "$sw" ] && [ $((vx - vl)) -ge 0 ] && pass "Three States opens on the screen" \
    || fail "Three States at x $vx (width $vw) past the screen's $sw"
  [ $((vx + vw + vr)) -eq $((mx - l)) ] && pass "Three States opens on the main window's left" \
    || fail "Three States frame ends at $((vx + vw + vr)), the main window's frame starts at $((mx - l))"
else
  fail "Three States did not open"
fi

[ "$fails" = 0 ] && { echo "All window manager checks passed"; exit 0; }
echo "$fails check(s) failed"; exit 1
