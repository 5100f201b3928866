#!/usr/bin/env bash
# What tools/package made for Windows (PACKAGE_DIR/win64): the program is one
# 64-bit Windows program that needs no DLL but the system's own, with its
# icon and version built in; and the same release gives the same bytes
# however it is built: the program and the installer are compared with one
# more build of the same source files at another path, as a release tarball
# (no .git), under umask 002, into a build folder outside the sources.
#
#   windows_package.sh SOURCE_DIR PACKAGE_DIR
set -uo pipefail
source_dir=$1 package_dir=$2/win64
source "$(dirname "$0")/../report.sh"
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
program=$package_dir/rozvinka.exe setup=$package_dir/rozvinka-$version-setup.exe
[ -f "$program" ] && [ -f "$setup" ] || stop "tools/package made no Windows program and installer"

objdump=x86_64-w64-mingw32-objdump
headers=$("$objdump" -p "$program") || stop "rozvinka.exe is no Windows program"
grep -q '^Magic.*20b' <<<"$headers" || fail "rozvinka.exe is not a 64-bit program (PE32+)"
# The system's own libraries alone; the compiler's runtime is linked in.
while read -r dll; do
    case ${dll^^} in
    KERNEL32.DLL | USER32.DLL | GDI32.DLL | ADVAPI32.DLL | MSVCRT.DLL) ;;
    *) fail "rozvinka.exe needs $dll, which Windows does not have" ;;
    esac
done < <(awk '/DLL Name:/ {print $3}' <<<"$headers")
"$objdump" -h "$program" | grep -q ' \.rsrc ' || fail "rozvinka.exe has no resources"
# The version resource's strings are UTF-16.
strings -el "$program" | grep -qx "$version" || fail "rozvinka.exe carries no version $version"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/vendor/rozvinka-tarball
build=$work/elsewhere/rozvinka-build
mkdir -p "$copy"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy")
(umask 002 && cd "$copy" && unset SOURCE_DATE_EPOCH &&
    bash tools/package --only windows "$build" >"$work/package.log" 2>&1) || {
    cat "$work/package.log"
    stop "tools/package failed in $copy"
}
for file in rozvinka.exe "rozvinka-$version-setup.exe"; do
    cmp -s "$package_dir/$file" "$build/win64/$file" ||
        fail "$file differs from a build elsewhere in $(cmp -l "$package_dir/$file" "$build/win64/$file" | wc -l) bytes"
done
conclude "one 64-bit program with its resources; the program and its installer reproducible"
