#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks it as a desktop would:
# the entry and its description validate, the icon and manual pages are in
# place, and the installed program runs from a folder its user cannot write
# to, keeping its music file in the user's runtime folder.
set -u
BUILD="$1"
WORK=$(mktemp -d /tmp/vbm-install.XXXXXX)
chmod 755 "$WORK"
PREFIX="$WORK/prefix"
fails=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
ID=org.vantro.ButtonMaker

cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; fail "install"; }

desktop-file-validate "$PREFIX/share/applications/$ID.desktop" && pass "the desktop entry validates" \
  || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$PREFIX/share/metainfo/$ID.metainfo.xml" >"$WORK/as.log" 2>&1 \
  && pass "the AppStream description validates" || { cat "$WORK/as.log"; fail "appstreamcli validate"; }
for f in bin/vantro-button-maker bin/vantro-export share/icons/hicolor/scalable/apps/$ID.svg \
  share/man/man1/vantro-button-maker.1.gz share/man/man1/vantro-export.1.gz; do
  [ -s "$PREFIX/$f" ] && pass "$f installed" || fail "$f missing"
done
[ -n "$(find "$PREFIX"/lib* -path '*/vantro-button-maker/libvbm-audio.so' 2>/dev/null)" ] \
  && pass "the sound module installed" || fail "the sound module is missing"
# AppStream 0.16 (Debian 12) reads the developer from developer_name; later ones from developer.
grep -q "<developer_name>Vantro</developer_name>" "$PREFIX/share/metainfo/$ID.metainfo.xml" \
  && pass "the AppStream description names its developer for AppStream 0.16" || fail "no developer_name"

