# Waiting for a state, sourced by the end-to-end scripts. Each helper polls
# until the state holds and returns 1 when its deadline passes; none of them
# stands a fixed sleep in for a state. The deadline is generous
# (E2E_PATIENCE seconds, 30 by default), since a machine with every core busy
# may take seconds where an idle one takes milliseconds: a slow state costs
# time, only a state that never comes fails.
#
#   wait_until COMMAND...       COMMAND succeeds
#   wait_for_window NAME        prints the first visible window whose name
#                               matches the pattern NAME
#   wait_for_focus WINDOW       WINDOW has the keyboard focus
#   wait_gone WINDOW            WINDOW is unmapped or destroyed
#   wait_for_exit PID           the process has ended (wait for its status)

: "${E2E_PATIENCE:=30}"

wait_until() {
    local deadline=$((SECONDS + E2E_PATIENCE))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

visible_window() { # name pattern; prints the id and succeeds when one is shown
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && echo "$id"
}
wait_for_window() { wait_until visible_window "$1"; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
wait_for_focus() { wait_until has_focus "$1"; }

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
is_gone() { ! is_viewable "$1"; }
wait_gone() { wait_until is_gone "$1"; }

has_ended() { ! kill -0 "$1" 2>/dev/null; }
wait_for_exit() { wait_until has_ended "$1"; }
