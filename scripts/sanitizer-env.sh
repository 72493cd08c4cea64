#!/usr/bin/env bash
# Runs a command (e.g. ctest --test-dir build-sanitize) with the sanitizer
# settings: stop at the first error, leak checks with the suppressions of
# scripts/lsan.supp (leaks inside system libraries only). No strict string
# checks: the X keyboard library copies names that are not NUL-terminated
# with strndup, correctly, which those checks report as an overflow.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$@"
