# The main window's controls for the end-to-end scripts, sourced by them:
# where each stands in the client area at 96 dpi, and the steps that use
# them. The scripts set $window to the main window's id.
#   click_client X Y    clicks a point of the client area
#   click_ok, click_new_input, click_konec
#   konec               Konec's point, for commands that click it themselves
#   enter_and_ok D [R]  types D into d (and R into r) and clicks OK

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
