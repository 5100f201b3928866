#!/usr/bin/env bash
# The same release gives the same packages however it is built. The package
# that tools/package made of the checkout (PACKAGE_DIR) is compared with two
# more builds of the same source files (those git tracks or would track),
# each a release tarball (no .git) at another path:
#  - unpacked deep in a folder, packaged into a build folder outside it,
#    under umask 002;
#  - unpacked inside an unrelated git repository, whose last commit is of
#    another time than the release, packaged into its own build/ folder.
# None gets SOURCE_DATE_EPOCH from outside. The packages and their debug
# symbols must be the same bytes, and every file in them must carry the time
# of the changelog's newest entry. On a difference it says which files of the
# packages differ (with diffoscope, where installed, how).
#
#   reproducible.sh SOURCE_DIR PACKAGE_DIR
set -uo pipefail
source_dir=$1 package_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../report.sh"
release_time=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Timestamp)
copies=("$work/one/a/deeper/path/rozvinka-tarball" "$work/unrelated/vendor/rozvinka")
builds=("$work/elsewhere/rozvinka-build" "${copies[1]}/build")
umasks=(002 022)
for copy in "${copies[@]}"; do
    mkdir -p "$copy"
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy")
done
git -C "$work/unrelated" init -q
git -C "$work/unrelated" add -A
GIT_AUTHOR_DATE=@1000000000 GIT_COMMITTER_DATE=@1000000000 git -C "$work/unrelated" \
    -c user.name=Other -c user.email=other@example.org commit -q -m "Another project" ||
    stop "the unrelated repository could not be made"
for i in 0 1; do
    (umask "${umasks[i]}" && cd "${copies[i]}" && unset SOURCE_DATE_EPOCH &&
        bash tools/package "${builds[i]}" >"$work/package-$i.log" 2>&1) || {
        cat "$work/package-$i.log"
        stop "tools/package failed in ${copies[i]}"
    }
done

# Every member of the packages' archives carries the release's time.
expected=$(TZ=UTC date -d "@$release_time" '+%Y-%m-%d %H:%M:%S')
for dir in "$package_dir" "${builds[@]}"; do
    for deb in "$dir"/debian/*.deb; do
        stamps=$({
            dpkg-deb --ctrl-tarfile "$deb"
            dpkg-deb --fsys-tarfile "$deb"
        } | TZ=UTC tar -tvi --full-time | awk '{print $4, $5}' | sort -u)
        [ "$stamps" = "$expected" ] ||
            fail "the files of $deb are stamped $(tr '\n' ';' <<<"$stamps"), not at the release's $expected UTC"
    done
done

for deb in "$package_dir"/debian/*.deb; do
    name=$(basename "$deb")
    for dir in "${builds[@]}"; do
        other=$dir/debian/$name
        [ -f "$other" ] || {
            fail "the build in $dir made no $name"
            continue
        }
        cmp -s "$deb" "$other" && continue
        fail "$name differs between the checkout's build and the one in $dir"
        mkdir -p "$work/unpacked" "$work/other"
        dpkg-deb -R "$deb" "$work/unpacked"
        dpkg-deb -R "$other" "$work/other"
        diff -rq "$work/unpacked" "$work/other"
        diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other")
        command -v diffoscope >/dev/null && diffoscope "$deb" "$other" | head -n 100
        rm -rf "$work/unpacked" "$work/other"
    done
done
[ "$failures" -ne 0 ] || echo "SHA-256: $(cd "$package_dir/debian" && sha256sum ./*.deb | tr '\n' ' ')"
conclude "the checkout and two tarballs, one inside another repository, give the same packages"
