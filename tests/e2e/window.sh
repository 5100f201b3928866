# The main window for the end-to-end scripts, sourced by them: where its
# controls and its image area stand in the client area at 96 dpi (from
# window_layout.sh), where a window stands on the screen, and the steps that
# use them. The scripts set
# $window to the main window's id, and UI_SCALE to the program's scale
# factor where it is not 1: the clicks are scaled with it.
#   client_geometry WINDOW  prints the client area's x, y (on the screen),
#                           width and height
#   client_origin           sets origin_x and origin_y: where the main
#                           window's client area begins on the screen
#   image_pixel SHOT X Y    the colour at (X, Y) of the image area in a
#                           screenshot (screenshot.sh), as #RRGGBB; needs
#                           client_origin first
#   click_client X Y        clicks a point of the client area
#   centre_of CONTROL       prints the centre of a control of window_layout.sh
#                           (d_field, ok_button, ...) in the client area
#   click_ok, click_new_input, click_konec, click_d_field, click_r_field
#   konec                   Konec's point, for commands that click it themselves
#   enter_and_ok D [R]      clicks d, types D into it (and R into r) and clicks OK
#   type_ratio_and_ok D R   types D, Tab, R, Tab, Tab and Return: with the
#                           caret in d, OK is pressed from the keyboard
#   finished_one_to_one     prints points of the image area after 1 : 1 and
#                           OK, once the curve is finished: "X Y #RRGGBB what"
#   one_to_one_finished SHOT
#                           takes a screenshot into SHOT and succeeds when the
#                           1 : 1 curve is finished there: its point at 360
#                           degrees is drawn (needs client_origin first)
#   titled_box              prints a shown box titled with the program's name
#   answer_titled_box KEY WHAT
#                           waits for that box, answers it with KEY and waits
#                           for the main window to have the keyboard again
#   quit_with_yes           Konec, then Enter on the question's Yes: the
#                           program ($pid) must end with exit code 0
#   expect_exit_zero        the program ($pid) ends with exit code 0
#   frame_of WINDOW         the window's frame (its ancestor on the root), or
#                           the window itself where it stands unframed
#   framed [WINDOW]         whether the window ($window by default) is framed
#   outer_rect WINDOW       x, y, width and height of the frame's outside,
#                           border included
#   outer_size [WINDOW]     the frame's outer size as WIDTHxHEIGHT
#   has_design_size [WINDOW] whether that is the design's (window_layout.sh)
#   off_centre WINDOW       how far, in x and y, the frame stands from the
#                           centre of the screen
#   centred WINDOW          whether it stands centred, within 1 px
#   end_window_manager PID  ends the window manager as the end of a session
#                           does, by closing its connection to the display

client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
client_origin() { read -r origin_x origin_y _ < <(client_geometry "$window"); }

source "$(dirname "${BASH_SOURCE[0]}")/window_layout.sh"
image_area=("${layout_image_area[@]:0:2}")
image_pixel() {
    screen_pixel "$1" $((origin_x + image_area[0] + $2)) $((origin_y + image_area[1] + $3))
}

