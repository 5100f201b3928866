#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine in an X server with a
# window manager: the window shown; ratios typed and the whole picture read
# back from the screen, pixel for pixel that of the core; every box's title,
# icon, text and buttons, answered from the keyboard; the curve growing
# behind the question; a pasted 100,000-character text and digits of other
# scripts; a key held down; the window manager's close and the end of the
# session ask; No keeps the program, Yes ends it with 0. The program runs as
# KRIVKA.V2.EXE, whose boxes are titled Krivka.
#
#   program.sh ROZVINKA.EXE FINISHED_PICTURE_DUMP.EXE BOX_READER.EXE
set -uo pipefail
program=$1 dump=$2 reader=$3
here=$(dirname "$0")
source "$here/../report.sh"
source "$here/../e2e/wait.sh"
source "$here/../e2e/window.sh"
source "$here/wine_prefix.sh"
: "${SCREEN_GRAB:?names no screen_grab program (CTest sets it)}"

begin_wine_test "$program" xwd xwdtopnm pamdepth pamcut xclip wmctrl
cp "$program" "$scratch/KRIVKA.V2.EXE"
cd "$scratch" || stop "no scratch folder"

# What the boxes that stand open hold, one line each (box_reader.cpp).
boxes() { wine_quietly "$reader" | tr -d '\r'; }
# The one box open, as "TITLE|ICON|TEXT|BUTTONS" once it shows.
box_summary() {
    boxes | awk '
        /^box / { title = substr($0, 5) }
        /^icon / { icon = $2 }
        /^text / { text = substr($0, 6) }
        /^button/ { buttons = buttons (buttons ? "," : "") $0 }
        END { if (title != "") print title "|" (icon ? icon : "none") "|" text "|" buttons }'
}
box_shown() { [ -n "$(box_summary)" ]; }
no_box() { [ -z "$(box_summary)" ]; }
# expect_box WHAT TITLE ICON TEXT BUTTONS: waits for that box; a box that
# opens reads as it should once it is painted.
expect_box() {
    local expected="$2|$3|$4|$5"
    reads_as_expected() { [ "$(box_summary)" = "$expected" ]; }
    wait_until box_shown || {
        fail "$1 showed no box"
        return 1
    }
    wait_until reads_as_expected || fail "$1: the box reads '$(box_summary)', not '$expected'"
}
# answer KEY WHAT: the box goes, and the window has the keyboard again.
answer() {
    xdotool key "$1"
    wait_until no_box || fail "$1 did not close the box of $2"
    wait_for_focus "$window" || fail "the window did not get the keyboard back after $2"
}

# The image area as the screen shows it, against the core's picture.
shot=$scratch/shot.ppm
image_size=$((561 * 577 * 3))
image_on_screen() {
    "$SCREEN_GRAB" /dev/stdout |
        pamcut -left $((origin_x + image_area[0])) -top $((origin_y + image_area[1])) \
            -width 561 -height 577 >"$shot"
}
shows() { image_on_screen && cmp -s <(tail -c "$image_size" "$shot") <(tail -c "$image_size" "$1"); }
differing_bytes() { cmp -l <(tail -c "$image_size" "$shot") <(tail -c "$image_size" "$1") | wc -l; }

wine_quietly ./KRIVKA.V2.EXE &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
wait_for_focus "$window" || stop "the window did not take the keyboard focus"
client_origin

# Each ratio typed with the caret in d, OK pressed from the keyboard, the
# finished picture read back; Nové zadání before the next.
# The unit tests hold more pictures; these are those whose start pixel
# needs the extended sums, a line off the picture, and written forms.
ratios=("1 1" "-1 1" "-3 2" "-41 10" "10 1" "\$FFFFFFFF 0x1")
for ratio in "${ratios[@]}"; do
    read -r d r <<<"$ratio"
    wine_quietly "$dump" "$d" "$r" "expected.ppm" || stop "no picture of $d : $r"
    type_ratio_and_ok "$d" "$r"
    wait_until shows expected.ppm ||
        fail "$d : $r: the screen differs from the picture in $(differing_bytes expected.ppm) bytes"
    click_new_input
done
cp expected.ppm last.ppm

