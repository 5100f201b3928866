#!/usr/bin/env bash
# Start-up without a window manager and under two kinds of one, seen from
# outside: from launch until the client area's last paint (XDamage,
# tests/e2e/draw_watcher.cpp), as a ratio to a Qt window with one label
# (bench/label_window.cpp) launched under the same window manager in the
# same round. Two builds of the program take part: the program as it is,
# and the same sources built without the thread that loads fontconfig's
# rules while Qt connects to the display (rozvinka_without_font_preload).
# The window managers:
#   none     no window manager: the window is mapped the moment it asks;
#   openbox  answers the frame request at once;
#   silent   says it answers frame requests (_NET_SUPPORTED lists
#            _NET_REQUEST_FRAME_EXTENTS) and never does: a program that
#            waits for the answer is late by its whole patience.
# Prints, for each, the median of the pairwise ratios with their spread.
# Run inside run_in_xvfb.sh with XVFB_WINDOW_MANAGER=none; pin the whole run
# (taskset) to measure on fewer cores.
#
#   startup_bench.sh BIN_DIR
set -uo pipefail
bin=$1
rounds=${ROUNDS:-21}
cores=$(nproc)

source "$(dirname "$0")/figures.sh"
start_session_bus
manager=
trap 'kill "$bus_pid" $manager 2>/dev/null' EXIT
drawn() { # program -> µs from launch to its last paint
    local line
    line=$("$bin/draw_watcher" "$1") || return 1
    read -r _ us _ <<<"$line"
    echo "$us"
}
runs_openbox() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

programs=(label_window rozvinka rozvinka_without_font_preload)
for mode in none openbox silent; do
    if [ "$mode" = openbox ]; then
        openbox >/dev/null 2>&1 &
        manager=$!
        for _ in $(seq 100); do runs_openbox && break; sleep 0.05; done
    elif [ "$mode" = silent ]; then
        kill "$manager" && wait "$manager" 2>/dev/null
        manager=
        xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_REQUEST_FRAME_EXTENTS
    fi
    for program in "${programs[@]}"; do drawn "$bin/$program" >/dev/null; done # warm-up
    with=() without=() ms=()
    for round in $(seq "$rounds"); do
        declare -A us=()
        # A different program goes first each round.
        for i in 0 1 2; do
            program=${programs[(i + round) % 3]}
            us[$program]=$(drawn "$bin/$program") || { echo "no window from $program"; exit 1; }
        done
        with+=("$(ratio "${us[rozvinka]}" "${us[label_window]}")")
        without+=("$(ratio "${us[rozvinka_without_font_preload]}" "${us[label_window]}")")
        ms+=("$(echo "${us[rozvinka]} / 1000" | bc -l)")
    done
    echo "start-up under $mode, $cores core(s), launch to the window drawn ($rounds rounds):"
    echo "  rozvinka / one-label Qt window:                  $(printf '%s\n' "${with[@]}" | spread)"
    echo "  without the font preload / one-label Qt window:  $(printf '%s\n' "${without[@]}" | spread)"
    echo "  rozvinka in ms:                                  $(printf '%s\n' "${ms[@]}" | spread)"
done
