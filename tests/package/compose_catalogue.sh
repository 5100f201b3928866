#!/usr/bin/env bash
# What a software centre would list: the build installed into a staging
# folder, as the package lays it out, and appstreamcli compose run over it as
# a distribution's catalogue generator does. The component must come out with
# its icons (64 x 64 and 128 x 128, taken from the package's own), and
# compose must report no error and no warning but the missing homepage.
#
#   compose_catalogue.sh BUILD_DIR APPSTREAMCLI
set -uo pipefail
build=$1 appstreamcli=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../report.sh"

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; stop "the build could not be installed"; }
"$appstreamcli" compose --no-net --print-report=full --origin=rozvinka \
    --result-root="$work/result" "$work/stage" >"$work/compose.log" 2>&1
status=$?
cat "$work/compose.log"
[ $status -eq 0 ] || stop "compose ended with $status"
# Hints are listed as "  E: tag", "  W: tag", "  I: tag" or "  P: tag", the
# tag in colour. The one finding accepted is the missing homepage (AppStream
# 1.0 and later), for the reason given in validate_metainfo.sh.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$work/compose.log" | grep -E '^ *[EW]: ' |
    grep -vE '^ *W: asv-url-homepage-missing$')
[ -z "$findings" ] || stop "compose reported errors or warnings: $findings"
grep -q 'icon-not-found' "$work/compose.log" && stop "compose found no icon"

catalogue=$(find "$work/result" -name 'rozvinka.xml.gz')
[ -n "$catalogue" ] || stop "compose wrote no catalogue"
zcat "$catalogue" >"$work/catalogue.xml"
grep -q '<id>cz.rozvinka.rozvinka</id>' "$work/catalogue.xml" || stop "the catalogue lists no component"
for side in 64 128; do
    grep -qE "<icon type=\"cached\" width=\"$side\" height=\"$side\">" "$work/catalogue.xml" ||
        stop "the catalogue has no ${side} x ${side} icon"
    cached=$(find "$work/result" -path "*/${side}x${side}/cz.rozvinka.rozvinka.png")
    [ -n "$cached" ] && file "$cached" | grep -q "PNG image data, $side x $side," ||
        stop "the catalogue's ${side} x ${side} icon is missing or of another size"
done
conclude "the catalogue lists cz.rozvinka.rozvinka with its icons"
