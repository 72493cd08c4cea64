# Sourced by the scripts that run the real program as a user would: an X
# server and a sound server of their own, both stopped by their PIDs.
#   x_session_start WORK [DISPLAY_NUMBER] [SCREEN]  Xvfb on a free display
#       (71-99) unless one is given; sets DISPLAY and XDG_RUNTIME_DIR=WORK/runtime,
#       and a session bus of its own (DBUS_SESSION_BUS_ADDRESS)
#   start_pulse / stop_pulse                        a PulseAudio server with a null sink
#   x_session_stop                                  stops all three
x_session_start() {
  X_SESSION_WORK=$1
  if [ -n "${2:-}" ]; then DISPLAY=":$2"; else
    for n in $(seq 71 99); do [ -e /tmp/.X$n-lock ] || { DISPLAY=":$n"; break; }; done
  fi
  # -noreset: by default the server resets when its last client leaves, and a
  # program started in that moment cannot connect (Qt then aborts).
  Xvfb "$DISPLAY" -screen 0 "${3:-1024x768x24}" -nolisten tcp -noreset >"$X_SESSION_WORK/xvfb.log" 2>&1 &
  X_SESSION_XVFB_PID=$!
  export DISPLAY
  export XDG_RUNTIME_DIR="$X_SESSION_WORK/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # Without a session bus, Qt's accessibility bridge makes libdbus start one
  # through the X server (dbus-launch --autolaunch), and that start now and
  # then never answers: the program then hangs before its first window.
  X_SESSION_BUS_PID=$(dbus-daemon --session --fork --nosyslog --print-pid \
    --address="unix:path=$XDG_RUNTIME_DIR/bus" 2>"$X_SESSION_WORK/bus.log")
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
  for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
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
