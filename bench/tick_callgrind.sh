#!/usr/bin/env bash
# Instructions per tracing tick with its repaint, counted by callgrind in an
# X display (Qt's xcb platform, so the flush to the X server is counted), for
# rozvinka against the QPainter baseline: the tick handler with the paint it
# causes, and the whole process (every thread) over a trace driven by the
# 10 ms timer. Also the far ratios against 1 : 1. Callgrind's counts repeat
# exactly for the handler; over a trace the event loop's wake-ups vary a
# little, so that figure is the median of a few runs with their spread.
# Run inside run_in_xvfb.sh.
set -euo pipefail
bin=$1
runs=${TRACE_RUNS:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=xcb

handler() { # name arguments...: instructions of measured_ticks
    local name=$1
    shift
    valgrind --tool=callgrind --toggle-collect=measured_ticks \
        --callgrind-out-file="$out/$name.out" "$bin/tick_repaint_bench" "$@" >/dev/null 2>&1
    awk '/^summary:/ {print $2}' "$out/$name.out"
}
trace() { # name arguments...: instructions of every thread from the first tick to the 360th
    local name=$1
    shift
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/$name.%p.out" \
        "$bin/tick_repaint_bench" "$@" trace >/dev/null 2>&1
    cat "$out/$name".*.out | awk '/^totals:/ {sum += $2} END {print sum}'
    rm -f "$out/$name".*.out
}
ratio() { echo "$1 / $2" | bc -l; }
spread() { sort -g | awk '{v[NR]=$1} END {printf "%.3f (%.3f to %.3f, %d runs)", v[int((NR+1)/2)], v[1], v[NR], NR}'; }

baseline=$(handler baseline baseline)
near=$(handler near rozvinka 1 1)
far=$(handler far rozvinka 2147483647 1)
low=$(handler low rozvinka -2147483648 1)
echo "instructions per tick, handler with its paint and flush: rozvinka 1:1 $((near / 360)), QPainter baseline $((baseline / 360))"
printf 'per tick, handler   rozvinka 1:1 / QPainter baseline: %.3f\n' "$(ratio "$near" "$baseline")"
ratios=()
for _ in $(seq "$runs"); do
    b=$(trace baseline baseline)
    r=$(trace near rozvinka 1 1)
    ratios+=("$(ratio "$r" "$b")")
done
echo "instructions per tick, whole process over a trace: rozvinka 1:1 $((r / 360)), QPainter baseline $((b / 360))"
printf 'per tick, trace     rozvinka 1:1 / QPainter baseline: %s\n' "$(printf '%s\n' "${ratios[@]}" | spread)"
printf 'per tick, handler   2147483647:1 / 1:1:  %.3f\n' "$(ratio "$far" "$near")"
printf 'per tick, handler   -2147483648:1 / 1:1: %.3f\n' "$(ratio "$low" "$near")"
