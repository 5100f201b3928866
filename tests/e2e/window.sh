# The main window for the end-to-end scripts, sourced by them: where its
# controls and its image area stand in the client area at 96 dpi, where a
# window stands on the screen, and the steps that use them. The scripts set
# $window to the main window's id.
#   client_geometry WINDOW  prints the client area's x, y (on the screen),
#                           width and height
#   client_origin           sets origin_x and origin_y: where the main
#                           window's client area begins on the screen
#   image_pixel SHOT X Y    the colour at (X, Y) of the image area in a
#                           screenshot (screenshot.sh), as #RRGGBB; needs
#                           client_origin first
#   click_client X Y        clicks a point of the client area
#   click_ok, click_new_input, click_konec
#   konec                   Konec's point, for commands that click it themselves
#   enter_and_ok D [R]      clicks d, types D into it (and R into r) and clicks OK
#   type_ratio_and_ok D R   types D, Tab, R, Tab, Tab and Return: with the
#                           caret in d, OK is pressed from the keyboard

client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
client_origin() { read -r origin_x origin_y _ < <(client_geometry "$window"); }

# The image area's top-left in the client area.
image_area=(416 40)
image_pixel() {
    screen_pixel "$1" $((origin_x + image_area[0] + $2)) $((origin_y + image_area[1] + $3))
}

click_client() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click_ok() { click_client $((16 + 280 + 37)) $((160 + 144 + 12)); }
click_new_input() { click_client $((16 + 8 + 64)) $((160 + 144 + 12)); }
konec=($((304 + 48)) $((368 + 16)))
click_konec() { click_client "${konec[@]}"; }
enter_and_ok() {
    click_client $((16 + 88 + 20)) $((160 + 96 + 14))
    xdotool key ctrl+a BackSpace
    xdotool type --delay 30 "$1"
    if [ $# -gt 1 ]; then
        # Tab selects what r holds, so the new text replaces it.
        xdotool key Tab
        xdotool type --delay 30 "$2"
    fi
    click_ok
}
type_ratio_and_ok() {
    xdotool type --delay 30 "$1"
    xdotool key Tab
    xdotool type --delay 30 "$2"
    xdotool key Tab Tab Return
}
