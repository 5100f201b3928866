#!/usr/bin/env bash
# Instructions of one tracing tick with its repaint, counted by callgrind under
# Qt's offscreen platform, against the QPainter baseline, and the far ratios
# against 1 : 1. Callgrind's counts repeat exactly, so one run of each suffices.
set -euo pipefail
bin=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

instructions() { # name arguments...
    local name=$1
    shift
    valgrind --tool=callgrind --toggle-collect=measured_ticks \
        --callgrind-out-file="$out/$name.out" "$bin/tick_repaint_bench" "$@" >/dev/null 2>&1
    awk '/^summary:/ {print $2}' "$out/$name.out"
}

baseline=$(instructions baseline baseline)
near=$(instructions near rozvinka 1 1)
far=$(instructions far rozvinka 2147483647 1)
low=$(instructions low rozvinka -2147483648 1)
echo "instructions per tick with repaint: rozvinka 1:1 $((near / 360)), baseline $((baseline / 360))"
printf 'per tick   rozvinka 1:1 / QPainter baseline: %.3f\n' "$(echo "$near / $baseline" | bc -l)"
printf 'per tick   2147483647:1 / 1:1:  %.3f\n' "$(echo "$far / $near" | bc -l)"
printf 'per tick   -2147483648:1 / 1:1: %.3f\n' "$(echo "$low / $near" | bc -l)"
