#!/usr/bin/env bash
# The README's commands as a new user runs them, in a fresh clone of the
# committed sources: start the program and close it once its window shows,
# then run the tests (the fast ones: the whole suite runs in the sources this
# was called from, and CI runs it in a fresh clone of its own), then start the
# program again. Every path that the README names must then exist; those that
# tools/package makes in build/ are looked for where the whole suite's own
# run of tools/package put them (PACKAGE_DIR, build-ci/package by default),
# as a second package build here would only repeat it; the Windows files
# likewise where the win64 tests put them (WINDOWS_PACKAGE_DIR,
# build-win64/package by default). Needs an X display with a window manager
# (tests/e2e/run_in_xvfb.sh gives one).
#
#   readme_order.sh SOURCE_DIR [PACKAGE_DIR [WINDOWS_PACKAGE_DIR]]
set -euo pipefail
source_tree=$1
package_dir=$(realpath -m "${2:-$source_tree/build-ci/package}")
# The Windows files, where the win64 stage's run of tools/package put them.
windows_package_dir=$(realpath -m "${3:-$source_tree/build-win64/package}")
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

# Every path of the sources or the build that the README names, such as
# build/rozvinka or docs/testing.md; a path with a wildcard or a placeholder
# (DIR) is left out.
missing_paths() {
    local path found
    grep -o -E '(build|docs|src|tests|tools|data|debian|bench)/[A-Za-z0-9_./-]*' README.md | sort -u |
        while read -r path; do
            path=${path%.}
            found=$path
            case $path in
            build/debian/* | build/*.deb) found=$package_dir/${path#build/} ;;
            build/win64/*) found=$windows_package_dir/${path#build/} ;;
            esac
            [ -e "$found" ] || echo "$path"
        done
}

run_and_close
bash tools/test --quick
echo "PASS: tools/test --quick after tools/run"
run_and_close
missing=$(missing_paths)
[ -z "$missing" ] || { echo "FAIL: the README names paths that are not there: $missing"; exit 1; }
echo "PASS: the README's commands in a fresh clone, in either order, and the paths it names"
