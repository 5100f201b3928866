#!/usr/bin/env bash
# The README's two commands as a new user runs them, in a fresh clone of the
# committed sources: start the program and close it once its window shows,
# then run every test, then start the program again. Needs an X display with
# a window manager (tests/e2e/run_in_xvfb.sh gives one).
set -euo pipefail
source_tree=$1
clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
source "$source_tree/tests/e2e/wait.sh"
source "$source_tree/tests/e2e/window.sh"
git clone -q "$source_tree" "$clone/rozvinka"
cd "$clone/rozvinka"

# Starts tools/run, closes the window with Konec and confirms with Enter;
# the command must end with exit code 0 and leave build/rozvinka behind.
# A first build may take minutes, so the window is given ten of them.
run_and_close() {
    local pid window confirm status=0
    bash tools/run </dev/null &
    pid=$!
    window=$(E2E_PATIENCE=600 wait_for_window '^Rozvinka$') || {
        kill "$pid" 2>/dev/null || true
        echo "FAIL: tools/run showed no window"
        return 1
    }
    wait_for_focus "$window" || { echo "FAIL: the window did not get the keyboard focus"; kill "$pid"; return 1; }
    click_konec
    confirm=$(wait_for_window '^Confirm$') || {
        echo "FAIL: Konec did not ask; the windows:"
        xwininfo -root -tree | grep -E '"(Rozvinka|Confirm)"'
        kill "$pid"
        return 1
    }
    wait_for_focus "$confirm" || { echo "FAIL: the question did not get the keyboard focus"; kill "$pid"; return 1; }
    xdotool key Return
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: tools/run ended with $status"; return 1; }
    [ -x build/rozvinka ] || { echo "FAIL: no build/rozvinka"; return 1; }
    echo "PASS: tools/run"
}

run_and_close
ROZVINKA_FRESH_CLONE_CHECK=0 bash tools/test
echo "PASS: tools/test after tools/run"
run_and_close
echo "PASS: the README's commands in a fresh clone, in either order"
