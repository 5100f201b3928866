#!/usr/bin/env bash
# Without a window manager nobody else hands out the keyboard focus: the
# window takes it itself when it is first shown, so what is typed at once
# lands in d. 1, Tab, 1, Tab, Tab, Enter presses OK with 1 : 1, and the curve
# appears.
set -uo pipefail
program=$1
shot=$(mktemp --suffix=.ppm)
source "$(dirname "$0")/screenshot.sh"
source "$(dirname "$0")/wait.sh"
trap 'rm -f "$shot"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

"$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || { echo "FAIL: the window did not appear"; exit 1; }
wait_for_focus "$window" ||
    { echo "FAIL: the window did not take the keyboard focus (focus: $(xdotool getwindowfocus 2>&1))"; exit 1; }
# Keys go to whatever window has the focus; none is chosen here.
xdotool type --delay 30 1
xdotool key Tab
xdotool type --delay 30 1
xdotool key Tab Tab Return
info=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
curve_drawn() {
    screenshot "$shot"
    [ "$(screen_pixel "$shot" $((x + 416 + 340)) $((y + 40 + 476)))" = "#000000" ]
}
if wait_until curve_drawn; then
    echo "PASS: typed keys reached d, r and OK without a window manager"
    exit 0
fi
echo "FAIL: the keys typed at start drew no curve (focus: $(xdotool getwindowfocus 2>&1))"
exit 1
