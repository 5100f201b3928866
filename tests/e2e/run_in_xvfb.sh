#!/usr/bin/env bash
# Runs a test script (or a test program) in a fresh Xvfb display (1280 x 1024, 24 bits, unless
# XVFB_SCREEN gives another, as 2560x2048x24) with the openbox window
# manager. Exits 77 (skipped) when the tools are missing.
#
# Xvfb picks a free display number itself and reports it on a descriptor
# (-displayfd), so tests that start at the same moment never race for one.
# XVFB_WINDOW_MANAGER=none runs the script without a window manager.
#
# The whole runs in a session of its own (tests/private_session.sh): nothing
# of the caller's display, bus or desktop reaches the test.
set -euo pipefail
if [ "${1:-}" != --in-private-session ]; then
    exec bash "$(dirname "$0")/../private_session.sh" bash "$0" --in-private-session "$@"
fi
shift
window_manager=${XVFB_WINDOW_MANAGER:-openbox}
tools=(Xvfb xdotool xwininfo xprop)
[ "$window_manager" = none ] || tools+=("$window_manager")
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
script=$1
shift

ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$ready" 2>/dev/null &
server=$!
wm=
cleanup() {
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -f "$ready"
}
trap cleanup EXIT

for _ in $(seq 200); do
    [ -s "$ready" ] && break
    kill -0 "$server" 2>/dev/null || { echo "FAIL: Xvfb did not start"; exit 1; }
    sleep 0.05
done
number=$(head -n 1 "$ready")
[ -n "$number" ] || { echo "FAIL: Xvfb reported no display"; exit 1; }
export DISPLAY=":$number"

if [ "$window_manager" != none ]; then
    "$window_manager" >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
fi

status=0
case $script in
*.sh) bash "$script" "$@" || status=$? ;;
*) "$script" "$@" || status=$? ;;
esac
exit $status
