#!/bin/bash
# Start-up of the program beside a bare Qt window of the same kind
# (bench_bare_window) and beside that window after the sound output check the
# program must make first (bench_bare_window_audio, the floor): each is timed
# from exec until its window is visible on the screen, in alternating runs, and
# its resident memory is read at that moment. Prints the medians and the
# ratios, and the processor time the main thread had used by then: on a busy
# machine a start waits for the processor, and that time, unlike the wall
# clock, barely moves. Runs under an X server and a sound server of its own
# (scripts/x-session.sh); nothing else should run.
#   bench/startup_vs_bare.sh [build/bin] [RUNS, at least 9; default 15]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-$here/../build/bin}")
runs=${2:-15}
[ "$runs" -ge 9 ] || { echo "at least 9 runs" >&2; exit 1; }
for tool in Xvfb xdotool pulseaudio "$bin/vantro-button-maker" "$bin/bench_bare_window" "$bin/bench_bare_window_audio"; do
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
# music file and reads its presets there, and loads its sound module from there.
mkdir "$work/app"
cp "$bin/vantro-button-maker" "$bin/libvbm-audio.so" "$work/app/"

# One run: prints "MILLISECONDS RSS_KB MAIN_THREAD_CPU_MS". Each start is a
# fresh one: the music file the previous run left is removed, as an exit would
# have.
one_run() {
    rm -f "$work/app/music.xm"
    local t0 t1 rss cpu
    t0=$(date +%s%N)
    (cd "$work/app" && exec "$1" >/dev/null 2>&1) &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before showing a window" >&2; exit 1; }
    done
    t1=$(date +%s%N)
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    cpu=$(awk '{print int($1 / 1000000)}' "/proc/$pid/task/$pid/schedstat")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    echo "$(((t1 - t0) / 1000000)) $rss $cpu"
}

# One unmeasured start of each warms the caches.
programs=("$bin/bench_bare_window" "$bin/bench_bare_window_audio" "$work/app/vantro-button-maker")
names=(bare floor program)
for p in "${programs[@]}"; do one_run "$p" >/dev/null; done
for n in "${names[@]}"; do : >"$work/$n"; done
for i in $(seq "$runs"); do
    # Alternating, and which goes first turns too.
    for k in 0 1 2; do
        j=$(((i + k) % 3))
        one_run "${programs[$j]}" >>"$work/${names[$j]}"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { cut -d' ' -f"$2" "$work/$1" | median; }
echo "runs: $runs each"
for n in "${names[@]}"; do
    printf '%-8s %s ms\n' "$n:" "$(cut -d' ' -f1 "$work/$n" | tr '\n' ' ')"
done
awk -v b="$(column bare 1)" -v f="$(column floor 1)" -v p="$(column program 1)" \
    'BEGIN { printf "start-up to a visible window (medians): bare %g ms, floor %g ms, program %g ms; program/bare %.2fx (target at most 1.2x), floor/bare %.2fx, program/floor %.2fx\n", b, f, p, p / b, f / b, p / f }'
awk -v b="$(column bare 3)" -v f="$(column floor 3)" -v p="$(column program 3)" \
    'BEGIN { printf "main thread processor time to the shown window (medians): bare %g ms, floor %g ms, program %g ms; program/bare %.2fx, program/floor %.2fx\n", b, f, p, p / b, p / f }'
awk -v b="$(column bare 2)" -v p="$(column program 2)" \
    'BEGIN { printf "resident memory at the shown window (medians): bare %d KiB, program %d KiB, ratio %.2fx (target at most 1.5x)\n", b, p, p / b }'
