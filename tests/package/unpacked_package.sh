#!/usr/bin/env bash
# Runs the package's own test (debian/tests/installed-program) on the
# package that tools/package made, unpacked into a folder of its own rather
# than installed on this system.
#
#   unpacked_package.sh PACKAGE_DIR     from the sources' top folder
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
debs=("$1"/rozvinka_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single package in $1"; exit 1; }
dpkg-deb -x "${debs[0]}" "$root"
ROZVINKA_ROOT=$root debian/tests/installed-program
