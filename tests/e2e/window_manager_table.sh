#!/usr/bin/env bash
# The program under one window manager of a table, as a user meets it: the
# window is painted to its client's corner, stands centred with its frame
# (or where a tiling manager puts it), and gets the keyboard; the error box
# of "x" and the question of Konec each stand centred with their own frame
# where the manager honours a program's position, take the keyboard and
# close with Esc; the manager's own close of the window asks the question
# (Esc keeps the program); Konec and Enter on Yes end it with exit code 0.
# Run without a window manager; the first argument names the one to start,
# a third (after the program) the program's scale factor (QT_SCALE_FACTOR;
# the screen should be as much larger):
#
#   MANAGER        started as   places windows      closes through
#   openbox        openbox      as asked            EWMH
#   twm            twm          as asked            (no EWMH: not tried)
#   twm-minimal    twm with an empty configuration: no title bar on boxes
#   fluxbox, fvwm, icewm, jwm, xfwm4: as asked, EWMH
#   evilwm         as asked; its close is a key, not EWMH: not tried
#   metacity       centres a dialog on its parent by its own rule
#   herbstluftwm, i3: tile the window, float the boxes by their own rule
#   herbstluftwm-debian: herbstluftwm with Debian's own autostart, whose
#                  floatplacement=smart puts the boxes where they overlap
#                  least, the screen's top left beside a tiled window: its
#                  rule, which stands
#   matchbox-window-manager: fills the screen with each window
set -uo pipefail
manager=$1 program=$2 UI_SCALE=${3:-1}
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/screenshot.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
report_context=$manager
[ "$UI_SCALE" = 1 ] || report_context+=" at scale $UI_SCALE"
shot=$(mktemp --suffix=.ppm)
work=$(mktemp -d)
# What the window manager said, when something failed.
finish() {
    kill ${pid:-} 2>/dev/null
    [ -z "${wm:-}" ] || end_window_manager "$wm"
    [ "$failures" -eq 0 ] || tail -n 10 "$work/manager.log" | sed "s/^/window manager: /"
    rm -rf "$shot" "$work"
}
trap finish EXIT

# What the manager does with a program's position and size, and whether it
# closes windows on an EWMH request.
places=asked closes=ewmh command=("$manager")
case $manager in
openbox | fluxbox | fvwm | icewm | jwm | xfwm4) ;;
twm) closes=none ;;
twm-minimal)
    # A user's own few lines: fonts that every X server has, and nothing
    # else, so that boxes (transient windows) get no title bar.
    printf '%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont >"$work/twmrc"
    command=(twm -f "$work/twmrc") closes=none
    ;;
evilwm) command=(evilwm -fn fixed) closes=none ;;
metacity) places=own ;;
herbstluftwm | i3) places=tiled ;;
herbstluftwm-debian) command=(herbstluftwm) places=tiled ;;
matchbox-window-manager) command=(matchbox-window-manager -use_titlebar yes) places=tiled ;;
*) stop "no such window manager in this table" ;;
esac
command -v "${command[0]}" >/dev/null || { echo "SKIP: ${command[0]} is not installed"; exit 77; }
case $manager in
fluxbox)
    # Debian's style sets a wallpaper through fbsetbg, which, without a
    # setter it can use, opens a message that takes the keyboard. A user's
    # overlay keeps the style off the background, and fbsetbg from running.
    mkdir "$work/.fluxbox"
    printf 'background: unset\n' >"$work/.fluxbox/overlay"
    ;;
i3)
    # Debian's configuration asks for a first-run wizard; a plain one does not.
    printf 'font pango:monospace 8\n' >"$work/i3"
    command=(i3 -c "$work/i3")
    ;;
herbstluftwm)
    # Of Debian's autostart, the rules for new windows alone: they get the
    # focus, and dialogs float.
    printf '#!/bin/sh\nherbstclient rule focus=on\nherbstclient rule windowtype~"_NET_WM_WINDOW_TYPE_(DIALOG|UTILITY|SPLASH)" floating=on\n' \
        >"$work/herbstluftwm"
    chmod +x "$work/herbstluftwm"
    command=(herbstluftwm --autostart "$work/herbstluftwm")
    ;;
esac
HOME=$work "${command[@]}" >"$work/manager.log" 2>&1 &
wm=$!

# A box that the window manager framed otherwise than it told is moved to
# the centre once its frame is seen: it is waited for.
expect_centred() { # window what
    [ "$places" = asked ] || return 0
    wait_until centred "$1" || fail "$2 stands $(off_centre "$1") px off the centre"
}

# The manager is up before the program starts, as on a desktop: it has
# framed a window of xev's (all of them frame every window they manage). A
# manager that is still starting can drop a window's map request (openbox
# does): xev is started again until one is framed.
framed_probe() {
    local probe ready
    xev -geometry 50x50+0+0 -name manager-ready >/dev/null 2>&1 &
    probe=$!
    E2E_PATIENCE=2 wait_until visible_window '^manager-ready$' >/dev/null &&
        ready=$(visible_window '^manager-ready$') && E2E_PATIENCE=2 wait_until framed "$ready"
    local status=$?
    kill "$probe"
    wait "$probe" 2>/dev/null
    return $status
}
wait_until framed_probe || stop "$manager did not start"
# herbstluftwm frames windows while its autostart still sets its rules up,
# as a user's session starts programs only once that is done.
autostart_done() { ! pgrep -P "$wm" -f autostart >/dev/null; }
wait_until autostart_done || stop "$manager's autostart did not finish"

QT_SCALE_FACTOR=$UI_SCALE "$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
wait_until framed "$window" || stop "the window was never framed"
wait_for_focus "$window" || stop "the window did not get the keyboard focus"
# The window's background beside the heading, and at the client's far
# corner: painted to the end, whatever size the manager gave. Where it is
# read each time: a window shown before its frame was told is fitted and
# centred once the frame is seen, and moves.
painted_to_the_corner() {
    client_origin
    read -r _ _ width height < <(client_geometry "$window")
    screenshot "$shot"
    background=$(screen_pixel "$shot" $((origin_x + 400)) $((origin_y + 4)))
    corner=$(screen_pixel "$shot" $((origin_x + width - 3)) $((origin_y + height - 3)))
    [ "$corner" = "$background" ]
}
wait_until painted_to_the_corner ||
    fail "the client's corner of $width x $height is $corner, not the background $background"
expect_centred "$window" "the window"

# A box titled with the program's name or the question: centred with its
# own frame, given the keyboard, closed by Esc, the keyboard back with the
# main window.
check_box() { # title what
    local box
    box=$(wait_for_window "^$1\$") || {
        fail "$2 showed no box"
        return
    }
    [ "$box" != "$window" ] || box=$(wait_until titled_box) || {
        fail "$2 showed no box"
        return
    }
    wait_for_focus "$box" || fail "the box of $2 did not get the keyboard"
    wait_until framed "$box" || fail "the box of $2 was not framed"
    expect_centred "$box" "the box of $2"
    xdotool key Escape
    wait_gone "$box" || fail "Esc did not close the box of $2"
    wait_for_focus "$window" || fail "the window did not get the keyboard back after $2"
}
enter_and_ok x
check_box rozvinka "OK with x in d"
click_konec
check_box Confirm "Konec"
if [ "$closes" = ewmh ]; then
    wmctrl -i -c "$window"
    check_box Confirm "the manager's close"
fi
kill -0 "$pid" 2>/dev/null || stop "the program ended before Yes"

quit_with_yes
conclude "painted, placed, the boxes $([ "$places" = asked ] && echo "centred, ")with the keyboard; Yes ends with 0"
