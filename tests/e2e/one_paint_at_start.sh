#!/usr/bin/env bash
# Under openbox the window is mapped at its design outer size, 995 x 686 with
# the frame, never resized afterwards, and its client area is painted whole
# once: the window manager's frame is known before the map. One whole paint of
# a Qt window shows as the same number of whole-area damage reports as a
# plain Qt window with one label gives, which paints once by construction.
# The program does not wait for the frame: where openbox has not answered by
# the show (it has not had the processor while the program made its
# controls, as on a busy machine), the window is mapped as it stands and
# fitted once: one size change, and at most one more whole paint (up to as
# many reports again), none where the fit came before the first paint. That may
# happen in some rounds, never in all five; every round must end at the
# design size.
set -uo pipefail
watcher=$1 program=$2 reference=$3
source "$(dirname "$0")/../report.sh"
read -r _ _ once _ < <("$watcher" "$reference")
echo "one paint of a Qt window: $once whole-area damage report(s)"
[ "${once:-0}" -ge 1 ] || fail "the reference window was not seen painting"
placed=0
for round in 1 2 3 4 5; do
    read -r _ _ whole changes _ _ outer_width outer_height _ _ < <("$watcher" "$program")
    echo "round $round: $whole whole-area report(s), $changes size change(s), outer ${outer_width} x ${outer_height}"
    [ "${outer_width}x${outer_height}" = 995x686 ] || fail "outer size"
    if [ "$whole" = "$once" ] && [ "$changes" = 0 ]; then
        placed=$((placed + 1))
    elif [ "$changes" = 1 ] && [ "$whole" -ge "$once" ] && [ "$whole" -le $((2 * once)) ]; then
        echo "round $round: the frame came after the show; mapped as it stood, then fitted once"
    else
        fail "round $round: neither mapped at its size nor fitted once"
    fi
done
[ "$placed" -ge 1 ] || fail "the window was never mapped at its size and painted whole once"
conclude "the window was mapped at its size and painted whole once in $placed of 5 rounds"
