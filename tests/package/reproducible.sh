#!/usr/bin/env bash
# Two builds of the same sources give the same .deb: the source files (those
# git tracks or would track) are copied to two folders at different paths,
# each is packaged with tools/package under a different umask, one after the
# other, and the two packages are compared. On a difference it says which files of the packages
# differ (with diffoscope, where installed, how).
#
#   reproducible.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
epoch=$(git -C "$source_dir" log -1 --format=%ct)
copies=("$work/one/rozvinka" "$work/two/a/deeper/path/rozvinka")
umasks=(022 002)
for i in 0 1; do
    mkdir -p "${copies[i]}"
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "${copies[i]}")
    (umask "${umasks[i]}" && cd "${copies[i]}" &&
        SOURCE_DATE_EPOCH=$epoch bash tools/package >"$work/package-$i.log" 2>&1) || {
        cat "$work/package-$i.log"
        echo "FAIL: tools/package failed in ${copies[i]}"
        exit 1
    }
done
debs=("${copies[0]}"/build/*.deb "${copies[1]}"/build/*.deb)
sums=$(sha256sum "${debs[@]}" | awk '{print $1}' | sort -u)
if [ "$(wc -l <<<"$sums")" -eq 1 ]; then
    echo "PASS: both builds give $(basename "${debs[0]}") with SHA-256 $sums"
    exit 0
fi
echo "FAIL: the two packages differ"
for i in 0 1; do
    mkdir -p "$work/unpacked-$i"
    dpkg-deb -R "${debs[i]}" "$work/unpacked-$i"
done
diff -rq "$work/unpacked-0" "$work/unpacked-1"
diff <(dpkg-deb -c "${debs[0]}") <(dpkg-deb -c "${debs[1]}")
command -v diffoscope >/dev/null && diffoscope "${debs[@]}" | head -n 100
exit 1
