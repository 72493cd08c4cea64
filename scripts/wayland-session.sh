# Sourced by the scripts that run the program under a Wayland compositor of
# its own: weston's headless backend, stopped by its PID.
#   wayland_session_start WORK [SCALE] [EXTRA_WESTON_OPTIONS...]
#       sets XDG_RUNTIME_DIR=WORK/wayland (mode 700), WAYLAND_DISPLAY and
#       QT_QPA_PLATFORM=wayland, and clears DISPLAY so nothing falls back to X
#   wayland_session_stop
wayland_session_start() {
  WAYLAND_SESSION_WORK=$1
  local scale=${2:-1}
  shift 2 2>/dev/null || shift $#
  export XDG_RUNTIME_DIR="$WAYLAND_SESSION_WORK/wayland"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=vbm-wayland
  # --idle-time=0: the output never blanks; the shell's own clients are left
  # out of the way of a test (no panel, no on-screen keyboard).
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
    --scale="$scale" --idle-time=0 --shell=desktop-shell.so "$@" \
    >"$WAYLAND_SESSION_WORK/weston-$scale.log" 2>&1 &
  WAYLAND_SESSION_PID=$!
  export QT_QPA_PLATFORM=wayland
  unset DISPLAY
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && return 0; sleep 0.1; done
  return 1
}
wayland_session_stop() {
  [ -n "${WAYLAND_SESSION_PID:-}" ] && kill "$WAYLAND_SESSION_PID" 2>/dev/null
  [ -n "${WAYLAND_SESSION_PID:-}" ] && wait "$WAYLAND_SESSION_PID" 2>/dev/null
  WAYLAND_SESSION_PID=
}
