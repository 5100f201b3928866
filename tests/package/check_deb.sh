#!/usr/bin/env bash
# Builds the .deb from this build folder and checks it as Debian would:
# lintian reports no error and no warning; the files and folders have the
# usual modes whatever the umask; the installed program is hardened
# (hardening-check); and neither the program in the build tree nor the
# installed one carries a library path of its own (RPATH or RUNPATH).
#
#   check_deb.sh BUILD_DIR PROGRAM CXX_COMPILER
set -uo pipefail
build=$1 program=$2 compiler=$3
source "$(dirname "$0")/../report.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

library_path() { readelf -d "$1" | grep -E '\((RPATH|RUNPATH)\)'; }
path=$(library_path "$program") && fail "the program in the build tree has a library path: $path"

# Packed under a umask that would leave folders group-writable: the package
# must give them the usual modes all the same.
(umask 002 && cd "$build" && cpack -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; stop "cpack failed"; }
deb=$(ls "$work"/cpack/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"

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
lintian --fail-on error,warning "${suppress[@]}" "$deb" 2>/dev/null >"$work/lintian.log"
status=$?
cat "$work/lintian.log"
[ $status -eq 0 ] && ! grep -qE '^(E|W): ' "$work/lintian.log" || fail "lintian found errors or warnings"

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

# The manual page as man shows it: no warning, the usual header.
manual=$work/root/usr/share/man/man1/rozvinka.1.gz
page=$(MANWIDTH=80 man --warnings -l "$manual" 2>"$work/man.log" | col -bx)
[ ! -s "$work/man.log" ] || fail "man warns about the manual page: $(cat "$work/man.log")"
head -1 <<<"$page" | grep -qE '^ROZVINKA\(1\) +User Commands +ROZVINKA\(1\)$' ||
    fail "the manual page's header is \"$(head -1 <<<"$page")\""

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
# own code say it: they are recorded in the unstripped build's debug
# information (DW_AT_producer), one record for each of its C++ sources.
producers=$(readelf --debug-dump=info "$program" 2>/dev/null | grep -o 'DW_AT_producer.*GNU C++.*')
[ -n "$producers" ] || fail "the build's debug information records no compiler flags"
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
conclude "the package is clean, hardened and installs as it should"
