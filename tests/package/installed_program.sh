#!/usr/bin/env bash
# The installed package as a person meets it. The package's own test
# (debian/tests/installed-program) runs it on the system the package is
# installed on; the project's tests run it on the package unpacked into a
# folder. Needs an X display with a window manager (tests/e2e/run_in_xvfb.sh
# gives one).
#  - The files are where they belong: the program; its manual page, which
#    man shows without a warning; the desktop entry and the AppStream
#    metadata, both valid, with every program, desktop entry and icon that
#    they name installed; the icon at 32, 64 and 128 pixels.
#  - The program: its window appears with its title; 1 : 1 and OK draw the
#    reference scene and the curve, read back from screenshots; OK with d
#    emptied by "Nové zadání" shows its message box; Konec and Yes end it with
#    exit code 0.
#
#   installed_program.sh ROOT        ROOT is / for the installed system
set -uo pipefail
root=${1%/}
here=$(dirname "$0")
shot=$(mktemp --suffix=.ppm)
source "$here/../report.sh"
# The screenshots come from the X tools of Debian's archive, so that the
# package's test needs nothing built; xwdtopnm may write 16 bits a channel,
# which pamdepth brings back to the 8 that the helpers read.
xwd_screenshot() { xwd -root -silent | xwdtopnm 2>/dev/null | pamdepth 255 >"$1" 2>/dev/null; }
SCREEN_GRAB=xwd_screenshot
source "$here/../e2e/screenshot.sh"
source "$here/../e2e/wait.sh"
source "$here/../e2e/window.sh"
trap 'rm -f "$shot"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

program=$root/usr/bin/rozvinka
applications=$root/usr/share/applications
entry=$applications/cz.rozvinka.rozvinka.desktop
metainfo=$root/usr/share/metainfo/cz.rozvinka.rozvinka.metainfo.xml
manual=$root/usr/share/man/man1/rozvinka.1.gz
for file in "$program" "$entry" "$metainfo" "$manual"; do
    [ -f "$file" ] || stop "$file is not installed"
done
[ -x "$program" ] || fail "$program is not executable"

page=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
[ -z "$page" ] || fail "man warns about the manual page: $page"
header=$(MANWIDTH=80 man -l "$manual" 2>/dev/null | col -bx | head -1)
grep -qE '^ROZVINKA\(1\) +User Commands +ROZVINKA\(1\)$' <<<"$header" ||
    fail "the manual page's header is \"$header\""

desktop-file-validate "$entry" || fail "the desktop entry is not valid"
bash "$here/validate_metainfo.sh" appstreamcli "$metainfo" >/dev/null || fail "the metadata is not valid"

# What the desktop entry and the metadata name must be installed: the
# program they start, the desktop entry the metadata launches, the icon.
entry_key() { sed -n "s/^$1=//p" "$entry"; }
metainfo_element() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$metainfo"; }
command=$(entry_key Exec)
[ -x "$root/usr/bin/${command%% *}" ] || fail "the desktop entry starts \"$command\", which is not installed"
for binary in $(metainfo_element binary); do
    [ -x "$root/usr/bin/$binary" ] || fail "the metadata provides the program $binary, which is not installed"
done
launchables=$(metainfo_element launchable)
[ -n "$launchables" ] || fail "the metadata names no desktop entry to launch"
for launchable in $launchables; do
    [ -f "$applications/$launchable" ] || fail "the metadata launches $launchable, which is not installed"
done
[ "$(metainfo_element id).desktop" = "$(basename "$entry")" ] ||
    fail "the metadata's id $(metainfo_element id) is not the desktop entry's name"
# A PNG's width and height stand at bytes 16 to 23 of the file.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8}'; }
icon=$(entry_key Icon)
for side in 32 64 128; do
    file=$root/usr/share/icons/hicolor/${side}x$side/apps/$icon.png
    if [ ! -f "$file" ]; then
        fail "the icon $icon is not installed at $side x $side"
    elif [ "$(png_size "$file")" != "${side}x$side" ]; then
        fail "the icon installed at $side x $side is $(png_size "$file")"
    fi
done

"$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
wait_for_focus "$window" || stop "the window did not get the keyboard focus"
client_origin
type_ratio_and_ok 1 1
wait_until one_to_one_finished "$shot" || stop "1 : 1 and OK drew no finished curve"
while read -r x y colour what; do
    got=$(image_pixel "$shot" "$x" "$y")
    [ "$got" = "$colour" ] || fail "$what: image pixel ($x, $y) is $got, expected $colour"
done < <(finished_one_to_one)

click_new_input
click_ok
answer_titled_box Return "OK with d empty"

quit_with_yes
conclude "the installed package: its files where they belong, the program drawing and ending"
