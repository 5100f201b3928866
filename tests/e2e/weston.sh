# A nested Wayland compositor for the end-to-end tests, sourced by them:
# weston runs in the X display (its X11 back end), so that xdotool's keys
# reach weston and through it the program. Needs report.sh, wait.sh and
# screenshot.sh.
#
#   start_weston          starts it on socket wayland-test, in a private
#                         XDG_RUNTIME_DIR ($runtime), and gives it the X focus
#   keyboard_title FILE   the title of the toplevel whose surface has the
#                         keyboard, from a client's record of the protocol
#                         (WAYLAND_DEBUG=client): the surface that the last
#                         keyboard enter named
#   keyboard_on FILE T    the toplevel titled T has the keyboard
#   keyboard_record FILE  the last keyboard events and titles, for a message
#   red_pixels            how many pure red pixels the screen shows
#   click_red_label       clicks the first pure red pixel (a label of the
#                         program's window), as a user gives a window the
#                         keyboard

start_weston() {
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime
    # A closed window goes at once: with the shell's fading out, the
    # keyboard comes back to the window below it only a second later. Keys
    # do not repeat: a busy machine may hand a client a key's release well
    # after the repeat delay, and the client would repeat the key meanwhile.
    printf '[shell]\nclose-animation=none\n[keyboard]\nrepeat-rate=0\n' >"$runtime/weston.ini"
    weston --backend=x11-backend.so --socket=wayland-test --width=1200 --height=900 \
        --idle-time=0 --config="$runtime/weston.ini" >"$runtime/weston.log" 2>&1 &
    compositor=$!
    wait_until test -S "$runtime/wayland-test" || {
        cat "$runtime/weston.log"
        stop "weston did not start"
    }
    output=$(wait_until weston_output) || stop "weston's output window did not appear"
    output=$((output)) # as xdotool names windows, in decimal
    # weston hands its keyboard on once its own X window has the X focus; the
    # focus cannot be given before that window is mapped, so it is asked
    # again until it holds.
    wait_until take_x_focus || stop "weston's output window did not get the X focus"
}
stop_weston() {
    kill ${compositor:-} 2>/dev/null
    wait ${compositor:-} 2>/dev/null
    rm -rf "${runtime:-}"
}
weston_output() { xwininfo -root -children | awk '/"Weston Compositor/ {print $1; found = 1; exit} END {exit !found}'; }
take_x_focus() { xdotool windowfocus "$output" 2>/dev/null; has_focus "$output"; }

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
        END { print (focus == "" ? "" : title[focus]) }' "$1"
}
keyboard_on() { [ "$(keyboard_title "$1")" = "$2" ]; }
keyboard_record() { grep -E 'wl_keyboard[@#][0-9]+\.(enter|leave)|set_title' "$1" | tail -4 | tr '\n' ';'; }

# How many pixels of the whole screen have the colour ("rr gg bb", lower case).
colour_pixels() {
    screenshot "$runtime/shot.ppm"
    screen_pixels "$runtime/shot.ppm" | grep -c "^$1\$"
}
red_pixels() { colour_pixels "ff 00 00"; }
click_red_label() {
    local index
    screenshot "$runtime/shot.ppm"
    ppm_header "$runtime/shot.ppm"
    index=$(screen_pixels "$runtime/shot.ppm" | grep -n -m1 '^ff 00 00$' | cut -d: -f1)
    [ -n "$index" ] && xdotool mousemove $(((index - 1) % ppm_width)) $(((index - 1) / ppm_width)) click 1
}
