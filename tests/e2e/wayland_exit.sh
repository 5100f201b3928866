#!/usr/bin/env bash
# Boxes closed and Konec and Yes on Wayland, many times over: every run must
# end with exit code 0, without a warning from the toolkit (they are fatal
# here, QT_FATAL_WARNINGS=1), without destroying the main window, and by
# leaving the process at once, with no teardown. A window destroyed while the
# toolkit's Wayland event thread is handling its frame callback is destroyed
# under that thread; a library preloaded into the program holds the thread
# there 30 ms each time, so that such a destruction, of the main window or of
# a box as its key closes it, fails nearly every run rather than one in a few
# hundred. Each run closes the message of a rejected OK with its OK, draws 1 :
# 1, and ends with Konec and Yes while the curve grows. The races known so
# far failed within the first five runs; one that the slowed thread leaves
# at one run in ten is caught by 30 runs 96 times in a hundred, and more
# runs (WAYLAND_EXIT_RUNS) catch rarer ones.
#
# Arguments: the program, the exit witness library (preloaded; it records a
# normal teardown), the library that slows the frame callbacks, and the Qt
# platform name (wayland, wayland-egl). WAYLAND_EXIT_RUNS sets the number of
# runs (30).
set -uo pipefail
program=$1
witness_library=$2
slow_library=$3
platform=$4
runs=${WAYLAND_EXIT_RUNS:-30}
trap 'kill ${pid:-} 2>/dev/null; stop_weston' EXIT
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/screenshot.sh"
source "$(dirname "$0")/weston.sh"
run=0
start_weston

