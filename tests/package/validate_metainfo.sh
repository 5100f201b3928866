#!/usr/bin/env bash
# Validates the AppStream metadata with every check, pedantic ones included.
# One finding is accepted on purpose: url-homepage-missing. The project has no
# web site, and a made-up address would be worse than none. Validators that do
# not know that check (AppStream before 1.0) report nothing for it; any other
# finding fails.
set -uo pipefail
appstreamcli=$1
metainfo=$2
report=$("$appstreamcli" validate --no-net --pedantic "$metainfo" 2>&1)
status=$?
echo "$report"
[ $status -eq 0 ] && exit 0
findings=$(grep -E '^[EWIP]: ' <<<"$report")
[ -n "$findings" ] || exit $status
if grep -v ': url-homepage-missing$' <<<"$findings" | grep -q .; then
    exit 1
fi
echo "Accepted: the project has no homepage."
