#!/usr/bin/env bash
# A window manager that says it tells frames (_NET_SUPPORTED lists
# _NET_REQUEST_FRAME_EXTENTS) but never answers must not keep the window
# from the screen: the program gives up on the answer and shows its window
# within 300 ms more than a plain Qt window with one label takes, which waits
# for nothing. The window then stands as without a window manager: its
# client area 995 x 686, the frame's place, centred. Run without a window
# manager; the best of three launches of each counts, so that a busy machine
# does not decide.
set -uo pipefail
watcher=$1 program=$2 reference=$3
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_REQUEST_FRAME_EXTENTS
source "$(dirname "$0")/../report.sh"
# The fewest µs from launch to the window's last paint over three launches,
# and the client area's size.
best() { # program -> "µs width height"
    local shortest= drawn width height
    for _ in 1 2 3; do
        read -r _ drawn _ _ width height _ < <("$watcher" "$1")
        [ -n "$drawn" ] || return 1
        if [ -z "$shortest" ] || [ "$drawn" -lt "$shortest" ]; then
            shortest=$drawn
        fi
    done
    echo "$shortest $width $height"
}
read -r reference_time _ < <(best "$reference") || fail "the reference window was not drawn"
read -r program_time client_width client_height < <(best "$program") || fail "the window was not drawn"
[ -n "${reference_time:-}" ] && [ -n "${program_time:-}" ] || exit 1
echo "launch to the window drawn: rozvinka $((program_time / 1000)) ms," \
    "a one-label Qt window $((reference_time / 1000)) ms"
[ "$((program_time - reference_time))" -le 300000 ] ||
    fail "the window came $(((program_time - reference_time) / 1000)) ms after the reference window"
[ "${client_width}x${client_height}" = 995x686 ] ||
    fail "the client area is ${client_width} x ${client_height}, not 995 x 686"
conclude "the window came at once with a window manager that never answers"
