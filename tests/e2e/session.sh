#!/usr/bin/env bash
# A person's session: type 1 and 1, press OK with the keyboard, watch the
# curve finish, start again with "Nové zadání"; the close box and Alt+F4 ask
# the question, and a close behind it changes nothing; then "Konec" with Esc
# (the program goes on) and with Enter (it ends with exit code 0, through the
# usual teardown: on X11 the process is not left early, as on Wayland).
# Arguments: the program and the exit witness library.
set -uo pipefail
program=$1
witness_library=$2
shot=$(mktemp --suffix=.ppm)
witness=$(mktemp -u)
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/screenshot.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
trap 'rm -f "$shot" "$witness"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

# The colour at a point of the image area of the last screenshot, as #RRGGBB.
pixel() { image_pixel "$shot" "$1" "$2"; }
expect_pixel() { # x y colour what
    local got
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] || fail "$4: image pixel ($1, $2) is $got, expected $3"
}
# Whether the image pixel has the colour, in a new screenshot that stays.
shows() { # x y colour
    screenshot "$shot"
    [ "$(pixel "$1" "$2")" = "$3" ]
}
# The finished 1 : 1 curve, and its point at 45 degrees.
wait_for_finished_curve() { wait_until one_to_one_finished "$shot"; }
wait_for_growing_curve() { wait_until shows 339 263 "#000000"; }
# "d : r = " drawn in red: the controls are on the screen.
labels_drawn() {
    screenshot "$shot"
    [ "$(count_in_client 24 256 75 29 FF0000)" -gt 20 ]
}
count_in_client() { screen_count "$shot" $((origin_x + $1)) $((origin_y + $2)) "$3" "$4" "$5"; }
# The main window's controls are drawn in its own X window, none has one apart.
no_child_windows() { # after what
    xwininfo -children -id "$window" | grep -q '^ *0 children' ||
        fail "the main window has child X windows after $1: $(xwininfo -children -id "$window" | grep -c '^ *0x')"
}
# Where nothing is to happen, no state can be waited for: the program is
# given this long to do what it must not do.
observe() { sleep 1; }

LD_PRELOAD=$witness_library EXIT_WITNESS=$witness "$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
# Shown, framed and placed by the window manager, and given the keyboard.
wait_for_focus "$window" || fail "the window did not get the keyboard focus"
# The frame, of the design's outer size, centred on the screen; the client
# inside it. A window whose frame came after the show (a busy machine) is
# fitted once.
wait_until centred "$window" || fail "the frame stands $(off_centre "$window") px off the centre"
wait_until has_design_size ||
    fail "the frame's outer size is $(outer_size), not $design_size"
client_origin
wait_until labels_drawn || fail "the window's labels were not drawn"
no_child_windows "the start"
# The window belongs to its desktop entry: a desktop matches the window's
# class (the second string of WM_CLASS) with the entry's StartupWMClass.
entry=$(dirname "$0")/../../data/cz.rozvinka.rozvinka.desktop
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
window_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
[ -n "$startup_class" ] && [ "$window_class" = "$startup_class" ] ||
    fail "the window's class \"$window_class\" is not the entry's StartupWMClass \"$startup_class\""

# Before the first OK the image area shows only the window's background.
screenshot "$shot"
background=$(pixel -100 300)
expect_pixel 280 288 "$background" "before OK"
# "d : r = " and ":" are drawn pure red, the heading black.
[ "$(count_in_client 24 256 75 29 FF0000)" -gt 20 ] || fail "\"d : r = \" is not drawn red"
[ "$(count_in_client 160 256 8 29 FF0000)" -gt 3 ] || fail "\":\" is not drawn red"
[ "$(count_in_client 24 256 75 29 000000)" -eq 0 ] || fail "\"d : r = \" has black pixels"
[ "$(count_in_client 8 17 335 16 000000)" -gt 20 ] || fail "the heading is not drawn black"

# The caret starts in d: type, Tab to r, type, Tab twice to OK, Enter presses it.
type_ratio_and_ok 1 1

wait_for_finished_curve || fail "the curve did not reach its point at 360"
# The reference scene and the finished curve.
while read -r x y colour what; do
    expect_pixel "$x" "$y" "$colour" "$what"
done < <(finished_one_to_one)

# Nové zadání hides the image area.
click_new_input
wait_until shows 280 288 "$background" || fail "the image area is still shown after Nové zadání"

