#!/usr/bin/env bash
# Under a window manager that sizes windows itself (i3 tiles it, matchbox
# fills the screen) and refuses the program's own size, the whole client
# area is painted: the controls where the design puts them, the rest the
# window's background, to the client's bottom-right corner. Run without a
# window manager; the argument names the one to start.
set -uo pipefail
manager=$1 program=$2
source "$(dirname "$0")/../report.sh"
source "$(dirname "$0")/screenshot.sh"
source "$(dirname "$0")/wait.sh"
source "$(dirname "$0")/window.sh"
report_context=$manager
command -v "$manager" >/dev/null || { echo "SKIP: $manager is not installed"; exit 77; }
shot=$(mktemp --suffix=.ppm)
config=$(mktemp)
trap 'kill ${pid:-} ${wm:-} 2>/dev/null; rm -f "$shot" "$config"' EXIT
case $manager in
i3)
    # Debian's configuration asks for a first-run wizard; a plain one does not.
    printf 'font pango:monospace 8\n' >"$config"
    i3 -c "$config" >/dev/null 2>&1 &
    ;;
matchbox-window-manager) matchbox-window-manager -use_titlebar yes >/dev/null 2>&1 & ;;
*) stop "no such window manager in this test" ;;
esac
wm=$!
has_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_until has_manager || stop "$manager did not start"

"$program" &
pid=$!
window=$(wait_for_window '^Rozvinka$') || stop "the window did not appear"
# Sized by the window manager, not at the design's size.
sized_by_manager() {
    read -r _ _ width height < <(client_geometry "$window")
    [ "$width" -gt 1000 ] && [ "$height" -gt 700 ]
}
wait_until sized_by_manager || stop "the window manager did not size the window: $width x $height"
client_origin
# The window's background colour beside the heading, and at the client's
# far corner, beyond every control and the image area.
painted_to_the_corner() {
    screenshot "$shot"
    background=$(screen_pixel "$shot" $((origin_x + 400)) $((origin_y + 4)))
    corner=$(screen_pixel "$shot" $((origin_x + width - 3)) $((origin_y + height - 3)))
    [ "$corner" = "$background" ]
}
wait_until painted_to_the_corner ||
    fail "the client's corner at $((width - 3)), $((height - 3)) is $corner, not the background $background"
conclude "the whole $width x $height client is painted"
