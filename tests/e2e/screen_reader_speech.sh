#!/usr/bin/env bash
# What a screen reader speaks: Orca runs on a session bus with its speech
# written to its debug log, and each box of the program (the question, the
# plain message, the error box) must be spoken as a standard alert: "alert"
# and its title, its text once, and the button that has the focus.
set -uo pipefail
program=$1
source "$(dirname "$0")/wait.sh"
command -v orca >/dev/null || { echo "SKIP: orca is not installed"; exit 77; }
home=$(mktemp -d)
log=$home/orca.log
read -r bus_address bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
    paste -s -d ' ')
export DBUS_SESSION_BUS_ADDRESS=$bus_address
# Orca's settings and caches in a home of their own, read by nobody else.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
# No speech server: what Orca would say is in its log. Told so at once, it
# does not wait on every new window for one to start.
export SPEECHD_CMD=/bin/false
# This Orca is the one whose settings are in $home.
ours_gone() { ! pgrep -f -- "-u $home/orca" >/dev/null; }
finish() {
    kill ${pid:-} 2>/dev/null
    pkill -f -- "-u $home/orca"
    wait_until ours_gone
    kill "$bus_pid" 2>/dev/null
    rm -rf "$home"
}
trap finish EXIT
source "$(dirname "$0")/../report.sh"

# Each utterance of the log on a line of its own, from line $1 on.
spoken_since() {
    tail -n +"$1" "$log" 2>/dev/null | tr -d '\r' | sed -n "s/^.* SPEECH OUTPUT: '\(.*\)' *{.*\$/\1/p"
}
says() { spoken_since 1 | grep -qxF "$1"; }
lines() { wc -l <"$log"; }

# Orca refuses to start while another Orca of the same user runs anywhere,
# such as a screen reader that the person running the tests is using.
no_other() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
wait_until no_other || { echo "SKIP: another Orca runs for this user"; exit 77; }
# Orca writes its log through a buffer, but line by line to a terminal: it
# writes to the terminal that script gives it, and script to the log.
script -q -f -c "orca -u '$home/orca' --debug-file=/dev/stdout 2>'$home/orca.out'" "$log" \
    </dev/null >/dev/null 2>&1 &
reader=$!
wait_until says "Screen reader on." || stop "Orca did not start: $(tail -3 "$home/orca.out")"

"$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
wait_for_focus "$window" || stop "the window did not get the keyboard focus"

# A box with this title: xdotool matches names without regard to case, and
# the main window is "Rozvinka".
visible_box() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$window" | head -1 | grep .
}
# Orca 43 says "push button", later ones "button"; keys are echoed with a
# trailing space or without.
button_line() { grep -qxE "$1 (push )?button\."; }
# What was spoken from the box's "alert" on, up to its focused button.
box_speech() {
    spoken_since "$mark" | awk '/^alert / {on = 1} on {print} on && / (push )?button\.$/ {exit}'
}
spoke_button() { box_speech | grep -qE ' (push )?button\.$'; }
heard_focus_on() { spoken_since "$mark" | button_line "$1"; }
# A field is spoken by its name and then its role ("d text." in Orca 43).
heard_field() { spoken_since "$mark" | grep -qE "^$1 [a-z ]+\.\$"; }

# Keyboard only, as a screen reader's user works (a click would be seen by
# the screen reader after the box it opens, and the box's window then taken
# as already known). The tab cycle: OK, Nové zadání, d, r, Konec. The focus
# starts in d, and comes back to the button that opened a box. Each move of
# the focus waits until Orca has caught up with it: Orca takes keys and the program's
# events in queues of their own, and a box opened while it still follows
# the focus in the main window would be spoken out of turn.
keys() { xdotool key --delay 30 "$@"; }
# Typed into the field that has the focus. Orca's echo of the keys is not
# waited for: on a busy machine the program's round trip to the screen
# reader for each key times out, and Orca then never echoes it. The next
# step waits for Orca to follow the focus, which it does only after the
# typing: it takes the program's events (the text's change, then the focus)
# in order.
type_text() { xdotool type --delay 30 "$1"; }
follow_focus() { # how it is heard (heard_focus_on, heard_field), what has it, tabs...
    local heard=$1 target=$2
    shift 2
    mark=$(($(lines) + 1))
    keys "$@"
    wait_until "$heard" "$target" ||
        stop "Orca did not follow the focus to $target: $(spoken_since "$mark" | tr '\n' '|')"
}
tab_to() { follow_focus heard_focus_on "$@"; }      # button, tabs...
tab_to_field() { follow_focus heard_field "$@"; }   # field, tabs...

# Presses the focused button with Space, then checks what Orca said of the
# box it opens, and closes the box with Esc.
expect_spoken() { # title text button what
    local title=$1 text=$2 button=$3 what=$4 box speech
    mark=$(($(lines) + 1))
    keys space
    box=$(wait_until visible_box "$title") || stop "$what showed no box"
    wait_for_focus "$box" || fail "the box of $what did not get the keyboard focus"
    wait_until spoke_button || fail "$what: Orca spoke no button: $(spoken_since "$mark" | tr '\n' '|')"
    speech=$(box_speech)
    [ "$(head -1 <<<"$speech")" = "alert $title." ] ||
        fail "$what: Orca did not begin with \"alert $title.\": $(tr '\n' '|' <<<"$speech")"
    [ "$(grep -cxF -e "$text" -e "$text." <<<"$speech")" = 1 ] ||
        fail "$what: Orca did not speak the text once: $(tr '\n' '|' <<<"$speech")"
    tail -1 <<<"$speech" | button_line "$button" ||
        fail "$what: Orca did not end with the focused button $button: $(tr '\n' '|' <<<"$speech")"
    keys Escape
    wait_gone "$box" || stop "Esc did not close the box of $what"
    wait_for_focus "$window" || stop "the window did not get the focus back after $what"
}

tab_to Konec Tab Tab # from d
expect_spoken Confirm "Opravdu chcete skončit?" Yes "Konec"
tab_to_field d Tab Tab Tab # from Konec
type_text x
tab_to OK Tab Tab Tab
expect_spoken rozvinka "d musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu." OK \
    "OK with x in d"
tab_to_field d Tab Tab # from OK
type_text 1
tab_to_field r Tab
type_text 0
tab_to OK Tab Tab
expect_spoken rozvinka "Floating point division by zero." OK "OK with 1 : 0"

conclude "Orca spoke each box as an alert: its title, its text once, its focused button"
