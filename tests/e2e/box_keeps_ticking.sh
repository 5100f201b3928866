#!/usr/bin/env bash
# A box opened in the middle of a trace stops nothing: the segments keep
# reaching the screen one tick after another while it opens. The display
# says it has a window manager that tells frames (_NET_SUPPORTED) but none
# answers, the slowest case for a program that would wait for the answer.
# Run without a window manager; the window takes the keyboard itself.
set -uo pipefail
gaps=$1 program=$2
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_REQUEST_FRAME_EXTENTS

"$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
wait_for_focus "$window" || stop "the window did not take the keyboard focus"
type_ratio_and_ok 1 1
# The trace is under way once segments come.
tracing() { read -r count _ < <("$gaps" "$window" 100) && [ "$count" -gt 3 ]; }
wait_until tracing || stop "no trace began"

# Konec, clicked once the paints are watched, and 700 ms of them.
read -r segments longest < <("$gaps" "$window" 700 \
    xdotool mousemove --window "$window" "${konec[@]}" click 1)
confirm=$(wait_for_window '^Confirm$') || stop "Konec did not ask"
echo "while the question opened: $segments segments, longest gap $longest ms"
wait_for_focus "$confirm" || stop "the question did not get the keyboard focus"
xdotool key Escape
# Ticks come every 10 ms; a machine with every core busy delays some by
# tens of milliseconds (26 segments and a 65 ms gap were seen beside the
# whole suite), but a GUI thread that waits for the window manager's answer
# stops them for its patience, 200 ms or more.
[ "$segments" -ge 10 ] || stop "only $segments segments in 700 ms"
[ "$longest" -le 150 ] || stop "the segments stopped for $longest ms"
conclude "the trace went on while the question opened"
