# Screenshots for the end-to-end tests, sourced by them. SCREEN_GRAB names the
# program that saves the display as a binary PPM.
#   screenshot FILE       saves what the display shows now
#   ppm_header FILE       sets ppm_width, ppm_height and ppm_offset (where
#                         the pixels begin) of that shot
#   screen_pixel FILE X Y prints the colour at (X, Y) of that shot as #RRGGBB
#   screen_count FILE X Y WIDTH HEIGHT RRGGBB
#                         prints how many pixels of that rectangle of the
#                         shot have the colour (hex digits, upper case, no #)
#   screen_pixels FILE    prints the shot's pixels, one "rr gg bb" line each,
#                         from the top left, row after row

: "${SCREEN_GRAB:?names no screen_grab program (CTest sets it)}"

screenshot() { "$SCREEN_GRAB" "$1"; }

ppm_header() {
    local magic maximum
    { read -r magic; read -r ppm_width ppm_height; read -r maximum; } <"$1"
    ppm_offset=$((${#magic} + ${#ppm_width} + ${#ppm_height} + ${#maximum} + 4))
}

screen_pixel() {
    ppm_header "$1"
    [ "$2" -ge 0 ] && [ "$2" -lt "$ppm_width" ] && [ "$3" -ge 0 ] && [ "$3" -lt "$ppm_height" ] || {
        echo "outside"
        return
    }
    od -An -tx1 -v -j $((ppm_offset + ($3 * ppm_width + $2) * 3)) -N3 "$1" |
        tr -d ' \n' | tr 'a-f' 'A-F' | sed 's/^/#/'
    echo
}

screen_count() {
    local row total=0
    ppm_header "$1"
    for ((row = $3; row < $3 + $5; row++)); do
        total=$((total + $(od -An -tx1 -v -w3 -j $((ppm_offset + (row * ppm_width + $2) * 3)) -N $(($4 * 3)) "$1" |
            tr -d ' ' | tr 'a-f' 'A-F' | grep -c "^$6\$")))
    done
    echo "$total"
}

screen_pixels() {
    ppm_header "$1"
    tail -c +$((ppm_offset + 1)) "$1" | od -An -tx1 -v -w3 | sed 's/^ //'
}
