# What the desktop benchmarks share, sourced by each.

# "median (p25 to p75; lowest to highest, n)" of the numbers on standard
# input, with DIGITS decimals (3 unless given).
spread() {
    sort -g | awk -v d="${1:-3}" '{v[NR] = $1}
        END {f = "%." d "f"; printf f " (" f " to " f "; " f " to " f ", n = %d)", v[int((NR + 1) / 2)],
            v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)], v[1], v[NR], NR}'
}
ratio() { echo "$1 / $2" | bc -l; }

# A session bus of the benchmark's own, as every desktop has: Qt talks to it
# at start-up. Sets bus_pid; the caller ends it.
start_session_bus() {
    read -r bus_address bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
        paste -s -d ' ')
    export DBUS_SESSION_BUS_ADDRESS=$bus_address
}
