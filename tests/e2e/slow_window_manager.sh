#!/usr/bin/env bash
# A window manager that tells frames slowly (400 ms, slower than the first
# show waits, faster than the boxes' probe does): the window comes without
# waiting for it, and the boxes still stand centred with the frame it told,
# since it was asked for ahead. Run without a window manager.
set -uo pipefail
answerer=$1 program=$2
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
log=$(mktemp)
trap 'kill ${pid:-} ${helper:-} 2>/dev/null; rm -f "$log"' EXIT
"$answerer" 400 >"$log" &
helper=$!
claims_frames() { xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS; }
wait_until claims_frames || stop "the slow window manager did not start"

"$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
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
