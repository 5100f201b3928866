#!/usr/bin/env bash
# The Windows program on a screen of 192 dpi, as the system tells it: the
# window keeps its outer size and has scroll bars, which it has not at 96
# dpi, the controls stand at twice their design
# places and sizes (so a click at twice the d field's place lands in it),
# and the red "d : r =" stands at twice its place.
#
#   density.sh ROZVINKA.EXE BOX_READER.EXE
set -uo pipefail
program=$1 reader=$2
here=$(dirname "$0")
source "$here/../report.sh"
source "$here/../e2e/wait.sh"
source "$here/../e2e/window.sh"
source "$here/../e2e/screenshot.sh"
source "$here/wine_prefix.sh"
begin_wine_test "$program" xwd xwdtopnm pamdepth

# run_at DPI: starts the program at that density; sets window and the
# origin of its client area.
run_at() {
    local key
    for key in 'HKCU\Control Panel\Desktop' \
        'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
        wine_quietly reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null ||
            stop "the density could not be set"
    done
    wait_for_wine
    wine_quietly "$program" &
    pid=$!
    window=$(wait_for_window '^Rozvinka$') || stop "no window at $1 dpi"
    wait_for_focus "$window" || stop "the window did not take the keyboard at $1 dpi"
    client_origin
}
quit() {
    kill "$pid" 2>/dev/null
    pid=
    end_wine
}

main_window() { wine_quietly "$reader" --main-window | tr -d '\r'; }

# Red pixels where the doubled layout puts the red "d : r =" label: none at
# 96 dpi (the Nové zadání button stands there), some at 192 dpi however
# the system renders its font at that size.
red_at_twice_the_label() {
    local shot=$scratch/shot.ppm
    screenshot "$shot"
    screen_count "$shot" $((origin_x + 2 * (16 + 8))) $((origin_y + 2 * (160 + 96))) \
        $((2 * 75)) $((2 * 29)) FF0000
}

run_at 96
[ "$(main_window)" = $'window 995 686\nscroll bars 0 0' ] || fail "at 96 dpi: $(main_window)"
red=$(red_at_twice_the_label)
[ "$red" -eq 0 ] || fail "$red red pixels at twice the label's place at 96 dpi"
quit

run_at 192
[ "$(main_window)" = $'window 995 686\nscroll bars 1 1' ] || fail "at 192 dpi: $(main_window)"
red=$(red_at_twice_the_label)
[ "$red" -gt 20 ] || fail "only $red red pixels at twice the label's place at 192 dpi"
UI_SCALE=2 click_d_field
xdotool type --delay 30 x
xdotool key Tab Tab Tab Return
boxes() { wine_quietly "$reader" | tr -d '\r'; }
has_box() { boxes | grep -q '^text d musí být celé číslo'; }
wait_until has_box || fail "x typed at twice the d field's place gave no d message"
conclude "192 dpi: the outer size kept, the layout twice as large"
