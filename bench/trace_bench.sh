#!/usr/bin/env bash
# The trace as a user sees it: an X click on OK until the 360th segment is on
# the screen, divided by the 3.6 s that 360 ticks of 10 ms take, alone and
# with a busy loop on every core. Several launches of the program (RUNS, 5 by
# default), each tracing TRACES times (7), the two conditions taking turns;
# given as the median of all traces with their spread (the 25th to the 75th
# percentile, and the lowest and highest), and the range of the launches'
# own medians. Run inside run_in_xvfb.sh.
set -uo pipefail
bin=$1
runs=${RUNS:-5}
traces=${TRACES:-7}

source "$(dirname "$0")/figures.sh"
start_session_bus
busy=()
trap 'kill "$bus_pid" ${busy[@]+"${busy[@]}"} 2>/dev/null' EXIT

median() { sort -g | awk '{v[NR] = $1} END {printf "%.4f\n", v[int((NR + 1) / 2)]}'; }

cores=$(nproc)
alone=() loaded=() alone_runs=() loaded_runs=()
for _ in $(seq "$runs"); do
    mapfile -t got < <("$bin/trace_watcher" "$bin/rozvinka" "$traces")
    alone+=("${got[@]}")
    alone_runs+=("$(printf '%s\n' "${got[@]}" | median)")
    for _ in $(seq "$cores"); do
        (while :; do :; done) &
        busy+=($!)
    done
    mapfile -t got < <("$bin/trace_watcher" "$bin/rozvinka" "$traces")
    kill "${busy[@]}"
    busy=()
    loaded+=("${got[@]}")
    loaded_runs+=("$(printf '%s\n' "${got[@]}" | median)")
done
range() { sort -g | awk 'NR == 1 {low = $1} {high = $1} END {printf "%.4f to %.4f", low, high}'; }
echo "trace, click on OK to the 360th segment on screen / 3.6 s ($runs launches of $traces traces):"
echo "  alone:                $(printf '%s\n' "${alone[@]}" | spread 4); launches $(printf '%s\n' "${alone_runs[@]}" | range)"
echo "  all $cores cores busy: $(printf '%s\n' "${loaded[@]}" | spread 4); launches $(printf '%s\n' "${loaded_runs[@]}" | range)"
