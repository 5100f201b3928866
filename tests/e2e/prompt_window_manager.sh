#!/usr/bin/env bash
# A window manager that tells frames well within the first show's patience
# (here after 20 ms): the window waits for the answer and is mapped once,
# already placed with the frame told, its client shrunk by it and the frame
# centred. A first show that gave up sooner would map the window unplaced
# and only resize it later. Run without a window manager.
set -uo pipefail
answerer=$1 program=$2
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
log=$(mktemp)
trap 'kill ${pid:-} ${helper:-} 2>/dev/null; rm -f "$log"' EXIT
"$answerer" 20 >"$log" &
helper=$!
claims_frames() { xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS; }
wait_until claims_frames || stop "the prompt window manager did not start"

"$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
# The first geometry the window is shown with counts: it must not change.
read -r x y width height < <(client_geometry "$window")
# Frame 10, 0, 20, 4 around the client, the frame centred on 1280 x 1024.
expected="$(((1280 - 995) / 2 + 10)) $(((1024 - 686) / 2 + 20)) $((995 - 10)) $((686 - 24))"
[ "$x $y $width $height" = "$expected" ] ||
    fail "the window was shown at $x, $y, $width x $height, not at $expected with the frame told"
grep -q '^answered' "$log" || fail "the program did not ask for its frame"
conclude "the window waited for a prompt answer and was shown placed with its frame"
