#!/usr/bin/env bash
# When the toolkit cannot start (no display, an unknown platform), the program
# says so in one line on standard error and ends with exit code 1, no abort.
set -uo pipefail
program=$1
failures=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

expect_one_line_and_1() { # what, then the environment changes for env
    local what=$1 status lines
    shift
    env "$@" "$program" 2>"$errors" </dev/null
    status=$?
    lines=$(wc -l <"$errors")
    if [ $status -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q '^rozvinka: ' "$errors"; then
        echo "FAIL: $what: exit code $status, $lines line(s) on standard error:"
        cat "$errors"
        failures=$((failures + 1))
    else
        echo "ok: $what: $(cat "$errors")"
    fi
}

expect_one_line_and_1 "no display" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
expect_one_line_and_1 "empty DISPLAY" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=
expect_one_line_and_1 "unknown platform" QT_QPA_PLATFORM=nonesuch
grep -q 'display' <<<"$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)" ||
    { echo "FAIL: the line does not name the display"; failures=$((failures + 1)); }
exit $(( failures > 0 ))