click_client() { xdotool mousemove --window "$window" $(($1 * ${UI_SCALE:-1})) $(($2 * ${UI_SCALE:-1})) click 1; }
centre_of() {
    local -n rect=layout_$1
    echo $((rect[0] + rect[2] / 2)) $((rect[1] + rect[3] / 2))
}
click_ok() { click_client $(centre_of ok_button); }
click_new_input() { click_client $(centre_of new_input_button); }
click_d_field() { click_client $(centre_of d_field); }
click_r_field() { click_client $(centre_of r_field); }
read -ra konec < <(centre_of quit_button)
click_konec() { click_client "${konec[@]}"; }
enter_and_ok() {
    click_d_field
    xdotool key ctrl+a BackSpace
    xdotool type --delay 30 -- "$1"
    if [ $# -gt 1 ]; then
        # Tab selects what r holds, so the new text replaces it.
        xdotool key Tab
        xdotool type --delay 30 -- "$2"
    fi
    click_ok
}
type_ratio_and_ok() {
    xdotool type --delay 30 -- "$1"
    xdotool key Tab
    xdotool type --delay 30 -- "$2"
    xdotool key Tab Tab Return
}

finished_one_to_one() {
    cat <<'EOF'
11 288 #FFFF00 horizontal axis, left end
10 288 #FFFFFF free column left of the axis
551 288 #FFFF00 horizontal axis, right end
552 288 #FFFFFF free column right of the axis
280 11 #FFFF00 vertical axis, top end
280 10 #FFFFFF free row above the axis
280 567 #FFFF00 vertical axis, bottom end
340 51 #0000FF rolling line, top end
340 50 #FFFFFF above the rolling line
340 527 #0000FF rolling line, bottom end
250 287 #FF0000 circle, left edge
270 300 #FFFFFF inside the circle
337 288 #0000FF start marker
339 263 #000000 curve at 45
327 228 #000000 curve at 90
220 194 #000000 curve at 180
336 476 #000000 curve at 359
EOF
}

one_to_one_finished() {
    screenshot "$1"
    [ "$(image_pixel "$1" 340 476)" = "#000000" ]
}

# A box of the program titled with its name: xdotool matches names without
# regard to case, so the main window "Rozvinka" is left out by its id.
titled_box() { xdotool search --onlyvisible --name '^rozvinka$' 2>/dev/null | grep -vx "$window" | head -1 | grep .; }
answer_titled_box() { # key what
    local box
    box=$(wait_until titled_box) || {
        fail "$2 showed no box"
        return
    }
    wait_for_focus "$box" || fail "the box of $2 did not get the keyboard focus"
    xdotool key "$1"
    wait_gone "$box" || fail "$1 did not close the box of $2"
    wait_for_focus "$window" || fail "the window did not get the focus back after $2"
}

quit_with_yes() {
    local confirm
    click_konec
    confirm=$(wait_for_window '^Confirm$') || stop "Konec did not ask"
    wait_for_focus "$confirm" || fail "the question did not get the keyboard"
    xdotool key Return
    expect_exit_zero
}
expect_exit_zero() {
    local status=0
    wait_for_exit "$pid" || stop "Yes did not end the program"
    wait "$pid" || status=$?
    pid=
    [ $status -eq 0 ] || fail "exit code $status after Yes"
}

frame_of() {
    local window=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while parent=$(xwininfo -id "$window" -tree 2>/dev/null | awk '/Parent window id:/ {print $4}') &&
        [ -n "$parent" ] && [ $((parent)) != $((root)) ]; do
        window=$parent
    done
    echo "$window"
}
framed() { [ $(($(frame_of "${1:-$window}"))) != $((${1:-$window})) ]; }
# xwininfo gives the border's outer corner and the size inside it.
outer_rect() {
    xwininfo -id "$(frame_of "$1")" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} /Border width:/ {b = $3}
        END {print x, y, w + 2 * b, h + 2 * b}'
}
outer_size() { outer_rect "${1:-$window}" | awk '{print $3 "x" $4}'; }
design_size="${layout_outer_size[0]}x${layout_outer_size[1]}"
has_design_size() { [ "$(outer_size "${1:-}")" = "$design_size" ]; }
off_centre() {
    local x y w h screen_width screen_height
    read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
    read -r x y w h < <(outer_rect "$1")
    echo "$((2 * x + w - screen_width)) $((2 * y + h - screen_height))" | awk '{printf "%g %g", $1 / 2, $2 / 2}'
}
centred() { off_centre "$1" | awk '{exit !($1 >= -1 && $1 <= 1 && $2 >= -1 && $2 <= 1)}'; }

# A manager that tells its check window (EWMH) loses its connection to the
# server; a signal could catch it inside Xlib, where fluxbox's handler,
# calling Xlib again, deadlocks. One that tells none is sent TERM.
end_window_manager() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    if [ -n "$check" ]; then
        xkill -id "$check" >/dev/null 2>&1
    else
        kill "$1" 2>/dev/null
    fi
}
