#!/usr/bin/env bash
# Runs a Windows program under Wine, in the Wine prefix of the build folder
# it was started from (wine-prefix/ there, or WINEPREFIX when it is set),
# made on first use. Tests that start together wait for the one that makes
# it. Wine's own messages are left out; the program's output passes.
#
#   run_in_wine.sh PROGRAM.exe ARGUMENTS...
set -euo pipefail
: "${WINEPREFIX:=$PWD/wine-prefix}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
# No Mono nor Gecko: nothing of the program needs them, and Wine would
# otherwise offer to download them when it makes the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
command -v wine >/dev/null || { echo "SKIP: wine is not installed"; exit 77; }
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [ ! -e "$WINEPREFIX/.made" ]; then
        wineboot --init >/dev/null 2>&1
        # Let the prefix's own server finish writing the registry.
        wineserver --wait
        touch "$WINEPREFIX/.made"
    fi
) 9>"$WINEPREFIX.lock"
exec wine "$@" 2> >(grep -v -e '^it looks like wine32 is missing' -e 'multiarch needs to be enabled' \
    -e 'dpkg --add-architecture i386' -e 'apt-get install wine32' >&2)
