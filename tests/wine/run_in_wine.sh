#!/usr/bin/env bash
# Runs a Windows program under Wine, in the Wine prefix of the build folder
# that it was built in (wine_prefix.sh). CTest runs the cross-built tests
# through it.
#
#   run_in_wine.sh PROGRAM.exe ARGUMENTS...
set -euo pipefail
command -v wine >/dev/null || { echo "SKIP: wine is not installed"; exit 77; }
source "$(dirname "$0")/wine_prefix.sh"
# The programs run here show no window: nothing of Wine's may reach a
# display or desktop that the caller happens to have.
unset DISPLAY WAYLAND_DISPLAY
use_build_prefix "$1"
wine_quietly "$@"
