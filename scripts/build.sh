#!/usr/bin/env bash
# Set-up plus an optimised build in ./build (two parallel jobs: the machines have two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2
