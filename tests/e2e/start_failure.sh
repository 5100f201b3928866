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
line=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
[ "$line" = "rozvinka: the window cannot be shown: could not connect to display" ] ||
    { echo "FAIL: the line does not name the cause: $line"; failures=$((failures + 1)); }

# Told to abort on a warning, the toolkit does so right after the warning:
# the warning is on standard error before the abort.
QT_FATAL_WARNINGS=1 QT_STYLE_OVERRIDE=nosuchstyle QT_QPA_PLATFORM=offscreen "$program" \
    2>"$errors" </dev/null
status=$?
if [ $status -ne 0 ] && grep -q "invalid style override 'nosuchstyle'" "$errors"; then
    echo "ok: a fatal warning at start-up is printed (exit code $status)"
else
    echo "FAIL: a fatal warning at start-up: exit code $status, standard error:"
    cat "$errors"
    failures=$((failures + 1))
fi

# What the toolkit says while it starts is held back, and printed once it
# runs: here what its plugin loader reports when asked to, the platform
# plugin it found among them.
source "$(dirname "$0")/wait.sh"
QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=offscreen "$program" 2>"$errors" </dev/null &
pid=$!
reported() { grep -q 'Found metadata in lib .*libqoffscreen\.so' "$errors"; }
if E2E_PATIENCE=20 wait_until reported; then
    echo "ok: what the toolkit said at start-up is printed"
else
    echo "FAIL: what the toolkit said at start-up was not printed:"
    head -n 20 "$errors"
    failures=$((failures + 1))
fi
kill "$pid"
exit $(( failures > 0 ))
