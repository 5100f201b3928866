#!/usr/bin/env bash
# Saves what the display shows now as a binary PPM of 8-bit samples, as the
# screenshots of the end-to-end tests need (tests/e2e/screenshot.sh), from
# the X server's own dump: the Windows tests have no Qt build beside them.
#
#   screen_grab.sh FILE.ppm
set -euo pipefail
xwd -root -silent | xwdtopnm 2>/dev/null | pamdepth 255 >"$1"
