# Reporting for the test scripts, sourced by them. A failure is a line
# "FAIL: ..." on standard output; when the script sets report_context (the
# mode, the run), it goes before the message.
#
#   fail MESSAGE      notes a failure and goes on
#   stop MESSAGE      notes a failure and ends the script at once
#   conclude SUMMARY  ends the script: "PASS: SUMMARY" and exit code 0 when
#                     nothing failed, else the number of failures and 1

failures=0
report_context=

fail() {
    echo "FAIL: ${report_context:+$report_context: }$*"
    failures=$((failures + 1))
}
stop() {
    fail "$@"
    exit 1
}
conclude() {
    if [ "$failures" -eq 0 ]; then
        echo "PASS: $*"
        exit 0
    fi
    echo "$failures failure(s)"
    exit 1
}
