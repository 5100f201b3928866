# The Wine prefix of a build folder, sourced by the scripts that run Windows
# programs. The prefix is made once, beside the build folder's
# CMakeCache.txt, by the first test that needs it; tests that start together
# wait for the one that makes it. No Mono nor Gecko: nothing here needs them,
# and Wine would otherwise offer to download them.
#
#   use_build_prefix PROGRAM   makes (if need be) and selects the prefix of
#                              the build folder that PROGRAM lies in
#   use_private_prefix PROGRAM a copy of that prefix of the test's own, with
#                              its own Wine server, desktop and clipboard,
#                              for a test that shows windows
#   end_wine                   ends every process of the selected prefix and
#                              waits for its server to go
#   drop_private_prefix        ends them and removes the private copy
#   wait_for_wine              waits until every process of the prefix has
#                              ended of itself, and its server with them
#   wine_quietly ARGUMENT...   wine, without its note that 32-bit Wine is
#                              missing (the programs are 64-bit)
#   begin_wine_test PROGRAM TOOL...
#                              for a test script: skips it (77) when a tool
#                              is missing, makes $scratch, uses a private
#                              prefix, and at the exit ends the program
#                              $pid, Wine and the prefix and removes $scratch

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="

use_build_prefix() {
    local folder
    folder=$(cd "$(dirname "$1")" && pwd)
    while [ "$folder" != / ] && [ ! -e "$folder/CMakeCache.txt" ]; do
        folder=$(dirname "$folder")
    done
    [ "$folder" != / ] || { echo "FAIL: $1 lies in no build folder" >&2; return 1; }
    export WINEPREFIX=$folder/wine-prefix
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -e "$WINEPREFIX/.made" ]; then
            wineboot --init >/dev/null 2>&1
            # Its server writes the registry as it ends.
            wineserver --wait
            touch "$WINEPREFIX/.made"
        fi
    ) 9>"$folder/wine-prefix.lock"
}

use_private_prefix() {
    use_build_prefix "$1" || return 1
    # Beside the build's own, on the same file system: hard links for the
    # prefix's system files, which stay as they are, but copies of the
    # registry, which Wine writes in place.
    private_prefix=$(mktemp -d "$WINEPREFIX-private.XXXXXX") || return 1
    cp -al "$WINEPREFIX/." "$private_prefix"
    local hive
    for hive in "$private_prefix"/*.reg; do
        rm "$hive"
        cp "$WINEPREFIX/${hive##*/}" "$hive"
    done
    export WINEPREFIX=$private_prefix
}

end_wine() {
    wineserver --kill 2>/dev/null
    wineserver --wait 2>/dev/null
}

drop_private_prefix() {
    end_wine
    [ -z "${private_prefix:-}" ] || rm -rf "$private_prefix"
    private_prefix=
}

wait_for_wine() { wineserver --wait 2>/dev/null; }

wine_quietly() {
    wine "$@" 2> >(grep -v -e '^it looks like wine32 is missing' -e 'multiarch needs to be enabled' \
        -e 'dpkg --add-architecture i386' -e 'apt-get install wine32' >&2)
}

begin_wine_test() {
    local program=$1 tool
    shift
    for tool in wine "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    scratch=$(mktemp -d)
    pid=
    trap end_wine_test EXIT
    use_private_prefix "$program" || stop "no Wine prefix"
}
end_wine_test() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null
    drop_private_prefix
    rm -rf "$scratch"
}
