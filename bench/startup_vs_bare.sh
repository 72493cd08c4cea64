#!/bin/bash
# Start-up of the program beside a bare Qt window of the same kind
# (bench_bare_window): each is timed from exec until its window is visible on
# the screen, in alternating runs, and its resident memory is read at that
# moment. Prints both medians and the ratios. Runs under an X server and a
# sound server of its own (scripts/x-session.sh); nothing else should run.
#   bench/startup_vs_bare.sh [build/bin] [RUNS, at least 9; default 15]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-$here/../build/bin}")
runs=${2:-15}
[ "$runs" -ge 9 ] || { echo "at least 9 runs" >&2; exit 1; }
for tool in Xvfb xdotool pulseaudio "$bin/vantro-button-maker" "$bin/bench_bare_window"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

work=$(mktemp -d /tmp/vbm-startup.XXXXXX)
. "$here/../scripts/x-session.sh"
x_session_start "$work"
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    x_session_stop
    rm -rf "$work"
}
trap cleanup EXIT
start_pulse || { echo "the sound server did not start" >&2; exit 1; }
# The program in a folder of its own, as a user runs a copy: it writes its
# music file and reads its presets there.
mkdir "$work/app"
cp "$bin/vantro-button-maker" "$work/app/"

# One run: prints "MILLISECONDS RSS_KB". Each start is a fresh one: the music
# file the previous run left is removed, as an exit would have.
one_run() {
    rm -f "$work/app/music.xm"
    local t0 t1 rss
    t0=$(date +%s%N)
    (cd "$work/app" && exec "$1" >/dev/null 2>&1) &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before showing a window" >&2; exit 1; }
    done
    t1=$(date +%s%N)
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    echo "$(((t1 - t0) / 1000000)) $rss"
}

# One unmeasured start of each warms the caches.
one_run "$bin/bench_bare_window" >/dev/null
one_run "$work/app/vantro-button-maker" >/dev/null
: >"$work/bare" ; : >"$work/program"
for i in $(seq "$runs"); do
    # Alternating, and which goes first alternates too.
    if [ $((i % 2)) -eq 1 ]; then
        one_run "$bin/bench_bare_window" >>"$work/bare"
        one_run "$work/app/vantro-button-maker" >>"$work/program"
    else
        one_run "$work/app/vantro-button-maker" >>"$work/program"
        one_run "$bin/bench_bare_window" >>"$work/bare"
    fi
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
prog_ms=$(cut -d' ' -f1 "$work/program" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
prog_kb=$(cut -d' ' -f2 "$work/program" | median)
echo "runs: $runs each"
echo "bare window:        $(tr '\n' ' ' <"$work/bare" | awk '{for (i = 1; i <= NF; i += 2) printf "%s ", $i}')ms"
echo "vantro-button-maker: $(tr '\n' ' ' <"$work/program" | awk '{for (i = 1; i <= NF; i += 2) printf "%s ", $i}')ms"
awk -v b="$bare_ms" -v p="$prog_ms" \
    'BEGIN { printf "start-up to a visible window (medians): bare %g ms, program %g ms, ratio %.2fx (target at most 1.2x)\n", b, p, p / b }'
awk -v b="$bare_kb" -v p="$prog_kb" \
    'BEGIN { printf "resident memory at the shown window (medians): bare %d KiB, program %d KiB, ratio %.2fx (target at most 1.5x)\n", b, p, p / b }'
