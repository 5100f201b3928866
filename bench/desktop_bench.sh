#!/usr/bin/env bash
# Start-up and idle cost of rozvinka against floor programs, observed from
# outside in an Xvfb display, measured side by side (A B A B ...); each figure
# is the median of the pairwise ratios. Run inside run_in_xvfb.sh.
#   start-up: launch until the window is mapped (an X11 watcher), and peak memory
#   idle:     CPU time over 10 s, idle and with a finished curve, against an empty 10 ms timer
set -uo pipefail
bin=$1
rounds=${ROUNDS:-21}

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
# CPU time of all the process's threads so far, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {printf "%d\n", sum}'; }

# Starts a program under the X11 watcher, which sets launch_us (launch until
# its window is mapped) and launch_kib (peak memory once it is shown).
launch() { # program
    read -r launch_us launch_kib < <("$bin/map_watcher" "$1")
}

# The empty window is the floor; the window with one label shows what text
# alone costs above it. One launch of each first, so that no measured one
# reads its libraries and fonts from disk.
programs=(floor_window rozvinka label_window)
for program in "${programs[@]}"; do launch "$bin/$program"; done
time_ratios=() memory_ratios=() label_time_ratios=() label_memory_ratios=()
for _ in $(seq "$rounds"); do
    launch "$bin/floor_window"
    ta=$launch_us ma=$launch_kib
    launch "$bin/rozvinka"
    tb=$launch_us mb=$launch_kib
    launch "$bin/label_window"
    tc=$launch_us mc=$launch_kib
    time_ratios+=("$(echo "$tb / $ta" | bc -l)")
    memory_ratios+=("$(echo "$mb / $ma" | bc -l)")
    label_time_ratios+=("$(echo "$tc / $ta" | bc -l)")
    label_memory_ratios+=("$(echo "$mc / $ma" | bc -l)")
done
ratio() { printf '%s\n' "$@" | median; }
printf 'start-up time   rozvinka / empty window: %.3f   (one label / empty window: %.3f)\n' \
    "$(ratio "${time_ratios[@]}")" "$(ratio "${label_time_ratios[@]}")"
printf 'peak memory     rozvinka / empty window: %.3f   (one label / empty window: %.3f)\n' \
    "$(ratio "${memory_ratios[@]}")" "$(ratio "${label_memory_ratios[@]}")"

idle_cpu() { # program title [curve]; prints CPU nanoseconds over 10 s
    "$1" &
    local p=$! w before after
    w=$(xdotool search --sync --onlyvisible --name "^$2\$" | head -1)
    if [ "${3:-}" = curve ]; then
        xdotool type 1; xdotool key Tab; xdotool type 1; xdotool key Tab Tab Return
        sleep 4
    fi
    sleep 0.5
    before=$(cpu_ns $p)
    sleep 10
    after=$(cpu_ns $p)
    kill $p; wait $p 2>/dev/null
    echo $((after - before))
}
for mode in idle curve; do
    ratios=()
    for _ in $(seq "${IDLE_ROUNDS:-3}"); do
        a=$(idle_cpu "$bin/idle_timer" Idle)
        b=$(idle_cpu "$bin/rozvinka" Rozvinka $mode)
        ratios+=("$(echo "$b / $a" | bc -l)")
    done
    printf 'CPU over 10 s   rozvinka (%s) / empty timer: %.3f\n' "$mode" "$(printf '%s\n' "${ratios[@]}" | median)"
done

# The trace: OK to the 360th segment against 3.6 s, alone and with two other cores busy.
"$bin/trace_bench" | sed 's/^/alone:        /'
busy=()
for _ in 1 2; do (while :; do :; done) & busy+=($!); done
"$bin/trace_bench" | sed 's/^/2 cores busy: /'
kill "${busy[@]}"
