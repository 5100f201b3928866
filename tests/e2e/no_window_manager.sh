#!/usr/bin/env bash
# Without a window manager nobody else hands out the keyboard focus: the
# window takes it itself when it is first shown, so what is typed at once
# lands in d. 1, Tab, 1, Tab, Tab, Enter presses OK with 1 : 1, and the curve
# appears.
set -uo pipefail
program=$1
shot=$(mktemp --suffix=.ppm)
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/screenshot.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
trap 'rm -f "$shot"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

"$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
wait_for_focus "$window" ||
    stop "the window did not take the keyboard focus (focus: $(xdotool getwindowfocus 2>&1))"
# Keys go to whatever window has the focus; none is chosen here.
type_ratio_and_ok 1 1
client_origin
# The curve's point at 360 degrees for 1 : 1.
curve_drawn() {
    screenshot "$shot"
    [ "$(image_pixel "$shot" 340 476)" = "#000000" ]
}
wait_until curve_drawn ||
    stop "the keys typed at start drew no curve (focus: $(xdotool getwindowfocus 2>&1))"
conclude "typed keys reached d, r and OK without a window manager"
