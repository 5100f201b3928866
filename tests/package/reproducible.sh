#!/usr/bin/env bash
# The same release gives the same .deb however it is built. The source files
# (those git tracks or would track) are copied twice, to different paths:
#  - a git checkout of a release: one commit carrying the time of the
#    changelog's newest entry, packaged by tools/package in its build/ folder,
#    called with umask 002;
#  - a release tarball: no .git, packaged by tools/package into a build
#    folder outside the sources, at another path, called with umask 022.
# Neither gets SOURCE_DATE_EPOCH from outside. The two packages must be the
# same bytes, and every file in them must carry the release's time. On a
# difference it says which files of the packages differ (with diffoscope,
# where installed, how).
#
#   reproducible.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../report.sh"
release_time=$(dpkg-parsechangelog -l "$source_dir/data/debian/changelog" -S Timestamp)
copies=("$work/one/rozvinka" "$work/two/a/deeper/path/rozvinka")
builds=("${copies[0]}/build" "$work/elsewhere/rozvinka-build")
umasks=(002 022)
for i in 0 1; do
    mkdir -p "${copies[i]}"
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "${copies[i]}")
done
git -C "${copies[0]}" init -q
git -C "${copies[0]}" add -A
GIT_AUTHOR_DATE=@$release_time GIT_COMMITTER_DATE=@$release_time git -C "${copies[0]}" \
    -c user.name=Release -c user.email=release@example.org commit -q -m "Release" ||
    stop "the release commit could not be made"
for i in 0 1; do
    (umask "${umasks[i]}" && cd "${copies[i]}" && unset SOURCE_DATE_EPOCH &&
        bash tools/package "${builds[i]}" >"$work/package-$i.log" 2>&1) || {
        cat "$work/package-$i.log"
        stop "tools/package failed in ${copies[i]}"
    }
done
debs=("${builds[0]}"/*.deb "${builds[1]}"/*.deb)
# Every member of the package's archives carries the release's time.
expected=$(TZ=UTC date -d "@$release_time" '+%Y-%m-%d %H:%M:%S')
for deb in "${debs[@]}"; do
    stamps=$({
        dpkg-deb --ctrl-tarfile "$deb"
        dpkg-deb --fsys-tarfile "$deb"
    } | TZ=UTC tar -tvi --full-time | awk '{print $4, $5}' | sort -u)
    [ "$stamps" = "$expected" ] ||
        stop "the files of $deb are stamped $(tr '\n' ';' <<<"$stamps"), not at the release's $expected UTC"
done
sums=$(sha256sum "${debs[@]}" | awk '{print $1}' | sort -u)
if [ "$(wc -l <<<"$sums")" -eq 1 ]; then
    echo "PASS: the release checkout and its tarball both give $(basename "${debs[0]}") with SHA-256 $sums"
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
