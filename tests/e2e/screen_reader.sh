#!/usr/bin/env bash
# What a screen reader finds, through AT-SPI on a session bus: each box of
# the program (the question, the plain message, the error box) is an alert
# named by its title, with its text in the one label in it (no description:
# a screen reader would speak the text twice), and once the boxes are gone
# the program shows no window but its main one.
set -uo pipefail
program=$1
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
windows=$(mktemp)
read -r bus_address bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
    paste -s -d ' ')
export DBUS_SESSION_BUS_ADDRESS=$bus_address
trap 'rm -f "$windows"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; kill "$bus_pid" 2>/dev/null' EXIT
source "$(dirname "$0")/../report.sh"

listed() { /usr/bin/python3 "$(dirname "$0")/accessible_windows.py" >"$windows" 2>/dev/null; }
lists() { listed && grep -qxF "$1" "$windows"; }
# Only the main window is listed.
lists_only_the_window() { listed && [ "$(cut -d '|' -f 1-3 "$windows")" = "filler|Rozvinka|" ]; }
# Opens a box, waits for a screen reader to find it as an alert, then closes it.
expect_alert() { # title text what
    local box
    box=$(wait_until visible_box) || {
        fail "$3 showed no box"
        return
    }
    wait_until lists "alert|$1||$2" ||
        fail "$3: no alert \"$1\" with \"$2\"; the windows: $(tr '\n' ';' <"$windows")"
    wait_for_focus "$box" || fail "the box of $3 did not get the keyboard focus"
    xdotool key Escape
    wait_gone "$box" || fail "Esc did not close the box of $3"
    wait_for_focus "$window" || fail "the window did not get the focus back after $3"
}
visible_box() { xdotool search --onlyvisible --name '^(Confirm|rozvinka)$' 2>/dev/null | grep -vx "$window" | head -1 | grep .; }

# Qt offers its widgets to AT-SPI when a screen reader runs, or when told to.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
wait_for_focus "$window" || fail "the window did not get the keyboard focus"
wait_until lists_only_the_window || fail "the windows listed at start: $(tr '\n' ';' <"$windows")"

click_konec
expect_alert Confirm "Opravdu chcete skončit?" "Konec"
enter_and_ok x
expect_alert rozvinka "d musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu." "OK with x in d"
enter_and_ok 1 0
expect_alert rozvinka "Floating point division by zero." "OK with 1 : 0"
wait_until lists_only_the_window || fail "the windows listed after the boxes: $(tr '\n' ';' <"$windows")"

conclude "every box is an alert with its title and text"
