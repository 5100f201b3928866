#!/usr/bin/env bash
# What a user of the desktop sees, measured from outside in an Xvfb display
# with openbox and a session D-Bus, as on a desktop. Each figure is a ratio
# measured side by side (the programs take turns, round after round), given
# as the median of the pairwise ratios with their spread (the 25th to the
# 75th percentile, and the lowest and highest). Run inside run_in_xvfb.sh.
#   start-up: launch until the client area's last paint (XDamage), against an
#             empty Qt window, a Qt window with one label and an FLTK window
#             with one label; peak and private anonymous memory
#   idle:     CPU time over 10 s, idle and with a finished curve (checked on
#             the screen), against a window with an empty 10 ms timer; and
#             idle once left alone past the caret's rest (from 11 s on)
# The trace is measured by trace_bench.sh.
set -uo pipefail
bin=$1
rounds=${ROUNDS:-21}
idle_rounds=${IDLE_ROUNDS:-5}
source "$(dirname "$0")/../tests/e2e/screenshot.sh"
source "$(dirname "$0")/../tests/e2e/window.sh"

source "$(dirname "$0")/figures.sh"
start_session_bus
trap 'kill "$bus_pid" 2>/dev/null' EXIT

# Start-up: each launch gives drawn µs, peak KiB and private anonymous KiB.
launch() { # program -> sets drawn, peak, anon
    local line
    line=$("$bin/draw_watcher" "$1") || return 1
    read -r _ drawn _ _ _ _ _ _ peak anon <<<"$line"
}
programs=(floor_window label_window fltk_label_window rozvinka)
declare -A drawn_of peak_of anon_of
for program in "${programs[@]}"; do launch "$bin/$program"; done # warm-up: files cached
declare -a r_label r_floor r_fltk label_floor m_peak_label m_anon_label m_peak_floor ms_rozvinka ms_label
for round in $(seq "$rounds"); do
    # A different program goes first each round.
    for i in $(seq 0 3); do
        program=${programs[(i + round) % 4]}
        launch "$bin/$program" || { echo "no window from $program"; exit 1; }
        drawn_of[$program]=$drawn peak_of[$program]=$peak anon_of[$program]=$anon
    done
    r_label+=("$(ratio "${drawn_of[rozvinka]}" "${drawn_of[label_window]}")")
    r_floor+=("$(ratio "${drawn_of[rozvinka]}" "${drawn_of[floor_window]}")")
    r_fltk+=("$(ratio "${drawn_of[rozvinka]}" "${drawn_of[fltk_label_window]}")")
    label_floor+=("$(ratio "${drawn_of[label_window]}" "${drawn_of[floor_window]}")")
    m_peak_label+=("$(ratio "${peak_of[rozvinka]}" "${peak_of[label_window]}")")
    m_anon_label+=("$(ratio "${anon_of[rozvinka]}" "${anon_of[label_window]}")")
    m_peak_floor+=("$(ratio "${peak_of[rozvinka]}" "${peak_of[floor_window]}")")
    ms_rozvinka+=("$(echo "${drawn_of[rozvinka]} / 1000" | bc -l)")
    ms_label+=("$(echo "${drawn_of[label_window]} / 1000" | bc -l)")
done
echo "start-up, launch to the window drawn ($rounds rounds):"
echo "  rozvinka / one-label Qt window:   $(printf '%s\n' "${r_label[@]}" | spread)"
echo "  rozvinka / empty Qt window:       $(printf '%s\n' "${r_floor[@]}" | spread)"
echo "  rozvinka / one-label FLTK window: $(printf '%s\n' "${r_fltk[@]}" | spread)"
echo "  one-label / empty Qt window:      $(printf '%s\n' "${label_floor[@]}" | spread)"
echo "  rozvinka in ms:                   $(printf '%s\n' "${ms_rozvinka[@]}" | spread)"
echo "  one-label Qt window in ms:        $(printf '%s\n' "${ms_label[@]}" | spread)"
echo "memory once drawn:"
echo "  peak, rozvinka / one-label Qt window:      $(printf '%s\n' "${m_peak_label[@]}" | spread)"
echo "  peak, rozvinka / empty Qt window:          $(printf '%s\n' "${m_peak_floor[@]}" | spread)"
echo "  private anonymous, rozvinka / one-label:   $(printf '%s\n' "${m_anon_label[@]}" | spread)"
for program in "${programs[@]}"; do
    printf '  %-18s peak %6d KiB, private anonymous %6d KiB\n' "$program" "${peak_of[$program]}" \
        "${anon_of[$program]}"
done

# CPU time of all the process's threads so far, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {printf "%d\n", sum}'; }
shot=$(mktemp --suffix=.ppm)
idle_cpu() { # program title [curve]; prints CPU nanoseconds over 10 s, or nothing
    "$1" &
    local p=$! window before after
    window=$(xdotool search --sync --onlyvisible --name "^$2\$" | head -1)
    sleep 0.5
    [ "${3:-}" = rest ] && sleep 11
    if [ "${3:-}" = curve ]; then
        type_ratio_and_ok 1 1
        sleep 4.5
        # Counted only when the finished curve is on the screen.
        client_origin
        if ! one_to_one_finished "$shot"; then
            kill $p; wait $p 2>/dev/null
            return
        fi
    fi
    before=$(cpu_ns $p)
    sleep 10
    after=$(cpu_ns $p)
    kill $p; wait $p 2>/dev/null
    echo $((after - before))
}
for mode in idle curve rest; do
    ratios=() skipped=0
    for _ in $(seq "$idle_rounds"); do
        a=$(idle_cpu "$bin/idle_timer" Idle)
        b=$(idle_cpu "$bin/rozvinka" Rozvinka $mode)
        if [ -z "$b" ]; then skipped=$((skipped + 1)); continue; fi
        ratios+=("$(ratio "$b" "$a")")
    done
    echo "CPU over 10 s, rozvinka ($mode) / empty timer: $(printf '%s\n' "${ratios[@]}" | spread)$([ $skipped -gt 0 ] && echo ", $skipped round(s) without the curve on screen left out")"
done
rm -f "$shot"
