#!/usr/bin/env bash
# Runs a command in the Czech locale, cs_CZ.UTF-8, compiled for it into a
# folder of its own (LOCPATH), so that the machine need not have it.
#
#   czech_locale.sh COMMAND [ARGUMENT...]
set -uo pipefail
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef -i cs_CZ -f UTF-8 "$locales/cs_CZ.UTF-8" || {
    echo "FAIL: the Czech locale could not be made"
    exit 1
}
LOCPATH=$locales LANG=cs_CZ.UTF-8 "$@"
