#!/usr/bin/env bash
# The style checks: clang-format over the tracked C++ sources (nothing is
# rewritten) and clang-tidy with the checks of .clang-tidy, which reads the
# compile commands of an already built tree in ./build.
# Usage: scripts/check-style.sh [format|tidy]   (both when no argument)
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
status=0

if [[ $what == all || $what == format ]]; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror || status=1
fi

if [[ $what == all || $what == tidy ]]; then
    if [[ ! -f build/compile_commands.json ]]; then
        echo "build/compile_commands.json is missing: configure and build first (scripts/build.sh)" >&2
        exit 2
    fi
    # Generated sources (moc, ui) must exist, so the tree is built first.
    git ls-files -z '*.cpp' | xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build --quiet || status=1
fi
exit $status
