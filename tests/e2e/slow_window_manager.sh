#!/usr/bin/env bash
# A window manager that tells frames after a while, with a frame of 10, 0,
# 20 and 4 pixels. Run without a window manager. The delay says which:
#   400  far slower than the window takes to be made: the window comes
#        without waiting for it, and the boxes still stand centred with the
#        frame it told, since it was asked for ahead;
#   0    at once, as window managers answer: the answer is in while the
#        window's controls are made, and the window is mapped once, already
#        placed with the frame told, its client shrunk by it and the frame
#        centred (a first show that did not look for the answer would map
#        it unplaced and only resize it later).
set -uo pipefail
answerer=$1 program=$2 delay=$3
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
report_context="answer after $delay ms"
log=$(mktemp)
trap 'kill ${pid:-} ${helper:-} 2>/dev/null; rm -f "$log"' EXIT
"$answerer" "$delay" >"$log" &
helper=$!
claims_frames() { xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS; }
wait_until claims_frames || stop "the window manager did not start"

"$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
if [ "$delay" -lt 200 ]; then
    # The first geometry the window is shown with counts: it must not change.
    read -r x y width height < <(client_geometry "$window")
    # The frame centred on 1280 x 1024.
    expected="$(((1280 - 995) / 2 + 10)) $(((1024 - 686) / 2 + 20)) $((995 - 10)) $((686 - 24))"
    [ "$x $y $width $height" = "$expected" ] ||
        stop "the window was shown at $x, $y, $width x $height, not at $expected with the frame told"
    grep -q '^answered' "$log" || stop "the program did not ask for its frame"
    conclude "the window took the prompt answer and was shown placed with its frame"
fi
wait_for_focus "$window" || stop "the window did not take the keyboard focus"
# The main window's request, then the boxes' probe's, both answered.
answered_twice() { [ "$(grep -c '^answered' "$log")" -ge 2 ]; }
wait_until answered_twice || stop "the program did not ask for the boxes' frame: $(cat "$log")"

click_konec
confirm=$(wait_for_window '^Confirm$') || stop "Konec did not ask"
read -r x y width height < <(client_geometry "$confirm")
# Frame 10, 0, 20, 4 around the client, the frame centred on 1280 x 1024.
expected_x=$(((1280 - width - 10) / 2 + 10)) expected_y=$(((1024 - height - 24) / 2 + 20))
[ "$x,$y" = "$expected_x,$expected_y" ] ||
    stop "the question's client stands at $x, $y, not at $expected_x, $expected_y as with its frame centred"
xdotool key Escape
wait_gone "$confirm" || stop "Esc did not close the question"
conclude "the window came at once, and the question stood centred with the frame told later"
