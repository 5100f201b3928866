#!/usr/bin/env bash
# The boxes with every kind of window manager and every order: each box
# stands centred on the screen, frame and border included (within 1 px),
# takes the keyboard, and answers its keys: Esc twice, then Enter for Yes.
# Run without a window manager; the mode says which one comes, and when:
#   twm       twm, which tells no frames (no EWMH), before the program; the
#             main window, too, must stand centred at its outer size
#   late      openbox, started once the window is shown
#   replaced  openbox, replaced once the window is shown by another openbox,
#             whose titles are in a larger font: its frames are taller
#   killed    openbox, killed once the window is shown: no window manager
#             runs any more, though its properties stay on the root
#   early     openbox, and the first question asked the moment the window
#             is mapped (a close request, as the window manager sends it)
#   dropped   a window manager that takes the window's map request, drops
#             it and ends; openbox starts after it: the window must appear
#             all the same
#   paused    openbox, stopped while the program starts and let go once the
#             program waits in its event loop: the window is shown before
#             its frame is told (nothing waits for the window manager), and
#             must still stand centred at its design outer size
#   focus_dropped
#             twm, whose focus follows the pointer: with a box open, the
#             keyboard is left with nobody (PointerRoot, as twm does when the
#             pointer crosses into the owner), and the box takes it back
#   minimised openbox, and the window minimised the moment it is shown: it
#             stays minimised until it is restored (the program maps again
#             only a window whose map was dropped)
set -uo pipefail
mode=$1 program=$2 helper=${3:-}
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
trap 'kill -CONT ${manager:-} 2>/dev/null; kill ${pid:-} ${manager:-} 2>/dev/null; rm -f ${config:-} ${asked:-} ${dropped:-}' EXIT
source "$(dirname "$0")/../report.sh"
report_context=$mode

unframed() { ! framed; }
wm_check() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}'; }
has_openbox() { [ -n "$(wm_check)" ]; }
replaced() { [ "$(wm_check)" != "$first" ]; }
start_openbox() {
    openbox >/dev/null 2>&1 &
    manager=$!
}

case $mode in
twm | focus_dropped)
    twm >/dev/null 2>&1 &
    manager=$!
    ;;
late) ;;
dropped)
    dropped=$(mktemp)
    "$helper" >"$dropped" &
    dropper=$!
    wait_until grep -q ready "$dropped" || stop "the dropping window manager did not start"
    ;;
*) start_openbox && wait_until has_openbox || stop "openbox did not start" ;;
esac

if [ "$mode" = early ]; then
    asked=$(mktemp)
    "$helper" Rozvinka Confirm >"$asked" &
    closer_pid=$!
fi
[ "$mode" = paused ] && kill -STOP "$manager"
"$program" &
pid=$!
if [ "$mode" = paused ]; then
    # The window was made and shown: only the window manager can go on.
    wait_for_idle "$pid" || stop "the program did not reach its event loop"
    kill -CONT "$manager"
fi
if [ "$mode" = dropped ]; then
    wait "$dropper" || stop "the dropping window manager failed"
    start_openbox
fi
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
case $mode in
early)
    wait "$closer_pid" || stop "the close request at the map was never answered"
    echo "the question came $(cat "$asked") ms after the map"
    ;;
late)
    start_openbox
    wait_until has_openbox || stop "openbox did not start"
    wait_until framed || stop "openbox did not frame the window"
    ;;
replaced)
    first=$(wm_check)
    config=$(mktemp)
    sed 's|<size>8</size>|<size>20</size>|' /etc/xdg/openbox/rc.xml >"$config"
    openbox --replace --config-file "$config" >/dev/null 2>&1 &
    replacement=$!
    wait_until replaced || stop "openbox was not replaced"
    wait_until framed || stop "the new openbox did not frame the window"
    manager=$replacement
    ;;
killed)
    wait_until framed || stop "openbox did not frame the window"
    kill -9 "$manager"
    wait "$manager" 2>/dev/null
    manager=
    wait_until unframed || stop "the window kept its frame after openbox was killed"
    ;;
focus_dropped)
    wait_until framed || stop "twm did not frame the window"
    enter_and_ok x
    box=$(wait_until titled_box) || stop "OK with x in d showed no box"
    wait_for_focus "$box" || stop "the box did not get the keyboard"
    /usr/bin/python3 -c '
import ctypes
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x.XOpenDisplay(None))
x.XSetInputFocus(display, ctypes.c_ulong(1), 1, ctypes.c_ulong(0))  # PointerRoot
x.XCloseDisplay(display)' || stop "the focus could not be dropped"
    wait_for_focus "$box" || fail "the box did not take the keyboard back"
    xdotool key Escape
    wait_gone "$box" || stop "Esc did not close the box"
    ;;
minimised)
    xdotool windowminimize "$window"
    wait_gone "$window" || stop "the window could not be minimised"
    # An unmapped window's map is asked for again once a second at most:
    # asleep for over twice as long, the program has looked, and what it
    # did is seen.
    wait_for_idle "$pid" 2.5 || stop "the program did not settle"
    is_gone "$window" || fail "the minimised window came back by itself"
    wmctrl -i -a "$window"
    wait_until is_viewable "$window" || stop "the window was not restored"
    wait_for_focus "$window" || fail "the restored window did not get the keyboard"
    # Openbox restores a window minimised this early at a place of its
    # own, which may lie off the screen: it is closed through the manager.
    wmctrl -i -c "$window"
    confirm=$(wait_for_window '^Confirm$') || stop "the manager's close did not ask"
    wait_for_focus "$confirm" || fail "the question did not get the keyboard"
    xdotool key Return
    expect_exit_zero
    conclude "minimised at once, it stayed so until restored; the close asked, Yes ended it"
    ;;
paused)
    # The fit follows the frame; openbox, busy as it maps the window, can
    # drop it, and it is asked again.
    wait_until framed || stop "openbox did not frame the window"
    wait_until has_design_size ||
        fail "the main window's outer size is $(outer_size), not $design_size"
    wait_until centred "$window" ||
        fail "the main window stands $(off_centre "$window") px off the centre"
    ;;
twm)
    wait_until framed || stop "twm did not frame the window"
    # The border counts: the outer size is the design's, centred.
    has_design_size || fail "the main window's outer size is $(outer_size), not $design_size"
    centred "$window" || fail "the main window stands $(off_centre "$window") px off the centre"
    ;;
esac

for key in Escape Escape Return; do
    # The early question is open already.
    [ "$mode" = early ] && [ "$key" = Escape ] && [ -z "${asked_once:-}" ] && asked_once=1 ||
        click_konec
    confirm=$(wait_for_window '^Confirm$') || stop "Konec did not ask"
    wait_for_focus "$confirm" || fail "the question did not get the keyboard"
    centred "$confirm" || fail "the question stands $(off_centre "$confirm") px off the centre"
    xdotool key "$key"
    [ "$key" = Return ] && break
    wait_gone "$confirm" || stop "$key did not close the question"
done
expect_exit_zero
conclude "$mode: three questions centred, each with the keyboard, Esc, Esc and Yes"