protocol=$runtime/protocol.log
witness=$runtime/witness
slowed=$runtime/slowed
running() { kill -0 "$pid" 2>/dev/null; }
# Each paint commits the window's surface (a frame callback is asked for only
# when none is pending); the curve repaints the window every tick.
commits() { grep -c 'wl_surface[@#][0-9]*\.commit()' "$protocol"; }
painting() { [ "$(commits)" -gt $((commits_before + 10)) ]; }
painted() { [ "$(commits)" -gt "$commits_before" ]; }
# A paint that asked for a frame: d painting its cursor once it has the focus.
frame_requests() { grep -c 'wl_surface[@#][0-9]*\.frame(' "$protocol"; }
asked_a_frame() { [ "$(frame_requests)" -gt "$frames_before" ]; }
# The main window's toplevel must outlive the loop: the process leaves with
# it, and no request destroys it. Objects are named name@id (name#id from
# libwayland 1.23 on).
main_toplevel() {
    sed -n 's/^.*xdg_toplevel[@#]\([0-9]*\)\.set_title("Rozvinka")$/\1/p' "$protocol" | head -1
}
destroys_main() {
    local id
    id=$(main_toplevel)
    [ -n "$id" ] && grep -q "xdg_toplevel[@#]$id\.destroy()" "$protocol"
}
# What the program said besides the protocol record.
messages() { grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$protocol" | tail -5; }
drawn() { [ "$(red_pixels)" -gt 50 ]; }
asks() { grep -q 'set_title("Confirm")' "$protocol"; }
# Every key press that reached the program is in its record of the protocol.
presses() { grep -c 'wl_keyboard[@#][0-9]*\.key([0-9]*, [0-9]*, [0-9]*, 1)$' "$protocol"; }
# The last key events, as key code:state (1 pressed, 0 released), for a message.
key_record() {
    sed -n 's/.*wl_keyboard[@#][0-9]*\.key([0-9]*, [0-9]*, \([0-9]*\), \([01]\))$/\1:\2/p' "$protocol" |
        tail -16 | tr '\n' ' '
}
# Keys typed blind through the nested compositor get lost now and then when
# every core is busy. outcome waits for what the keys just sent should bring
# about: when it does not come, and not all of the key presses reached the
# program, the run is begun again (at most three times in all; the fourth
# fails); when they all did, the program is given the whole deadline, and
# fails without it.
lost=0
outcome() { # what, key presses sent since presses_before, test...
    local what=$1 sent=$2
    shift 2
    E2E_PATIENCE=5 wait_until "$@" && return 0
    running || stop "$what: the program ended with $(wait "$pid"; echo $?): $(messages)"
    if [ $(($(presses) - presses_before)) -ge "$sent" ]; then
        wait_until "$@" && return 0
        stop "$what: not so, though its $sent key presses reached the program" \
            "(last keys: $(key_record); $(keyboard_record "$protocol"))"
    fi
    lost=$((lost + 1))
    [ $lost -le 3 ] || stop "$what: not so, and its keys were lost for the fourth time"
    echo "run $run: $what: not so, and its keys were lost; begun again"
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=
    return 1
}
# The main window is titled Rozvinka, the question Confirm, and the message
# with the program's file name (rozvinka), up to its first dot, all but its
# first letter in lower case.
name=$(basename "$program")
name=${name%%.*}
rest=${name:1}
message_title=${name:0:1}${rest,,}

for ((run = 1; run <= runs; run++)); do
    report_context="run $run of $runs on $platform"
    rm -f "$witness" "$slowed"
    LD_PRELOAD="$witness_library $slow_library" EXIT_WITNESS=$witness SLOW_FRAME_WITNESS=$slowed \
        QT_FATAL_WARNINGS=1 WAYLAND_DEBUG=client WAYLAND_DISPLAY=wayland-test \
        QT_QPA_PLATFORM=$platform "$program" 2>"$protocol" &
    pid=$!
    E2E_PATIENCE=5 wait_until keyboard_on "$protocol" Rozvinka || {
        running || stop "the program ended at start with $(wait "$pid"; echo $?): $(messages)"
        # Given the keyboard as a user would, when the compositor's seat
        # had none as the window came.
        wait_until drawn || stop "the window was not drawn"
        click_red_label
        wait_until keyboard_on "$protocol" Rozvinka ||
            stop "the window did not get the keyboard: $(keyboard_record "$protocol")"
    }
    # The keyboard's arrival is seen by the toolkit's event thread first; d
    # has the focus once its cursor is painted, a paint that asks for a frame
    # (the commit that answers the compositor's activation may come before).
    frames_before=$(frame_requests)
    wait_until asked_a_frame || stop "the window painted nothing after it got the keyboard"
    # d = 1, r left empty, and OK: the message, closed by its OK.
    presses_before=$(presses)
    xdotool type --delay 20 1
    xdotool key --delay 20 Tab Tab Tab Return
    outcome "1 and OK with r empty show the message" 5 keyboard_on "$protocol" "$message_title" ||
        { run=$((run - 1)); continue; }
    presses_before=$(presses) commits_before=$(commits)
    xdotool key Return
    outcome "OK closes the message" 1 keyboard_on "$protocol" Rozvinka ||
        { run=$((run - 1)); continue; }
    # Back on OK once the window has painted with the keyboard; r is two
    # fields back. r = 1 and OK, then Konec while the curve grows.
    wait_until painted || stop "the window painted nothing after the message closed"
    presses_before=$(presses) commits_before=$(commits)
    xdotool key --delay 20 shift+Tab shift+Tab
    xdotool type --delay 20 1
    xdotool key --delay 20 Tab Tab Return
    outcome "1 : 1 and OK draw the curve" 8 painting || { run=$((run - 1)); continue; }
    presses_before=$(presses)
    xdotool key --delay 20 Tab Tab Tab Tab space
    outcome "Konec asks" 5 asks || { run=$((run - 1)); continue; }
    wait_until keyboard_on "$protocol" Confirm ||
        stop "the question did not get the keyboard: $(keyboard_record "$protocol")"
    presses_before=$(presses)
    xdotool key Return
    outcome "Yes ends the process" 1 has_ended "$pid" || { run=$((run - 1)); continue; }
    wait "$pid"
    status=$?
    pid=
    [ $status -eq 0 ] || stop "exit code $status: $(messages)"
    [ ! -e "$witness" ] || stop "the process went through the usual teardown after Yes"
    ! destroys_main || stop "the main window was destroyed before the process left"
    [ -e "$slowed" ] || stop "the frame callbacks were not slowed: the preloaded library took no part"
done
report_context=
conclude "$platform: $runs runs of a message closed, and Konec and Yes, each left at once" \
    "with exit code 0 ($lost begun again for lost keys)"
