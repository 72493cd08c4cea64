#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing; silent when everything is present.
set -euo pipefail

packages=(
  g++ cmake pkg-config make
  qt6-base-dev qt6-multimedia-dev libgl-dev
  libopenmpt-dev
  libgtest-dev libbenchmark-dev clang-format
  libfontconfig-dev
  fonts-liberation fonts-dejavu-core fonts-wqy-microhei
  xvfb xdotool x11-utils dbus-daemon pulseaudio pulseaudio-utils imagemagick
  librsvg2-bin desktop-file-utils appstream groff-base
  at-spi2-core python3-pyatspi dbus-x11
  qt6-wayland weston
  chromium
  openbox git lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# --list: only name what is missing, for an administrator to install.
if [ "${1:-}" = "--list" ]; then
  [ ${#missing[@]} -eq 0 ] || printf '%s\n' "${missing[@]}"
  exit 0
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  sudo=(sudo)
else
  echo "These Debian packages are missing, and installing them needs root or sudo:" >&2
  echo "  ${missing[*]}" >&2
  echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
  echo "(scripts/setup.sh --list names them one a line); then run this command again." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
