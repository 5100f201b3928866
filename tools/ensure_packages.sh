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

# The packages that a field of the first paragraph of a file under debian/
# names, one a line, without versions, architectures or build profiles (and
# without "@", the package itself, in a test's dependencies); debhelper for
# debhelper-compat, which debhelper provides.
control_packages() { # file field
    awk -v field="$2" '
        /^$/ { exit }
        /^[^ \t]/ { named = index($0, field ":") == 1; if (named) sub("^[^:]*:", "") }
        named { print }' "${BASH_SOURCE[0]%/*}/../debian/$1" |
        tr ',' '\n' | sed 's/[[(<].*//; s/[[:space:]]//g; s/^debhelper-compat$/debhelper/' | grep -v '^@$' | grep .
}

mapfile -t SOURCE_BUILD_DEPENDS < <(control_packages control Build-Depends)
# What building the program needs: the compiler, the source package's build
# dependencies but debhelper, which only the package needs, and the fonts
# that the program draws its texts with.
BUILD_PACKAGES=(build-essential fonts-liberation)
for build_dependency in "${SOURCE_BUILD_DEPENDS[@]}"; do
    [ "$build_dependency" = debhelper ] || BUILD_PACKAGES+=("$build_dependency")
done
unset build_dependency
# What making the package needs: every build dependency of the source package.
PACKAGE_PACKAGES=("${SOURCE_BUILD_DEPENDS[@]}")
# What the Windows program and its installer need: the cross compiler for
# 64-bit Windows (the flavour with C++ threads) and NSIS, beside CMake, the
# build machine's own compiler (for the icon) and dpkg-dev (for the
# release's version and time).
WINDOWS_BUILD_PACKAGES=(cmake make g++ dpkg-dev g++-mingw-w64-x86-64-posix nsis)
# What the tests need beyond that: GoogleTest; XDamage, to see from outside
# when a window is painted; an X server with window managers (openbox; twm,
# which speaks no EWMH; i3, matchbox and herbstluftwm, which size windows
# themselves; fluxbox, fvwm, icewm, jwm, evilwm, xfwm4 and metacity, as
# users run them) and the tools that type, click, close windows through the window
# manager and take screenshots; weston and Qt's Wayland platform, for a Wayland session;
# the validators of the desktop entry, the AppStream metadata and the
# package (lintian; hardening-check from devscripts and blhc, on the program
# and on the build's log), and AppStream's catalogue generator
# (appstream-compose); clang for the fuzz targets; clang-format, whose layout
# the sources keep; git, for the check in a fresh clone; a session D-Bus
# with AT-SPI and its Python client, to read the program as a screen reader
# does, and Orca, to hear what it speaks; dbus-x11, whose dbus-launch a
# desktop has and Qt starts where no session bus runs, so that the tests stay
# their own wherever it is installed; the X session management libraries,
# for a session manager that logs the program off; the cross compiler for
# 64-bit ARM and qemu-user, to run the plain libraries' tests as on an ARM
# machine; what builds the Windows program and its installer, and Wine (64
# bit, with its own fonts) to run them, with xwd and netpbm to read their
# screen and xclip to paste; and what the installed package's own test needs
# (debian/tests/control), which the tests run on the package they build;
# Xlib for the tests' own X clients; the toolkit's translations and the
# locales' sources, for a test in the Czech locale.
TEST_PACKAGES=(libgtest-dev libx11-dev libxdamage-dev qt6-translations-l10n locales xvfb xauth x11-utils xdotool wmctrl openbox twm i3-wm
    matchbox-window-manager fluxbox fvwm icewm jwm evilwm xfwm4 metacity herbstluftwm weston qt6-wayland
    desktop-file-utils appstream appstream-compose lintian devscripts blhc clang libclang-rt-dev clang-format git
    dbus-daemon dbus-x11 at-spi2-core python3-pyatspi orca libsm-dev libice-dev g++-aarch64-linux-gnu qemu-user
    "${WINDOWS_BUILD_PACKAGES[@]}" wine wine64 fonts-wine x11-apps netpbm xclip)
mapfile -t -O ${#TEST_PACKAGES[@]} TEST_PACKAGES < <(control_packages tests/control Depends)
# What the benchmarks need beyond the tests: Google Benchmark; callgrind;
# XTest, to click as a user does; FLTK, the lightest toolkit as a reference;
# bc for the ratios.
BENCH_PACKAGES=(libbenchmark-dev valgrind libxtst-dev libfltk1.3-dev bc)
