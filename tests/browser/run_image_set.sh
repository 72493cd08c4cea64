#!/usr/bin/env bash
# The exporter's 1x/2x strips as a real browser shows them: headless Chromium
# draws a page using each look's BTN.css at device scale factor 2 and 1, and
# every button on it must be the matching rows of BTN@2x.png or BTN.png, pixel
# for pixel. Needs no X server.
#
#   tests/browser/run_image_set.sh BUILD/bin/vantro-export
#
# A missing tool is a failure, not a skip: scripts/setup.sh installs them.
set -u
EXPORTER="$1"
HERE=$(cd "$(dirname "$0")" && pwd)

BROWSER=$(command -v chromium || command -v chromium-browser || true)
missing=()
[ -n "$BROWSER" ] || missing+=(chromium)
command -v convert >/dev/null || missing+=("convert (imagemagick)")
command -v python3 >/dev/null || missing+=(python3)
[ -x "$EXPORTER" ] || missing+=("$EXPORTER")
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: missing ${missing[*]} (scripts/setup.sh installs the packages)"
  exit 1
fi

WORK=$(mktemp -d /tmp/vbm-browser.XXXXXX)
python3 "$HERE/image_set.py" "$EXPORTER" "$BROWSER" "$WORK"
rc=$?
# The pages and screenshots stay for a look when something differed.
if [ $rc -eq 0 ]; then rm -rf "$WORK"; else echo "kept for inspection: $WORK"; fi
exit $rc
