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
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
trap 'kill ${pid:-} ${compositor:-} 2>/dev/null; rm -rf "$runtime"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/wait.sh"

weston --backend=x11-backend.so --socket=wayland-test --width=1200 --height=900 \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
wait_until test -S "$runtime/wayland-test" || { cat "$runtime/weston.log"; fail "weston did not start"; }
weston_output() { xwininfo -root -children | awk '/"Weston Compositor/ {print $1; found = 1; exit} END {exit !found}'; }
output=$(wait_until weston_output) || fail "weston's output window did not appear"
output=$((output)) # as xdotool names windows, in decimal

source "$(dirname "$0")/screenshot.sh"
shot=$runtime/shot.ppm
# How many pixels of the whole screen have the colour ("rr gg bb", lower case).
screen_pixels() {
    local magic size maximum
    screenshot "$shot"
    { read -r magic; read -r size; read -r maximum; } <"$shot"
    tail -c +$((${#magic} + ${#size} + ${#maximum} + 4)) "$shot" | od -An -tx1 -v -w3 |
        grep -c "^ $1\$"
}
# Pure red pixels: the program's two red labels are drawn.
red_pixels() { screen_pixels "ff 00 00"; }
black_pixels() { screen_pixels "00 00 00"; }

# The title of the toplevel whose surface has the keyboard, from the record.
protocol=$runtime/protocol.log
keyboard_title() {
    awk '
        # libwayland 1.23 writes objects as name#id, older ones as name@id.
        { gsub(/#/, "@") }
        match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+/) {
            split(substr($0, RSTART, RLENGTH), f, "@"); sub(/,.*/, "", f[2]); surface_of[f[2]] = f[3] }
        match($0, /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+/) {
            split(substr($0, RSTART, RLENGTH), f, "@"); sub(/\..*/, "", f[2]); toplevel[f[3]] = surface_of[f[2]] }
        match($0, /xdg_toplevel@[0-9]+\.set_title\(".*"\)/) {
            t = substr($0, RSTART, RLENGTH); id = t; sub(/^xdg_toplevel@/, "", id); sub(/\..*/, "", id)
            sub(/^[^"]*"/, "", t); sub(/"\)$/, "", t); title[toplevel[id]] = t }
        match($0, /wl_keyboard@[0-9]+\.enter\([0-9]+, wl_surface@[0-9]+/) {
            focus = substr($0, RSTART, RLENGTH); sub(/.*@/, "", focus) }
        /wl_keyboard@[0-9]+\.leave\(/ { focus = "" }
        END { print (focus == "" ? "" : title[focus]) }' "$protocol"
}
keyboard_on() { [ "$(keyboard_title)" = "$1" ]; }
running() { kill -0 "$pid" 2>/dev/null; }
drawn() { running && [ "$(red_pixels)" -gt 50 ]; }
# 1 : 1 draws well over a thousand black pixels beyond the window's texts.
curve_grows() { running && [ "$(black_pixels)" -gt $((text_pixels + 1000)) ]; }

WAYLAND_DEBUG=client WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$program" 2>"$protocol" &
pid=$!
wait_until drawn || fail "the window was not drawn"
# The window belongs to its desktop entry: a Wayland shell finds the entry by
# the toplevel's app id, which must be the entry's file name.
entry_file=$(dirname "$0")/../../data/cz.rozvinka.rozvinka.desktop
[ -f "$entry_file" ] || fail "no desktop entry at $entry_file"
entry=$(basename "$entry_file" .desktop)
app_ids=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\(.*\)")$/\1/p' "$protocol" | sort -u)
[ "$app_ids" = "$entry" ] || fail "the window's app id is \"$app_ids\", not the entry's \"$entry\""
grep -q 'VmRSS' "/proc/$pid/status" &&
    echo "resident memory on Wayland: $(awk '/VmRSS/ {print $2}' "/proc/$pid/status") KiB"
# weston hands its keyboard on once its own X window has the X focus; the
# focus cannot be given before that window is mapped, so it is asked again
# until it holds.
take_x_focus() { xdotool windowfocus "$output" 2>/dev/null; has_focus "$output"; }
wait_until take_x_focus || fail "weston's output window did not get the X focus"
keyboard_record() { grep -E 'wl_keyboard.(enter|leave)|set_title' "$protocol" | tail -4 | tr '\n' ';'; }
# The compositor gives a new window the keyboard when it maps it, but if the
# seat had no keyboard yet then (weston's own X window not focused, on a busy
# machine), it never does: a click on the window, as a user would, gives it.
click_red_label() {
    local magic width height maximum index
    screenshot "$shot"
    { read -r magic; read -r width height; read -r maximum; } <"$shot"
    index=$(tail -c +$((${#magic} + ${#width} + ${#height} + ${#maximum} + 4)) "$shot" |
        od -An -tx1 -v -w3 | grep -n -m1 '^ ff 00 00$' | cut -d: -f1)
    [ -n "$index" ] && xdotool mousemove $(((index - 1) % width)) $(((index - 1) / width)) click 1
}
E2E_PATIENCE=5 wait_until keyboard_on Rozvinka || {
    echo "the window did not get the keyboard at once ($(keyboard_record)); clicked"
    click_red_label
    wait_until keyboard_on Rozvinka || fail "the window did not get the keyboard: $(keyboard_record)"
}
text_pixels=$(black_pixels)
xdotool type --delay 50 1
xdotool key --delay 50 Tab
xdotool type --delay 50 1
xdotool key --delay 50 Tab Tab Return
wait_until curve_grows || fail "1 : 1 and OK drew no curve"
xdotool key --delay 50 Tab Tab Tab Tab space
wait_until keyboard_on Confirm ||
    fail "Konec did not ask, or the question did not get the keyboard: $(keyboard_record)"
xdotool key Return
wait_for_exit "$pid" || {
    running && [ "$(red_pixels)" -gt 50 ] && fail "Konec and Yes did not close the window"
    fail "the window went on Yes, but the process was still there $E2E_PATIENCE s later"
}
wait "$pid"
status=$?
pid=
[ $status -eq 0 ] || fail "exit code $status"
echo "PASS: Wayland: typed, traced, asked and ended with exit code 0"
