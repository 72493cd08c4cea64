#!/usr/bin/env bash
# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (./build-sanitize) and run under the sanitizer settings.
# The soak run (label soak) checks that resident memory stays flat over 10,000
# exports: it runs in the normal build only, since AddressSanitizer keeps
# freed memory in quarantine (up to 256 MiB), which grows any process's
# resident size on purpose. Leaks are still found by every other test here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-sanitize.sh
scripts/sanitizer-env.sh ctest --test-dir build-sanitize --output-on-failure --label-exclude soak
