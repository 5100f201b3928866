# Screenshots for the end-to-end tests, sourced by them. SCREEN_GRAB names the
# program that saves the display as a binary PPM.
#   screenshot FILE       saves what the display shows now
#   screen_pixel FILE X Y prints the colour at (X, Y) of that shot as #RRGGBB

: "${SCREEN_GRAB:?names no screen_grab program (CTest sets it)}"

screenshot() { "$SCREEN_GRAB" "$1"; }

screen_pixel() {
    local magic width height maximum header
    { read -r magic; read -r width height; read -r maximum; } <"$1"
    header=$((${#magic} + ${#width} + ${#height} + ${#maximum} + 4))
    [ "$2" -ge 0 ] && [ "$2" -lt "$width" ] && [ "$3" -ge 0 ] && [ "$3" -lt "$height" ] || {
        echo "outside"
        return
    }
    od -An -tx1 -v -j $((header + ($3 * width + $2) * 3)) -N3 "$1" |
        tr -d ' \n' | tr 'a-f' 'A-F' | sed 's/^/#/'
    echo
}

# screen_count FILE X Y WIDTH HEIGHT RRGGBB prints how many pixels of that
# rectangle of the shot have the colour (hex digits, upper case, no '#').
screen_count() {
    local magic width height maximum header row total=0
    { read -r magic; read -r width height; read -r maximum; } <"$1"
    header=$((${#magic} + ${#width} + ${#height} + ${#maximum} + 4))
    for ((row = $3; row < $3 + $5; row++)); do
        total=$((total + $(od -An -tx1 -v -w3 -j $((header + (row * width + $2) * 3)) -N $(($4 * 3)) "$1" |
            tr -d ' ' | tr 'a-f' 'A-F' | grep -c "^$6\$")))
    done
    echo "$total"
}
