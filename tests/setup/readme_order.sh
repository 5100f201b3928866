#!/usr/bin/env bash
# The README's two commands as a new user runs them, in a fresh clone of the
# committed sources: start the program and close it once its window shows,
# then run every test, then start the program again. Needs an X display with
# a window manager (tests/e2e/run_in_xvfb.sh gives one).
set -euo pipefail
source_tree=$1
clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
git clone -q "$source_tree" "$clone/rozvinka"
cd "$clone/rozvinka"

# Starts tools/run, closes the window with Konec and confirms with Enter;
# the command must end with exit code 0 and leave build/rozvinka behind.
run_and_close() {
    local pid window status=0
    bash tools/run </dev/null &
    pid=$!
    window=$(timeout 600 xdotool search --sync --onlyvisible --name '^Rozvinka$' | head -1) || true
    if [ -z "$window" ]; then
        kill "$pid" 2>/dev/null || true
        echo "FAIL: tools/run showed no window"
        return 1
    fi
    sleep 1
    # Konec, clicked; sent again if no question has come after a while (the
    # first start on a new machine may still be busy with its font caches).
    local asked=no
    for _ in 1 2 3; do
        xdotool mousemove --window "$window" $((304 + 48)) $((368 + 16)) click 1
        if timeout 10 xdotool search --sync --onlyvisible --name '^Confirm$' >/dev/null; then
            asked=yes
            break
        fi
    done
    if [ $asked = no ]; then
        echo "FAIL: Konec did not ask; the windows:"
        xwininfo -root -tree | grep -E '"(Rozvinka|Confirm)"'
        kill "$pid"
        return 1
    fi
    sleep 0.3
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
