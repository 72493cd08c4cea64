#!/usr/bin/env bash
# The whole project built with AddressSanitizer and UndefinedBehaviorSanitizer
# in ./build-sanitize, beside the normal build (same compiler, same packages).
# -O1 and line tables only: the sanitizers' own advice, and lighter to build
# than -O2 with full debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DVBM_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j2
