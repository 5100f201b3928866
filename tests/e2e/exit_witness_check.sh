#!/usr/bin/env bash
# The exit witness records the process it is preloaded into, and nothing it
# starts or forks: a child that ends through the usual teardown while the
# process itself leaves at once (as the program does on Wayland, where Qt
# may start dbus-launch) must leave no record.
#
#   exit_witness_check.sh WITNESS_LIBRARY
set -uo pipefail
library=$1
witness=$(mktemp -u)
trap 'rm -f "$witness"' EXIT
failures=0

expect() { # record (yes or no), what, then a Python program run with the witness
    local want=$1 what=$2 got=no
    rm -f "$witness"
    LD_PRELOAD=$library EXIT_WITNESS=$witness /usr/bin/python3 -c "import os, subprocess, sys; $3" \
        >/dev/null 2>&1
    [ -s "$witness" ] && got=yes
    if [ "$got" = "$want" ]; then
        echo "ok: $what"
    else
        echo "FAIL: $what: recorded: $got, expected: $want"
        failures=$((failures + 1))
    fi
}
# A child that ends normally: a program started, or a forked copy.
start_one='subprocess.run(["/bin/true"])'
fork_one='os.waitpid(pid, 0) if (pid := os.fork()) else sys.exit(0)'

expect yes "the process ends through the usual teardown" 'sys.exit(0)'
expect no "the process leaves at once" 'os._exit(0)'
expect no "a program it starts ends normally, the process leaves at once" "$start_one; os._exit(0)"
expect no "a forked copy ends normally, the process leaves at once" "$fork_one; os._exit(0)"
expect yes "a program it starts and the process end normally" "$start_one; sys.exit(0)"
exit $((failures > 0))