# The close box and Alt+F4, through the window manager, ask the same question
# as Konec; Esc refuses it and the program goes on.
ask_and_refuse() { # what
    local confirm
    confirm=$(wait_for_window '^Confirm$') || {
        fail "$1 did not ask"
        return
    }
    wait_for_focus "$confirm" || fail "the question did not get the keyboard focus after $1"
    xdotool key Escape
    wait_gone "$confirm" || fail "Esc did not close the question after $1"
    # The main window has the keyboard again once the answer is handled.
    wait_for_focus "$window" || fail "the window did not get the focus back after $1 and Esc"
    kill -0 "$pid" 2>/dev/null || fail "the program ended after $1 and Esc"
}
wmctrl -i -c "$window"
ask_and_refuse "the close box"
xdotool windowactivate --sync "$window"
wait_for_focus "$window" || fail "the window did not get the focus for Alt+F4"
xdotool key alt+F4
ask_and_refuse "Alt+F4"

# A curve grows; Konec asks; the window manager's close of the main window
# while the question is open is ignored, and Esc leaves everything running.
enter_and_ok 1 1
wait_for_growing_curve || fail "the second curve did not start"
click_konec
if ! confirm=$(wait_for_window '^Confirm$'); then
    fail "Konec did not ask during the tracing"
else
    # A dialog of the main window, which is minimised and restored with it,
    # never on its own, centred on the screen with its frame.
    xprop -id "$confirm" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$window")" ||
        fail "the question is not a dialog of the main window"
    xprop -id "$confirm" _MOTIF_WM_HINTS | grep -q '= 0x3, 0x[0-9a-f]*, 0x1e,' ||
        fail "the question has a minimise or maximise button"
    centred "$confirm" || fail "the question's frame stands $(off_centre "$confirm") px off the centre"
    # Openbox animates a restore: the frame is measured before the minimise.
    # The minimise comes once the program has handled the box's appearance:
    # the toolkit answers the main window's loss of the focus by asking the
    # window manager to activate the modal box, which brings a minimised
    # box back with its window.
    wait_for_focus "$confirm" || fail "the question did not get the keyboard focus"
    wait_for_idle "$pid" || fail "the program did not settle with the question open"
    xdotool windowminimize "$confirm"
    wait_gone "$confirm" || fail "the question could not be minimised"
    wait_gone "$window" || fail "the question was minimised on its own"
    wmctrl -i -a "$window"
    wait_until is_viewable "$confirm" || fail "the question did not come back with the window"
    wait_for_focus "$confirm" || fail "the question did not get the keyboard focus back"
    wmctrl -i -c "$window"
    observe
    is_viewable "$window" || fail "the main window went away behind the question"
    xdotool key Escape
    wait_gone "$confirm" || fail "Esc did not close the question"
    wait_for_focus "$window" || fail "the window did not get the focus back after the question"
fi
kill -0 "$pid" 2>/dev/null || fail "the program ended after a close behind the question"
wait_for_finished_curve || fail "the curve did not go on after the question"

no_child_windows "the question"

# OK with "x" in d brings up the plain message, 1 : 0 the error box; neither
# leaves the main window with X windows of its own inside it.
click_new_input
enter_and_ok x
answer_titled_box Escape "OK with x in d"
no_child_windows "the plain message"
enter_and_ok 1 0
answer_titled_box Return "OK with 1 : 0"
no_child_windows "the error box"
# The window that asked the window manager for the boxes' frame is gone once
# the answer has come: no never-shown dialog of the program is left.
hidden_dialogs() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$" || continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
        xwininfo -id "$id" | grep -q IsUnMapped && echo "$id"
    done
}
left_over=$(hidden_dialogs)
[ -z "$left_over" ] || fail "never-shown dialog windows are left after the boxes: $left_over"

# Konec, then Esc: the question goes away and the program goes on.
click_konec
ask_and_refuse "Konec"

# Konec, then Enter: the program ends with exit code 0.
click_konec
confirm=$(wait_for_window '^Confirm$') || fail "Konec did not ask the second time"
wait_for_focus "$confirm" || fail "the last question did not get the keyboard focus"
xdotool key Return
expect_exit_zero
[ -s "$witness" ] || fail "the process left without the usual teardown after Yes"
conclude session
