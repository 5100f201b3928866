#!/usr/bin/env bash
# Drives the real program for SOAK_SECONDS (default 60) with random clicks on
# its buttons and random typing into its fields, closing every box that comes
# up (also while a curve grows behind it). It must never crash or hang (every
# box appears and closes), its peak memory must stay steady, and afterwards a
# fresh 1 : 1 must still draw the right picture.
set -uo pipefail
program=$1
seconds=${SOAK_SECONDS:-60}
shot=$(mktemp --suffix=.ppm)
source "$(dirname "$0")/screenshot.sh"
trap 'rm -f "$shot"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT
RANDOM=20261220

fail() { echo "FAIL: $*"; exit 1; }
peak_kib() { awk '/VmHWM/ {print $2}' "/proc/$pid/status"; }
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
click_client() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Any visible window of those names but the main one (xdotool matches names
# without regard to case, so the main window "Rozvinka" matches too).
open_box() {
    xdotool search --onlyvisible --name '^(Confirm|rozvinka)$' 2>/dev/null | grep -vx "$window" | head -1
}

# Closes whatever box is open, after a short random wait; fails if one stays.
close_boxes() {
    local box
    box=$(open_box)
    [ -n "$box" ] || return 0
    sleep "0.$((RANDOM % 4))"
    for _ in $(seq 50); do
        box=$(open_box)
        [ -z "$box" ] && return 0
        xdotool windowactivate "$box" 2>/dev/null
        xdotool key Escape
        sleep 0.1
    done
    fail "the box '$(xdotool getwindowname "$box")' did not close"
}

"$program" &
pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Rozvinka$' | head -1)
[ -n "$window" ] || fail "the window did not appear"
sleep 0.5

texts=("1" "2" "-3" "0" "\$1F" "x" "1.5" " 7" "-2147483648" "2147483647" "ř" "--1" "10" "")
# Client positions: OK, Nové zadání, Konec, the d field, the r field.
ok=(331 316) new=(88 316) quit=(352 384) dfield=(128 270) rfield=(192 270)
end=$((SECONDS + seconds))
early_peak=
actions=0
while [ $SECONDS -lt $end ]; do
    case $((RANDOM % 6)) in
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
    esac
    actions=$((actions + 1))
    sleep 0.05
    close_boxes
    kill -0 "$pid" 2>/dev/null || fail "the program ended after $actions actions"
    [ -z "$early_peak" ] && [ $SECONDS -ge $((end - seconds + 10)) ] && early_peak=$(peak_kib)
done
close_boxes
late_peak=$(peak_kib)
echo "actions: $actions; peak memory: ${early_peak:-$late_peak} KiB after 10 s, $late_peak KiB at the end"
[ -n "$early_peak" ] && [ "$late_peak" -gt $((early_peak * 12 / 10)) ] && fail "peak memory grew"

# The picture still follows the last accepted ratio.
click_client "${new[@]}"
click_client "${dfield[@]}"; xdotool type 1
click_client "${rfield[@]}"; xdotool type 1
click_client "${ok[@]}"
sleep 4.5
close_boxes
info=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
screenshot "$shot"
pixel() { screen_pixel "$shot" $((x + 416 + $1)) $((y + 40 + $2)); }
[ "$(pixel 340 100)" = "#0000FF" ] || fail "no rolling line for 1 : 1"
[ "$(pixel 220 194)" = "#000000" ] || fail "no curve point at 180 for 1 : 1"
[ "$(pixel 10 288)" = "#FFFFFF" ] || fail "the picture was not white after Nové zadání"
echo "PASS: soak"
