#!/usr/bin/env bash
# Runs a test script in a fresh Xvfb display (1280 x 1024, 24 bits) with the
# openbox window manager. Exits 77 (skipped) when the tools are missing.
set -euo pipefail
for tool in xvfb-run openbox xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
script=$1
shift
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
    bash "$@"
    status=$?
    kill $wm 2>/dev/null || true
    exit $status
' bash "$script" "$@"
