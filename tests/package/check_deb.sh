#!/usr/bin/env bash
# Checks what tools/package made, as Debian would: lintian reports no error
# and no warning on the upload (.changes: the source package, the package
# and its debug symbols); blhc finds Debian's hardening flags in every
# command of the build's log; the package installs exactly the expected
# files, with the usual modes; the installed program is hardened
# (hardening-check), and the flags that compiled each of its sources, which
# the debug symbols record, include the protections that hardening-check
# cannot always tell; neither that program nor the one in this build tree
# carries a library path of its own (RPATH or RUNPATH).
#
#   check_deb.sh PACKAGE_DIR PROGRAM CXX_COMPILER
# PACKAGE_DIR is what tools/package PACKAGE_DIR filled; PROGRAM the program
# of the build tree.
set -uo pipefail
package_dir=$1 program=$2 compiler=$3
source "$(dirname "$0")/../report.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

library_path() { readelf -d "$1" | grep -E '\((RPATH|RUNPATH)\)'; }
path=$(library_path "$program") && fail "the program in the build tree has a library path: $path"

shopt -s nullglob
debs=("$package_dir"/debian/rozvinka_*.deb)
symbols=("$package_dir"/debian/rozvinka-dbgsym_*.deb)
changes=("$package_dir"/debian/rozvinka_*.changes)
logs=("$package_dir"/debian/rozvinka_*.build)
[ ${#debs[@]} -eq 1 ] && [ ${#symbols[@]} -eq 1 ] && [ ${#changes[@]} -eq 1 ] && [ ${#logs[@]} -eq 1 ] ||
    stop "$package_dir/debian holds no single package, debug symbols, .changes and log"
deb=${debs[0]}
echo "package: $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "${symbols[0]}" "$work/symbols"

# Newer lintian runs the AppStream validator over the package, which finds
# only that the project has no homepage; validate_metainfo.sh accepts exactly
# that and nothing else, so lintian's summary of it is left out here.
suppress=()
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    bash "$(dirname "$0")/validate_metainfo.sh" appstreamcli \
        "$work/root/usr/share/metainfo/cz.rozvinka.rozvinka.metainfo.xml" >/dev/null ||
        fail "the installed AppStream metadata has more findings than the missing homepage"
    suppress=(--suppress-tags appstream-metadata-validation-failed)
fi
# lintian says on standard error only that it would rather not run as root.
lintian --fail-on error,warning "${suppress[@]}" "${changes[0]}" 2>/dev/null >"$work/lintian.log"
status=$?
cat "$work/lintian.log"
[ $status -eq 0 ] && ! grep -qE '^(E|W): ' "$work/lintian.log" || fail "lintian found errors or warnings"
grep -q '\.dsc$' "${changes[0]}" || fail "the upload has no source package"

# Every compiler and linker command of the build, with all of Debian's
# hardening; PIE is the compiler's own default on Debian.
report=$(blhc --debian --all "${logs[0]}")
status=$?
[ $status -eq 0 ] || fail "blhc finds hardening flags missing in the build's log:
$report"

# What the package installs, and with which modes: nothing more, nothing less;
# its folders all drwxr-xr-x.
expected="-rwxr-xr-x ./usr/bin/rozvinka
-rw-r--r-- ./usr/share/applications/cz.rozvinka.rozvinka.desktop
-rw-r--r-- ./usr/share/doc/rozvinka/changelog.gz
-rw-r--r-- ./usr/share/doc/rozvinka/copyright
-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/cz.rozvinka.rozvinka.png
-rw-r--r-- ./usr/share/icons/hicolor/32x32/apps/cz.rozvinka.rozvinka.png
-rw-r--r-- ./usr/share/icons/hicolor/64x64/apps/cz.rozvinka.rozvinka.png
-rw-r--r-- ./usr/share/man/man1/rozvinka.1.gz
-rw-r--r-- ./usr/share/metainfo/cz.rozvinka.rozvinka.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $6}' | sort -k 2)
[ "$files" = "$expected" ] || fail "the installed files are not as expected:
$(diff <(echo "$expected") <(echo "$files"))"

folders=$(dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print $1, $6}')
[ -z "$folders" ] || fail "folders of the package have other modes than drwxr-xr-x: $folders"

installed=$work/root/usr/bin/rozvinka
path=$(library_path "$installed") && fail "the installed program has a library path: $path"
report=$(hardening-check "$installed")
echo "$report"
for check in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    grep -q "^ $check: yes" <<<"$report" || fail "hardening: $check"
done
grep -q "^ Stack clash protection: \(yes\|unknown\)" <<<"$report" || fail "hardening: stack clash"
# Where hardening-check cannot tell (stack-clash probes appear only in frames
# large enough to need them; control-flow protection is missing from the C
# library's start files on Debian 12), the flags that compiled the program's
# own code say it: its debug symbols record them (DW_AT_producer), one record
# for each of its C++ sources.
build_id=$(readelf -n "$installed" | awk '/Build ID:/ {print $3}')
debug_file=$work/symbols/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
[ -f "$debug_file" ] || stop "the debug symbols hold no file for the program's build id $build_id"
producers=$(readelf --debug-dump=info "$debug_file" 2>/dev/null | grep -o 'DW_AT_producer.*GNU C++.*')
[ -n "$producers" ] || fail "the debug symbols record no compiler flags"
for flag in -fstack-clash-protection -fcf-protection=full -fstack-protector-strong; do
    lacking=$(grep -vc -- "$flag" <<<"$producers")
    [ "$lacking" -eq 0 ] || fail "$lacking of the program's sources were compiled without $flag"
done
echo "compiler flags recorded for $(wc -l <<<"$producers") sources: stack-clash, control-flow and stack protection in each"
# Control-flow protection needs every object of the link to carry it, the C
# library's start files included; where this toolchain's do not (Debian 12),
# no program can have it, so it is required only where a probe gets it.
printf 'int main() { return 0; }\n' >"$work/probe.cpp"
"$compiler" -O2 -fcf-protection "$work/probe.cpp" -o "$work/probe"
if hardening-check "$work/probe" | grep -q "^ Control flow integrity: yes"; then
    grep -q "^ Control flow integrity: yes" <<<"$report" || fail "hardening: control flow integrity"
else
    echo "(control-flow protection: this toolchain's start files lack it, as the probe shows)"
fi
conclude "the upload is lintian-clean, the build and the program hardened, the files as they should be"
