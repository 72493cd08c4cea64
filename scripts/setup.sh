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
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
