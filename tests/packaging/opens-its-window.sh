#!/usr/bin/env bash
# The program at PROGRAM, as a package unpacked it, opens its calculator
# window under an X server of its own: a missing library, plugin or resource
# ends it before the window maps. ENV (VAR=value or -u VAR, as env takes
# them) is added to its environment.
#
#   opens-its-window.sh PROGRAM [ENV...]
program=$1
shift
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb

shown_or_ended() {
    calculator_of "$pid" || ! kill -0 "$pid" 2>/dev/null
}

start_copy program.log "$@"
pid=$last_pid
wait_for shown_or_ended || fail "the program opened no calculator window"
kill -0 "$pid" 2>/dev/null || {
    status=0
    wait "$pid" || status=$?
    fail "the program ended by itself with status $status"
}
echo "the program opened its window"
