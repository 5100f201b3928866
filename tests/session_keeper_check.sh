#!/usr/bin/env bash
# The keeper passes the command's exit status on when nothing outlives it,
# waits for what ends within the grace period, and fails, naming it, a test
# that leaves a process running: also one that escaped into a session of
# its own, whose parent is gone. What it names is gone afterwards.
#
#   session_keeper_check.sh KEEPER
set -uo pipefail
keeper=$1
source "$(dirname "$0")/report.sh"
output=$(mktemp)
# A sleep that no other process on the machine runs.
marker=$((7000 + RANDOM % 1000)).$$
trap 'pkill -f "sleep $marker" 2>/dev/null; rm -f "$output"' EXIT

run() { # grace, then the shell command; sets status
    "$keeper" "$1" bash -c "$2" >"$output" 2>&1
    status=$?
}

run 0.5 'exit 3'
[ "$status" = 3 ] || fail "a clean command's status 3 came back as $status"
! grep -q FAIL "$output" || fail "a clean command was reported: $(cat "$output")"

run 5 "sleep 0.3 & exit 0"
[ "$status" = 0 ] || fail "a child ending within the grace period failed the test: $(cat "$output")"

run 0.5 "(setsid sleep $marker &); sleep $marker & exit 0"
[ "$status" = 1 ] || fail "leftovers gave status $status, not 1"
[ "$(grep -o 'sleep ([0-9]*)' "$output" | wc -l)" = 2 ] ||
    fail "the two leftovers were not both named: $(cat "$output")"
! pgrep -f "sleep $marker" >/dev/null || fail "a leftover was still running after the keeper"
conclude "statuses passed on, leftovers named and killed"
