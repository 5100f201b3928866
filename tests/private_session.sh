#!/usr/bin/env bash
# Runs a test in a session of its own, so that it behaves the same from a
# desktop terminal (inside a running X11 or Wayland session), from ssh or a
# root shell without a session bus, and in CI:
#  - nothing of the caller's desktop reaches it: its display, compositor,
#    session bus, accessibility bus and session manager, its desktop's name,
#    the toolkit's settings (every QT_ variable), input methods, preloads and
#    locale are dropped;
#  - it gets a home, XDG folders and a runtime folder of its own, and a
#    private session bus, which are gone when it ends (the bus is not the
#    one that dbus-launch would start on the side and leave running).
# Settings for the test itself go before the command, as with env:
#
#   private_session.sh [NAME=VALUE...] COMMAND [ARGUMENT...]
#
# The exit status is the command's. Under CTest, SESSION_KEEPER names the
# keeper (session_keeper.cpp), which runs the whole and fails it when any
# process of it outlives it.
set -uo pipefail
if [ -n "${SESSION_KEEPER:-}" ]; then
    keeper=$SESSION_KEEPER
    unset SESSION_KEEPER
    exec "$keeper" 10 bash "$0" "$@"
fi
for name in $(compgen -e); do
    case $name in
    DISPLAY | XAUTHORITY | WAYLAND_DISPLAY | WAYLAND_SOCKET | WAYLAND_DEBUG | DBUS_* | AT_SPI_* | \
        SESSION_MANAGER | DESKTOP_SESSION | XDG_* | KDE_* | GNOME_* | GTK_* | GDK_* | QT_* | QML_* | \
        XMODIFIERS | XCURSOR_* | NO_AT_BRIDGE | LD_PRELOAD | LANGUAGE | LC_*)
        unset "$name"
        ;;
    esac
done
export LANG=C.UTF-8

home=$(mktemp -d -t private-session.XXXXXX) || exit 1
mkdir -m 700 "$home/runtime"
export HOME=$home XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_STATE_HOME=$home/state

bus_pid= test_pid=
finish() {
    [ -z "$test_pid" ] || kill "$test_pid" 2>/dev/null
    [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null
    rm -rf "$home"
}
trap finish EXIT
trap 'exit 143' TERM INT HUP
# The bus is a child of this script (so that whatever ends the test ends it
# too) and writes its address once it listens.
dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=3 \
    3>"$home/bus-address" >/dev/null 2>&1 </dev/null &
bus_pid=$!
for _ in $(seq 1000); do
    [ -s "$home/bus-address" ] && break
    kill -0 "$bus_pid" 2>/dev/null || break
    sleep 0.01
done
[ -s "$home/bus-address" ] || {
    echo "FAIL: the private session bus did not start"
    exit 1
}
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$home/bus-address")
export DBUS_SESSION_BUS_ADDRESS

# The test runs as a child too, so that a signal to this script ends it.
env "$@" &
test_pid=$!
wait "$test_pid"
status=$?
test_pid=
exit $status
