#!/usr/bin/env bash
# The Windows installer as a user runs it, in a fresh Wine prefix in an X
# server with a window manager: installed silently for everybody, then for
# the one user; each time the program is where it belongs with its
# Start-menu entry and its entry among the installed apps, the installed
# program starts and ends with Konec and Yes, and the uninstaller, run as
# the list of installed apps runs it, leaves no file and no key behind.
#
#   installer.sh SETUP.EXE
set -uo pipefail
setup=$1
here=$(dirname "$0")
source "$here/../report.sh"
source "$here/../e2e/wait.sh"
source "$here/../e2e/window.sh"
source "$here/wine_prefix.sh"

begin_wine_test "$setup"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Rozvinka'

# Every file of the prefix's drive but Wine's temporary ones, and the user's
# own programs folder, which the system has for every per-user installer
# (the known folder UserProgramFiles) and keeps once made.
files() {
    (cd "$WINEPREFIX/drive_c" &&
        find . -path './users/*/Temp' -prune -o ! -path './users/*/AppData/Local/Programs' -print |
        sort)
}
registry_value() { # hive name
    wine_quietly reg query "$1\\$uninstall_key" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}
# The Windows path as a path of this machine.
unix_path() { wine_quietly winepath -u "$1" 2>/dev/null | tr -d '\r'; }

wait_for_wine
before=$(files)
# mode hive program_folder start_menu
install_and_remove() {
    local mode=$1 hive=$2 folder=$3 menu=$4 program quiet
    report_context="/$mode"
    wine_quietly "$setup" /S "/$mode" || fail "the installer failed"
    wait_for_wine
    program="$folder\rozvinka.exe"
    [ -f "$(unix_path "$program")" ] || fail "no $program"
    [ -f "$(unix_path "$menu\\Rozvinka.lnk")" ] || fail "no Start-menu entry in $menu"
    [ "$(registry_value "$hive" DisplayName)" = Rozvinka ] || fail "not among the installed apps"
    [ "$(registry_value "$hive" DisplayIcon)" = "$program,0" ] || fail "the apps' list shows no icon"

    wine_quietly "$(unix_path "$program")" &
    pid=$!
    window=$(wait_for_window '^Rozvinka$') || stop "the installed program showed no window"
    wait_for_focus "$window" || fail "the installed program did not take the keyboard"
    quit_with_yes

    # The command line that the list of installed apps runs: "PROGRAM" ARGUMENTS.
    quiet=$(registry_value "$hive" QuietUninstallString)
    [[ $quiet =~ ^\"([^\"]+)\"\ (.*)$ ]] || stop "no way to uninstall silently: '$quiet'"
    # shellcheck disable=SC2086 # the arguments as the command line splits them
    wine_quietly "$(unix_path "${BASH_REMATCH[1]}")" ${BASH_REMATCH[2]} || fail "the uninstaller failed"
    # It goes on from a copy of itself, which removes the original.
    wait_for_wine
    [ -z "$(registry_value "$hive" DisplayName)" ] || fail "still among the installed apps"
    diff <(echo "$before") <(files) >"$scratch/left" || fail "left behind: $(tr '\n' ' ' <"$scratch/left")"
    report_context=
}
# A folder that Windows names by an environment variable.
windows_folder() { wine_quietly cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
menu='\Microsoft\Windows\Start Menu\Programs'
install_and_remove AllUsers HKLM "$(windows_folder ProgramW6432)\Rozvinka" \
    "$(windows_folder ProgramData)$menu"
install_and_remove CurrentUser HKCU "$(windows_folder LOCALAPPDATA)\Programs\Rozvinka" \
    "$(windows_folder APPDATA)$menu"
conclude "the installer for everybody and for the one user"
