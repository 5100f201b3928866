#!/usr/bin/env bash
# Under openbox the window is mapped at its design outer size, 995 x 686 with
# the frame, never resized afterwards, and its client area is painted whole
# once: the window manager's frame is known before the map. One whole paint of
# a Qt window shows as the same number of whole-area damage reports as a
# plain Qt window with one label gives, which paints once by construction.
set -uo pipefail
watcher=$1 program=$2 reference=$3
source "$(dirname "$0")/../report.sh"
read -r _ _ once _ < <("$watcher" "$reference")
echo "one paint of a Qt window: $once whole-area damage report(s)"
[ "${once:-0}" -ge 1 ] || fail "the reference window was not seen painting"
for round in 1 2 3; do
    read -r _ _ whole changes _ _ outer_width outer_height _ _ < <("$watcher" "$program")
    echo "round $round: $whole whole-area report(s), $changes size change(s), outer ${outer_width} x ${outer_height}"
    [ "$whole" = "$once" ] || fail "the client area was painted whole more than once"
    [ "$changes" = 0 ] || fail "the size changed after the map"
    [ "${outer_width}x${outer_height}" = 995x686 ] || fail "outer size"
done
conclude "the window was mapped at its size and painted whole once"
