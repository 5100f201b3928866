#!/usr/bin/env bash
# The program as a native Wayland client: weston runs nested in the X display
# (its X11 back end), so that xdotool's keys reach weston and through it the
# program. Keyboard only: 1, Tab, 1, Tab, Tab, Enter (OK with 1 : 1), then,
# while the curve grows, Tab four times to Konec, Space, and Enter for Yes:
# the program must end with exit code 0. Placement is the compositor's, so of
# the window's picture only its colours are looked for, anywhere on the
# screen: its red labels to know that it is drawn, black to see the curve.
# Which window has the keyboard is read from the program's own record of the
# protocol (WAYLAND_DEBUG): the surface that the compositor's last keyboard
# enter named, and the title of its toplevel.
set -uo pipefail
program=$1
trap 'kill ${pid:-} 2>/dev/null; stop_weston' EXIT
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/screenshot.sh"
source "$(dirname "$0")/weston.sh"
start_weston

protocol=$runtime/protocol.log
running() { kill -0 "$pid" 2>/dev/null; }
drawn() { running && [ "$(red_pixels)" -gt 50 ]; }
black_pixels() { colour_pixels "00 00 00"; }
# 1 : 1 draws well over a thousand black pixels beyond the window's texts.
curve_grows() { running && [ "$(black_pixels)" -gt $((text_pixels + 1000)) ]; }

WAYLAND_DEBUG=client WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$program" 2>"$protocol" &
pid=$!
wait_until drawn || stop "the window was not drawn"
# The window belongs to its desktop entry: a Wayland shell finds the entry by
# the toplevel's app id, which must be the entry's file name.
entry_file=$(dirname "$0")/../../data/cz.rozvinka.rozvinka.desktop
[ -f "$entry_file" ] || stop "no desktop entry at $entry_file"
entry=$(basename "$entry_file" .desktop)
app_ids=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\(.*\)")$/\1/p' "$protocol" | sort -u)
[ "$app_ids" = "$entry" ] || stop "the window's app id is \"$app_ids\", not the entry's \"$entry\""
grep -q 'VmRSS' "/proc/$pid/status" &&
    echo "resident memory on Wayland: $(awk '/VmRSS/ {print $2}' "/proc/$pid/status") KiB"
# The compositor gives a new window the keyboard when it maps it, but if the
# seat had no keyboard yet then (weston's own X window not focused, on a busy
# machine), it never does: a click on the window, as a user would, gives it.
E2E_PATIENCE=5 wait_until keyboard_on "$protocol" Rozvinka || {
    echo "the window did not get the keyboard at once ($(keyboard_record "$protocol")); clicked"
    click_red_label
    wait_until keyboard_on "$protocol" Rozvinka || stop "the window did not get the keyboard: $(keyboard_record "$protocol")"
}
text_pixels=$(black_pixels)
xdotool type --delay 50 1
xdotool key --delay 50 Tab
xdotool type --delay 50 1
xdotool key --delay 50 Tab Tab Return
wait_until curve_grows || stop "1 : 1 and OK drew no curve"
xdotool key --delay 50 Tab Tab Tab Tab space
wait_until keyboard_on "$protocol" Confirm ||
    stop "Konec did not ask, or the question did not get the keyboard: $(keyboard_record "$protocol")"
xdotool key Return
wait_for_exit "$pid" || {
    running && [ "$(red_pixels)" -gt 50 ] && stop "Konec and Yes did not close the window"
    stop "the window went on Yes, but the process was still there $E2E_PATIENCE s later"
}
wait "$pid"
status=$?
pid=
[ $status -eq 0 ] || stop "exit code $status"
conclude "Wayland: typed, traced, asked and ended with exit code 0"