# The Debian package: its only library is the program's own, outside the
# linker's folders, so no maintainer script runs ldconfig; lintian agrees.
if (cd "$BUILD" && cpack -G DEB -B "$WORK/deb" >"$WORK/cpack.log" 2>&1); then
  DEB=$(ls "$WORK"/deb/*.deb)
  dpkg-deb -e "$DEB" "$WORK/deb/control"
  if grep -qs ldconfig "$WORK/deb/control/postinst" "$WORK/deb/control/postrm"; then
    fail "a maintainer script calls ldconfig"
  else
    pass "no maintainer script calls ldconfig"
  fi
  if command -v lintian >/dev/null; then
    lintian --no-cfg "$DEB" >"$WORK/lintian.log" 2>&1
    grep -q "maintscript-calls-ldconfig" "$WORK/lintian.log" && { cat "$WORK/lintian.log"; fail "lintian: maintscript-calls-ldconfig"; } \
      || pass "lintian finds no ldconfig call"
  fi
else
  cat "$WORK/cpack.log"
  fail "cpack -G DEB"
fi
for s in 16 24 32 48 64 128 256; do
  png="$PREFIX/share/icons/hicolor/${s}x${s}/apps/$ID.png"
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${s}x${s}" ] && pass "icon ${s}x${s}" || fail "icon ${s}x${s}"
done
zcat "$PREFIX/share/man/man1/vantro-export.1.gz" | groff -man -Tascii -P-bcu 2>/dev/null | grep -q "EXIT STATUS" && pass "man page renders" \
  || fail "vantro-export.1.gz does not render"

# The installed program, run by a user who cannot write into the prefix: as
# root, the unprivileged 'nobody'; otherwise the prefix is made read-only.
if [ "$(id -u)" -eq 0 ]; then
  RUN=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  OWNER=nobody:nogroup
else
  RUN=()
  OWNER=
  chmod -R a-w "$PREFIX"
fi
USERHOME="$WORK/home"
mkdir -p "$USERHOME/runtime" "$USERHOME/config" "$USERHOME/cache"
chmod 700 "$USERHOME/runtime"
[ -n "$OWNER" ] && chown -R "$OWNER" "$USERHOME"
ENVV=(env HOME="$USERHOME" XDG_RUNTIME_DIR="$USERHOME/runtime" XDG_CONFIG_HOME="$USERHOME/config"
  XDG_CACHE_HOME="$USERHOME/cache"
  # An address that names no bus: with none set, libdbus starts one through the
  # X server, and that start now and then never answers.
  DBUS_SESSION_BUS_ADDRESS="unix:path=$USERHOME/runtime/no-bus")

. "$(dirname "$0")/../../scripts/x-session.sh"
start_xvfb "$WORK" || exit 1
XVFB_PID=$X_SESSION_XVFB_PID
cleanup() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
  [ -f "$USERHOME/runtime/pulse/pid" ] && kill "$(cat "$USERHOME/runtime/pulse/pid")" 2>/dev/null
  kill "$XVFB_PID" 2>/dev/null
  [ -z "$OWNER" ] && chmod -R u+w "$PREFIX"
  rm -rf "$WORK"
}
trap cleanup EXIT
"${RUN[@]}" "${ENVV[@]}" pulseaudio -n --daemonize=yes --exit-idle-time=-1 --system=false \
  --load="module-null-sink sink_name=nullsink rate=44100 channels=2" \
  --load=module-native-protocol-unix >"$WORK/pulse.log" 2>&1
for _ in $(seq 50); do [ -S "$USERHOME/runtime/pulse/native" ] && break; sleep 0.1; done

wait_for() { local t=$1; shift; for _ in $(seq $((t * 10))); do "$@" && return 0; sleep 0.1; done; return 1; }
TITLE="Vantro Tool :: Vantro Button Maker :: Created by Korvel"
main_window() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -1; }
has_main_window() { [ -n "$(main_window)" ]; }
app_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }
MUSIC="$USERHOME/runtime/vantro-button-maker/music.xm"

cd "$PREFIX/bin"
"${RUN[@]}" "${ENVV[@]}" "$PREFIX/bin/vantro-button-maker" >"$WORK/app.log" 2>&1 &
APP_PID=$!
if wait_for 30 has_main_window; then pass "the installed program shows its window"; else
  fail "no window from the installed program"; cat "$WORK/app.log"; fi
# The window carries the program's icon and the desktop entry's name.
xprop -id "$(main_window)" _NET_WM_ICON 2>/dev/null | grep -q "Icon (128 x 128)" && pass "the window shows the icon" \
  || fail "the window has no 128x128 icon"
# Docks match the class part of WM_CLASS to the entry's StartupWMClass.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$PREFIX/share/applications/$ID.desktop")
xprop -id "$(main_window)" WM_CLASS 2>/dev/null | grep -qx "WM_CLASS(STRING) = \"[^\"]*\", \"$wm_class\"" \
  && pass "the window's class is the entry's StartupWMClass" \
  || fail "the window's class is not \"$wm_class\": $(xprop -id "$(main_window)" WM_CLASS 2>&1)"
grep -q "no sound output" "$WORK/app.log" && { fail "the installed program found no sound output"; cat "$WORK/app.log"; }
[ -e "$PREFIX/bin/music.xm" ] && fail "music.xm written beside the installed program"
head -c 17 "$MUSIC" 2>/dev/null | grep -q "^Extended Module: $" && pass "music.xm is in the runtime folder" \
  || fail "music.xm is not in the runtime folder"
# File > Exit through the menu, then Yes in the question.
w=$(main_window)
window_count() { xdotool search --onlyvisible --name "" 2>/dev/null | wc -l; }
before=$(window_count)
xdotool mousemove --window "$w" 17 8 click 1
# The popup is the small window that opened; "Exit" is its last item, clicked once it shows.
menu_popup() { xdotool search --onlyvisible --name "" 2>/dev/null | while read -r p; do
  g=$(xdotool getwindowgeometry "$p" | awk '/Geometry/ {print $2}')
  [ "${g#*x}" -le 300 ] && [ "${g#*x}" -ge 10 ] && [ "${g%x*}" -le 300 ] && echo "$p ${g#*x}"; done | tail -1; }
has_menu_popup() { [ -n "$(menu_popup)" ]; }
wait_for 10 has_menu_popup || fail "the File menu did not open"
popup=$(menu_popup)
xdotool mousemove --window "${popup% *}" 20 $((${popup#* } - 10)) click 1
# The popup closes and the question opens: one window more than before the click.
one_more_window() {
  ! xdotool search --onlyvisible --name "" 2>/dev/null | grep -qx "${popup% *}" && [ "$(window_count)" -eq $((before + 1)) ]
}
wait_for 10 one_more_window || fail "File > Exit showed no question"
box=$(xdotool search --onlyvisible --name "" 2>/dev/null | tail -1)
xdotool windowfocus "$box" 2>/dev/null
xdotool key Return
if wait_for 15 app_gone; then pass "the installed program ends"; else fail "the program did not end"; kill "$APP_PID"; fi
APP_PID=
[ -e "$MUSIC" ] && fail "music.xm left in the runtime folder" || pass "music.xm removed from the runtime folder"

# A preset stored by the installed exporter lands in the user's Database.ini.
mkdir -p "$USERHOME/out" && [ -n "$OWNER" ] && chown "$OWNER" "$USERHOME/out"
"${RUN[@]}" "${ENVV[@]}" "$PREFIX/bin/vantro-export" --look Glass --add-preset "Installed" --out "$USERHOME/out" \
  >"$WORK/export.log" 2>&1 || { cat "$WORK/export.log"; fail "the installed exporter failed"; }
grep -q "^Installed=" "$USERHOME/config/vantro-button-maker/Database.ini" 2>/dev/null \
  && pass "a preset lands in the user's Database.ini" || fail "no preset in the user's Database.ini"
[ -e "$PREFIX/bin/Database.ini" ] && fail "Database.ini written beside the installed program"

echo "install: $fails failure(s)"
[ "$fails" -eq 0 ]
