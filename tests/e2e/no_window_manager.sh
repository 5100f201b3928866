#!/usr/bin/env bash
# Without a window manager nobody else hands out the keyboard focus: the
# window takes it itself when it is first shown, the box takes it when it
# opens, and the window takes it back when the box closes. Tab, Tab, Tab,
# Enter presses OK with d empty; the box that says so takes Enter; OK keeps
# the focus, and three Shift+Tab go back to d; then 1, Tab, 1, Tab, Tab,
# Enter presses OK with 1 : 1, and the curve appears.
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
xdotool key Tab Tab Tab Return
box=$(wait_until titled_box) || stop "OK with d empty showed no box"
wait_for_focus "$box" || stop "the box did not take the keyboard focus"
xdotool key Return
wait_gone "$box" || stop "Enter did not close the box"
wait_for_focus "$window" || stop "the window did not take the keyboard focus back"
xdotool key shift+Tab shift+Tab shift+Tab
type_ratio_and_ok 1 1
client_origin
wait_until one_to_one_finished "$shot" ||
    stop "the keys typed after the box drew no curve (focus: $(xdotool getwindowfocus 2>&1))"
conclude "typed keys reached OK, the box, then d, r and OK without a window manager"
