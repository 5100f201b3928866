#!/usr/bin/env bash
# Log-off as a desktop does it: a session manager (XSMP) asks the program to
# save itself for a shut-down. The program asks "Opravdu chcete skončit?";
# No (Esc) refuses the shut-down and the program goes on; Yes (Enter) lets it
# go ahead, and the window's close that follows asks nothing more.
set -uo pipefail
manager=$1 program=$2
work=$(mktemp -d)
source "$(dirname "$0")/wait.sh"
trap 'kill ${pid:-} ${manager_pid:-} 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/../report.sh"

said() { grep -qx "$1" "$work/manager.log"; }
# Starts a session manager and the program as its client; asks for the
# shut-down once the window has the keyboard, and waits for the question.
log_off() {
    rm -f "$work/begin" "$work/manager.log"
    "$manager" "$work/begin" >"$work/manager.log" &
    manager_pid=$!
    wait_until test -s "$work/manager.log" || { fail "the session manager did not start"; return 1; }
    SESSION_MANAGER=$(head -1 "$work/manager.log") "$program" &
    pid=$!
    window=$(wait_for_window '^Rozvinka$') || { fail "the window did not appear"; return 1; }
    wait_for_focus "$window" || fail "the window did not get the keyboard focus"
    touch "$work/begin"
    wait_until said interact-request || { fail "the program did not ask to interact at log-off"; return 1; }
    confirm=$(wait_for_window '^Confirm$') || { fail "log-off did not ask the question"; return 1; }
    wait_for_focus "$confirm" || fail "the question did not get the keyboard focus"
}

# No: the shut-down is refused, the program goes on.
if log_off; then
    xdotool key Escape
    wait_until said 'interact-done cancel' ||
        fail "No did not refuse the shut-down: $(tr '\n' ';' <"$work/manager.log")"
    wait_gone "$confirm" || fail "Esc did not close the question"
    kill -0 "$pid" 2>/dev/null || fail "the program ended after No"
fi
kill "$pid" "$manager_pid" 2>/dev/null
wait "$pid" "$manager_pid" 2>/dev/null

# Yes: the shut-down goes ahead; the close that ends the session asks nothing.
if log_off; then
    xdotool key Return
    wait_until said 'save-done success' ||
        fail "Yes did not let the shut-down go on: $(tr '\n' ';' <"$work/manager.log")"
    said 'interact-done cancel' && fail "Yes refused the shut-down"
    wait_gone "$confirm" || fail "Enter did not close the question"
    wmctrl -i -c "$window"
    # The close either ends the program or, wrongly, asks again.
    ended_or_asked() { has_ended "$pid" || visible_window '^Confirm$' >/dev/null; }
    if ! wait_until ended_or_asked; then
        fail "the window's close after Yes did not end the program"
    elif ! has_ended "$pid"; then
        fail "the window's close after Yes asked the question again"
    else
        expect_exit_zero
    fi
fi
pid=
conclude "log-off asks, No refuses it, Yes lets it go on"
