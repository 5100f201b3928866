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
#   wait_for_focus WINDOW       WINDOW has the keyboard focus (else it
#                               reports where the focus is instead)
#   wait_gone WINDOW            WINDOW is unmapped or destroyed
#   wait_for_exit PID           the process has ended (wait for its status)
#   wait_for_idle PID [SECONDS] the process's main thread sleeps in its event
#                               loop's poll, sampled for that long (0.2 s):
#                               whatever the X server had sent it has been
#                               handled, and a timer of a shorter interval
#                               has fired meanwhile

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
# When the focus does not come, what stood instead is written to standard
# error: who has the X focus, what the window manager calls active (it
# marks a window that it refused the focus as demanding attention), and the
# window's own state.
wait_for_focus() {
    wait_until has_focus "$1" && return 0
    focus_report "$1" >&2
    return 1
}
focus_report() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null)
    echo "waited for the focus on $1 ($(xdotool getwindowname "$1" 2>/dev/null));" \
        "it is on ${focus:-nothing} ($(xdotool getwindowname "$focus" 2>/dev/null))," \
        "raw $(xdotool getwindowfocus -f 2>/dev/null);" \
        "$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null); $1 is" \
        "$(xwininfo -id "$1" 2>/dev/null | awk '/Map State/ {print $3}')," \
        "$(xprop -id "$1" _NET_WM_STATE WM_HINTS 2>/dev/null | tr '\n' ' ')"
}

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
is_gone() { ! is_viewable "$1"; }
wait_gone() { wait_until is_gone "$1"; }

has_ended() { ! kill -0 "$1" 2>/dev/null; }
wait_for_exit() { wait_until has_ended "$1"; }

# Asleep in poll at each sample, 20 ms apart: a program with input pending
# (or runnable, waiting for a core) returns from poll at once.
sleeps_in_poll() { # pid samples
    local sample
    for ((sample = 0; sample < $2; sample++)); do
        grep -q poll "/proc/$1/wchan" 2>/dev/null || return 1
        sleep 0.02
    done
}
wait_for_idle() { wait_until sleeps_in_poll "$1" "$(awk -v s="${2:-0.2}" 'BEGIN {print int(s / 0.02)}')"; }