# The boxes. Nové zadání has left the caret in the empty d field.
d_message="d musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu."
r_message="r musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu."
type_ratio_and_ok x 1
expect_box "x in d" Krivka none "$d_message" "button* OK" && answer Return "x in d"
click_new_input
type_ratio_and_ok 1 x
expect_box "x in r" Krivka none "$r_message" "button* OK" && answer Escape "x in r"
# The focus is back on OK. Tab into a field selects its whole text, so what
# is typed replaces it: 1 : x becomes 2 : 1, and the picture is that of 2 : 1.
wine_quietly "$dump" 2 1 "expected.ppm" || stop "no picture of 2 : 1"
xdotool key Tab Tab
xdotool type 2
xdotool key Tab
xdotool type 1
xdotool key Tab Tab Return
wait_until shows expected.ppm || fail "Tab did not select what the fields held"
click_new_input
type_ratio_and_ok 5 0
expect_box "5 : 0" Krivka error "Floating point division by zero." "button* OK" &&
    answer Return "5 : 0"
click_new_input
type_ratio_and_ok 0 0
expect_box "0 : 0" Krivka error "Invalid floating point operation." "button* OK" &&
    answer Return "0 : 0"

# Digits of other scripts are no whole numbers, and neither is a long paste;
# the answer comes at once.
click_new_input
type_ratio_and_ok "١٢" 1
expect_box "Arabic-Indic digits" Krivka none "$d_message" "button* OK" &&
    answer Return "Arabic-Indic digits"
click_new_input
head -c 100000 /dev/zero | tr '\0' 7 | xclip -selection clipboard
xdotool key ctrl+v
click_ok
expect_box "100,000 digits" Krivka none "$d_message" "button* OK" &&
    answer Return "100,000 digits"

# A key held down answers no box that it did not open. Return is held from
# the X server; the box gets its repeats as the system sends them (a timed
# autorepeat would need a timed wait), ahead of any later key. Held on OK
# with a bad d it opens one box: had a repeat answered it, the fresh Return
# would press OK again and leave a box open.
repeat_return() {
    [ "$(wine_quietly "$reader" --repeat-return 5 | tr -d '\r')" = "repeated 1" ] ||
        fail "no box to repeat Return to"
}
click_new_input
xdotool type x
xdotool key Tab
xdotool type 1
xdotool key Tab Tab keydown Return
expect_box "Enter held on OK" Krivka none "$d_message" "button* OK"
repeat_return
xdotool keyup Return
answer Return "Enter held on OK"
# Held on Konec it leaves the question open: the repeats would answer Yes.
click_new_input
xdotool key Tab Tab keydown Return
expect_box "Enter held on Konec" Confirm question "Opravdu chcete skončit?" \
    "button* &Yes,button &No"
repeat_return
xdotool keyup Return
answer Escape "Enter held on Konec"
kill -0 "$pid" 2>/dev/null || stop "Enter held on Konec ended the program"

# The question, while a curve is traced: the curve is finished behind it.
click_new_input
type_ratio_and_ok "\$FFFFFFFF" 0x1
click_konec
expect_box Konec Confirm question "Opravdu chcete skončit?" "button* &Yes,button &No"
# Centred on the screen, the box stands over a part of the picture.
confirm=$(wait_for_window '^Confirm$') && xdotool windowmove "$confirm" 0 0
wait_until shows last.ppm || fail "the curve did not grow to its end behind the question"
answer Escape "the question"
kill -0 "$pid" 2>/dev/null || stop "Esc on the question ended the program"

# The window manager's close asks the same; No keeps the program.
wmctrl -c Rozvinka
expect_box "the window manager's close" Confirm question "Opravdu chcete skončit?" \
    "button* &Yes,button &No"
answer n "the window manager's close"
kill -0 "$pid" 2>/dev/null || stop "No ended the program"

# Log-off and shut-down ask the same: No refuses them and keeps the
# program; Yes lets the session end, and the program with it, with 0.
wine_quietly wineboot --end-session &
session_end=$!
expect_box "the end of the session" Confirm question "Opravdu chcete skončit?" \
    "button* &Yes,button &No"
answer Escape "the end of the session"
wait_for_exit "$session_end" || stop "the end of the session waited on after No"
wait "$session_end" && fail "No did not refuse the end of the session"
kill -0 "$pid" 2>/dev/null || stop "No to the end of the session ended the program"
wine_quietly wineboot --end-session &
session_end=$!
wait_until box_shown || stop "the end of the session did not ask again"
xdotool key Return
expect_exit_zero
wait_for_exit "$session_end" || fail "the session did not end after Yes"
wait "$session_end" || fail "Yes did not let the session end"
conclude "the Windows program under Wine"
