#!/usr/bin/env bash
# The same release gives the same packages however it is built. The package
# that tools/package made of the checkout (PACKAGE_DIR) is compared with one
# more build of the same source files (those git tracks or would track), as
# a release tarball (no .git) unpacked at another path, deep inside an
# unrelated git repository whose last commit is of another time than the
# release, and packaged under umask 002 into a folder inside that tarball's
# tree that is not named build and holds a file of an earlier build: what
# the sources are copied from leaves it out.
# Neither gets SOURCE_DATE_EPOCH from outside. The packages and their debug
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
copy=$work/unrelated/vendor/a/deeper/path/rozvinka-tarball
build=$copy/packages/rozvinka-build
mkdir -p "$copy" "$build"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy")
git -C "$work/unrelated" init -q
git -C "$work/unrelated" add -A
GIT_AUTHOR_DATE=@1000000000 GIT_COMMITTER_DATE=@1000000000 git -C "$work/unrelated" \
    -c user.name=Other -c user.email=other@example.org commit -q -m "Another project" ||
    stop "the unrelated repository could not be made"
echo "an earlier build's file" >"$build/earlier-build.log"
(umask 002 && cd "$copy" && unset SOURCE_DATE_EPOCH &&
    bash tools/package --only deb "$build" >"$work/package.log" 2>&1) || {
    cat "$work/package.log"
    stop "tools/package failed in $copy"
}

# The sources of the package are the tree's, without its build folder.
copied=$(tar -tJf "$build"/debian/rozvinka_*.tar.xz | grep -m 3 '/packages/')
[ -z "$copied" ] || fail "the package's sources hold the build folder: $copied"

# Every member of the packages' archives carries the release's time.
expected=$(TZ=UTC date -d "@$release_time" '+%Y-%m-%d %H:%M:%S')
for dir in "$package_dir" "$build"; do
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
    other=$build/debian/$name
    [ -f "$other" ] || {
        fail "the build in $build made no $name"
        continue
    }
    cmp -s "$deb" "$other" && continue
    fail "$name differs between the checkout's build and the one in $build"
    mkdir -p "$work/unpacked" "$work/other"
    dpkg-deb -R "$deb" "$work/unpacked"
    dpkg-deb -R "$other" "$work/other"
    diff -rq "$work/unpacked" "$work/other"
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other")
    command -v diffoscope >/dev/null && diffoscope "$deb" "$other" | head -n 100
    rm -rf "$work/unpacked" "$work/other"
done
[ "$failures" -ne 0 ] || echo "SHA-256: $(cd "$package_dir/debian" && sha256sum ./*.deb | tr '\n' ' ')"
conclude "the checkout and a tarball inside another repository give the same packages"
