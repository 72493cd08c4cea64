# Sourced by the scripts that run the real program as a user would: an X
# server and a sound server of their own, both stopped by their PIDs.
#   start_xvfb WORK [DISPLAY_NUMBER] [SCREEN]       Xvfb alone: sets DISPLAY and
#       X_SESSION_XVFB_PID once the server answers; fails, saying why, when it did not start
#   x_session_start WORK [DISPLAY_NUMBER] [SCREEN]  Xvfb on a display it picks itself
#       unless one is given; sets DISPLAY and XDG_RUNTIME_DIR=WORK/runtime,
#       and a session bus of its own (DBUS_SESSION_BUS_ADDRESS)
#   start_pulse / stop_pulse                        a PulseAudio server with a null sink
#   x_session_stop                                  stops all three
start_xvfb() {
  local work=$1 number=${2:-} screen=${3:-1024x768x24} named="$1/xvfb.display"
  rm -f "$named"
  # -noreset: by default the server resets when its last client leaves, and a
  # program started in that moment cannot connect (Qt then aborts).
  if [ -n "$number" ]; then
    Xvfb ":$number" -screen 0 "$screen" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    X_SESSION_XVFB_PID=$!
    echo "$number" >"$named"
  else
    # The server takes the first free number itself and names it once it
    # listens: a number picked here from the lock files could be taken by a
    # server started at the same moment, or by one whose lock files live in
    # another /tmp, and every client would then talk to that other server.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$named" >"$work/xvfb.log" 2>&1 &
    X_SESSION_XVFB_PID=$!
  fi
  DISPLAY=
  for _ in $(seq 300); do
    if ! kill -0 "$X_SESSION_XVFB_PID" 2>/dev/null; then
      echo "Xvfb did not start:" >&2
      cat "$work/xvfb.log" >&2
      return 1
    fi
    if [ -z "$DISPLAY" ] && [ "$(wc -l <"$named")" -ge 1 ]; then DISPLAY=":$(head -1 "$named")"; fi
    [ -n "$DISPLAY" ] && DISPLAY="$DISPLAY" xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
  done
  export DISPLAY
  # Answering, and still ours: a server given a number another one holds ends.
  sleep 0.2
  if ! kill -0 "$X_SESSION_XVFB_PID" 2>/dev/null; then
    echo "Xvfb on $DISPLAY did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
}
x_session_start() {
  X_SESSION_WORK=$1
  start_xvfb "$X_SESSION_WORK" "${2:-}" "${3:-1024x768x24}" || return 1
  export XDG_RUNTIME_DIR="$X_SESSION_WORK/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # Without a session bus, Qt's accessibility bridge makes libdbus start one
  # through the X server (dbus-launch --autolaunch), and that start now and
  # then never answers: the program then hangs before its first window.
  X_SESSION_BUS_PID=$(dbus-daemon --session --fork --nosyslog --print-pid \
    --address="unix:path=$XDG_RUNTIME_DIR/bus" 2>"$X_SESSION_WORK/bus.log")
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
}
start_pulse() {
  pulseaudio -n --daemonize=yes --exit-idle-time=-1 --system=false \
    --load="module-null-sink sink_name=nullsink rate=44100 channels=2" \
    --load=module-native-protocol-unix >"$X_SESSION_WORK/pulse.log" 2>&1
  for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && return 0; sleep 0.1; done
  return 1
}
stop_pulse() {
  [ -f "$XDG_RUNTIME_DIR/pulse/pid" ] && kill "$(cat "$XDG_RUNTIME_DIR/pulse/pid")" 2>/dev/null
  for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] || return 0; sleep 0.1; done
  rm -f "$XDG_RUNTIME_DIR/pulse/native"
}
x_session_stop() {
  stop_pulse
  [ -n "${X_SESSION_BUS_PID:-}" ] && kill "$X_SESSION_BUS_PID" 2>/dev/null
  kill "$X_SESSION_XVFB_PID" 2>/dev/null
}
