#!/usr/bin/env bash
# The whole project built with AddressSanitizer and UndefinedBehaviorSanitizer
# in ./build-sanitize, beside the normal build (same compiler, same packages).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVBM_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j2
