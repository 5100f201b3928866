#!/usr/bin/env bash
# Drives the real program for SOAK_SECONDS (default 60) with random clicks on
# its buttons and random typing into its fields, closing every box that comes
# up (also while a curve grows behind it). It must never crash or hang (every
# box appears and closes, and OK with "x" does bring up the d message), its
# resident memory must stay steady, and afterwards a fresh 1 : 1 must still
# draw the right picture.
set -uo pipefail
program=$1
seconds=${SOAK_SECONDS:-60}
shot=$(mktemp --suffix=.ppm)
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/screenshot.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
trap 'rm -f "$shot"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT
RANDOM=20261220

resident_kib() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }
# Types a text; xdotool would read a leading '-' as an option, so minus signs
# at the front go as key presses.
type_text() {
    local text=$1
    while [ "${text:0:1}" = "-" ]; do
        xdotool key minus
        text=${text:1}
    done
    [ -z "$text" ] || xdotool type --delay 5 "$text"
}
# Any visible window of those names but the main one (xdotool matches names
# without regard to case, so the main window "Rozvinka" matches too).
open_box() {
    xdotool search --onlyvisible --name '^(Confirm|rozvinka)$' 2>/dev/null | grep -vx "$window" | head -1
}

# Closes whatever box is open, after a short random while for the curve to
# grow behind it; fails if one stays. The main window has the keyboard
# afterwards.
close_boxes() {
    local box
    box=$(open_box)
    [ -n "$box" ] || return 0
    sleep "0.$((RANDOM % 4))"
    for _ in $(seq 10); do
        box=$(open_box)
        if [ -z "$box" ]; then
            wait_for_focus "$window" || stop "the window did not get the keyboard back after a box"
            return 0
        fi
        wait_for_focus "$box" || stop "the box '$(xdotool getwindowname "$box")' did not get the keyboard focus"
        xdotool key Escape
        wait_gone "$box" || stop "the box '$(xdotool getwindowname "$box")' did not close"
    done
    stop "boxes kept coming"
}

"$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
wait_for_focus "$window" || stop "the window did not get the keyboard focus"

texts=("1" "2" "-3" "0" "\$1F" "x" "1.5" " 7" "-2147483648" "2147483647" "ř" "--1" "10" "")
# Client positions: OK, Nové zadání, Konec, the d field, the r field.
read -ra ok < <(centre_of ok_button)
read -ra new < <(centre_of new_input_button)
read -ra quit < <(centre_of quit_button)
read -ra dfield < <(centre_of d_field)
read -ra rfield < <(centre_of r_field)
# Resident memory is sampled from 15 s on; the lowest value of the first and
# of the last 10 s bound its growth per minute, which a leak of a few hundred
# bytes per tick would exceed.
start=$SECONDS
end=$((start + seconds))
early_low= late_low=
sample_memory() {
    local now=$((SECONDS - start)) kib
    kib=$(resident_kib)
    if [ $now -ge 15 ] && [ $now -lt 25 ]; then
        [ -z "$early_low" ] || [ "$kib" -lt "$early_low" ] && early_low=$kib
    fi
    if [ $SECONDS -ge $((end - 10)) ]; then
        [ -z "$late_low" ] || [ "$kib" -lt "$late_low" ] && late_low=$kib
    fi
}
# OK with "x" in d must bring up the d message: the boxes do appear.
expect_d_message() {
    click_client "${dfield[@]}"
    xdotool key ctrl+a BackSpace
    xdotool type x
    click_client "${ok[@]}"
    wait_until has_open_box || stop "OK with x in d showed no message"
}
has_open_box() { [ -n "$(open_box)" ]; }
actions=0
checks=0
while [ $SECONDS -lt $end ]; do
    case $((RANDOM % 7)) in
    0) click_client "${ok[@]}" ;;
    1) click_client "${new[@]}" ;;
    2) click_client "${quit[@]}" ;;
    3 | 4)
        field=("${dfield[@]}")
        [ $((RANDOM % 2)) -eq 0 ] && field=("${rfield[@]}")
        click_client "${field[@]}"
        xdotool key ctrl+a BackSpace
        type_text "${texts[RANDOM % ${#texts[@]}]}"
        ;;
    5) sleep 0.3 ;; # let a curve grow
    6)
        expect_d_message
        checks=$((checks + 1))
        ;;
    esac
    actions=$((actions + 1))
    sleep 0.05
    close_boxes
    kill -0 "$pid" 2>/dev/null || stop "the program ended after $actions actions"
    sample_memory
done
close_boxes
[ $checks -gt 0 ] || expect_d_message
close_boxes
echo "actions: $actions ($checks d messages checked); resident memory: ${early_low:-?} KiB at 15-25 s, ${late_low:-?} KiB in the last 10 s"
if [ -n "$early_low" ] && [ -n "$late_low" ]; then
    growth_per_minute=$(((late_low - early_low) * 60 / (seconds - 20)))
    echo "growth: $growth_per_minute KiB per minute"
    [ $growth_per_minute -le 1024 ] || stop "resident memory grows by $growth_per_minute KiB per minute"
fi

# The picture still follows the last accepted ratio.
click_client "${new[@]}"
click_client "${dfield[@]}"; xdotool type 1
click_client "${rfield[@]}"; xdotool type 1
click_client "${ok[@]}"
client_origin
pixel() { image_pixel "$shot" "$1" "$2"; }
wait_until one_to_one_finished "$shot" || stop "the curve for 1 : 1 did not finish"
[ "$(pixel 340 100)" = "#0000FF" ] || stop "no rolling line for 1 : 1"
[ "$(pixel 220 194)" = "#000000" ] || stop "no curve point at 180 for 1 : 1"
[ "$(pixel 10 288)" = "#FFFFFF" ] || stop "the picture was not white after Nové zadání"
conclude soak
