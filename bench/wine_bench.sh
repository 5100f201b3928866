#!/usr/bin/env bash
# The Windows program under Wine, against the least that a Win32 program
# costs, in one run and as ratios with their spread:
#   start-up: from launch until the client area's last paint (XDamage,
#             tests/e2e/draw_watcher.cpp), against a Win32 window with one
#             label (bench/win32_floor_window.cpp), the two taking turns;
#   idle:     CPU time over 10 s of the program and of its Wine server,
#             idle, against a window whose 10 ms timer does nothing (the
#             same floor program);
#   trace:    from an X click on OK until the 360th segment is on the
#             screen, divided by the 3.6 s that 360 ticks take
#             (bench/trace_watcher.cpp).
# Each program runs in a Wine prefix of its own, made from the build's.
# Run inside run_in_xvfb.sh.
#
#   wine_bench.sh BIN_DIR WIN_DIR    (build-bench and build-win64-bench)
set -uo pipefail
bin=$1 win=$2
rounds=${ROUNDS:-15}
idle_rounds=${IDLE_ROUNDS:-5}
here=$(dirname "$0")
source "$here/figures.sh"
source "$here/../tests/wine/wine_prefix.sh"
scratch=$(mktemp -d)
trap 'drop_private_prefix; rm -rf "$scratch"' EXIT
use_private_prefix "$win/rozvinka.exe" || exit 1

# The watchers start a program by its path and know its window by its
# process: a script that becomes Wine running the Windows program.
write_launcher() { # name program.exe [argument]
    printf '#!/bin/sh\nexec wine %q %s >/dev/null 2>&1\n' "$win/$2" "${3:-}" >"$scratch/$1"
    chmod +x "$scratch/$1"
}
write_launcher rozvinka rozvinka.exe
write_launcher win32_label_window win32_floor_window.exe label
write_launcher win32_idle_timer win32_floor_window.exe timer
drawn() { # program -> µs from launch to its last paint
    local line
    line=$("$bin/draw_watcher" "$scratch/$1") || return 1
    read -r _ us _ <<<"$line"
    echo "$us"
}
# Wine's server runs beside the program as long as the prefix is used.
wine_quietly "$win/win32_floor_window.exe" label >/dev/null 2>&1 &
keeper=$!
for _ in $(seq 100); do xdotool search --name '^Label$' >/dev/null 2>&1 && break; sleep 0.05; done
server=$(pgrep -n wineserver)
[ -n "$server" ] || { echo "no Wine server"; exit 1; }

for program in win32_label_window rozvinka; do drawn "$program" >/dev/null; done # warm-up
ratios=() ms=()
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 0 ]; then
        label=$(drawn win32_label_window) && us=$(drawn rozvinka)
    else
        us=$(drawn rozvinka) && label=$(drawn win32_label_window)
    fi || { echo "no window"; exit 1; }
    ratios+=("$(ratio "$us" "$label")")
    ms+=("$(echo "$us / 1000" | bc -l)")
done
echo "under Wine $(wine --version 2>/dev/null), $(nproc) core(s):"
echo "  start-up, rozvinka / one-label Win32 window:  $(printf '%s\n' "${ratios[@]}" | spread)"
echo "  start-up of rozvinka, ms:                      $(printf '%s\n' "${ms[@]}" | spread 1)"

# CPU ticks of a process (user and system).
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
idle_ticks() { # program title -> ticks of it and the server over 10 s
    local pid before
    "$scratch/$1" &
    pid=$!
    for _ in $(seq 200); do xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1 && break; sleep 0.05; done
    sleep 2 # past the first paints
    before=$(($(ticks "$pid") + $(ticks "$server")))
    sleep 10
    echo $(($(ticks "$pid") + $(ticks "$server") - before))
    kill "$pid"
    wait "$pid" 2>/dev/null
}
idle=()
for _ in $(seq "$idle_rounds"); do
    program=$(idle_ticks rozvinka Rozvinka)
    floor=$(idle_ticks win32_idle_timer Idle)
    idle+=("$(ratio "$program" "$((floor > 0 ? floor : 1))")")
done
echo "  idle 10 s, rozvinka / empty 10 ms timer:      $(printf '%s\n' "${idle[@]}" | spread)"

mapfile -t traces < <("$bin/trace_watcher" "$scratch/rozvinka" "${TRACES:-5}")
echo "  trace, click on OK to the 360th segment / 3.6 s: $(printf '%s\n' "${traces[@]}" | spread 4)"
kill "$keeper" 2>/dev/null
