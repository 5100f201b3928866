# Sourced by the set-up commands: installs the Debian packages given that are
# not installed yet, through sudo when not root. Prints nothing when all are there.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(build-essential cmake pkg-config qt6-base-dev libfontconfig-dev libx11-dev libgl-dev
    fonts-liberation)
# What making the package needs beyond that: the file utility, with which
# CPack reads the type of each installed file; dpkg-parsechangelog (dpkg-dev)
# for the release time of a source tree without git.
PACKAGE_PACKAGES=(file dpkg-dev)
# What the tests need beyond that: GoogleTest; XDamage, to see from outside
# when a window is painted; an X server with window managers (openbox; twm,
# which speaks no EWMH; i3 and matchbox, which size windows themselves) and
# the tools
# that type, click, close windows through the window manager and take
# screenshots; weston and Qt's Wayland platform, for a Wayland session; the
# validators of the desktop entry, the AppStream metadata and
# the package (lintian, hardening-check from devscripts), and AppStream's
# catalogue generator (appstream-compose); clang for the fuzz
# targets; clang-format, whose layout the sources keep; git, for the check in
# a fresh clone; a session D-Bus with AT-SPI and its Python client, to read
# the program as a screen reader does, and Orca, to hear what it speaks;
# dbus-x11, whose dbus-launch a desktop has and Qt starts where no session
# bus runs, so that the tests stay their own wherever it is installed; the
# X session management libraries, for a session manager that logs the
# program off; the cross compiler for 64-bit ARM and qemu-user, to run the
# plain libraries' tests as on an ARM machine.
TEST_PACKAGES=(libgtest-dev libxdamage-dev xvfb xauth x11-utils xdotool wmctrl openbox twm i3-wm
    matchbox-window-manager weston qt6-wayland
    desktop-file-utils appstream appstream-compose lintian devscripts clang libclang-rt-dev clang-format git
    dbus-daemon dbus-x11 at-spi2-core python3-pyatspi orca libsm-dev libice-dev g++-aarch64-linux-gnu qemu-user)
# What the benchmarks need beyond the tests: Google Benchmark; callgrind;
# XTest, to click as a user does; FLTK, the lightest toolkit as a reference;
# bc for the ratios.
BENCH_PACKAGES=(libbenchmark-dev valgrind libxtst-dev libfltk1.3-dev bc)
