#!/usr/bin/env bash
# Standard error nobody can write to does not stop the program. With no
# opener installed, a click on the link makes the toolkit write a warning;
# started with standard error closed (2>&-), or on a pipe whose reader has
# gone, the program lives on after the click, typing still derives the
# sheet, and the "X" ends it with status 0.
#
#   closed-stderr.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb

no_desktop_opener

# Clicks the link, types into net and closes with the "X": copy $1 ($2 says
# how it was started) must come through all three.
use_and_close() {
    local pid=$1 how=$2 window status
    wait_for calculator_of "$pid" || fail "$how: no calculator window"
    window=$(window_of "$pid")
    click_control "$window" Label10
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "$how: the program ended after the click"
    click_control "$window" net
    xdotool windowfocus --sync "$window" type --delay 50 100
    box_reads "$window" net 100 || fail "$how: net does not read 100 after typing"
    box_reads "$window" brut 125.00 || fail "$how: brut was not derived after the click"
    click_control "$window" Label13
    ended_within "$pid" || fail "$how: the \"X\" did not end the program"
    status=0
    wait "$pid" || status=$?
    [[ $status == 0 ]] || fail "$how: the program ended with status $status"
}

PATH=$session/empty "$program" >"$session/closed.log" 2>&- &
started_pids+=("$!")
use_and_close "$!" "with standard error closed"

# A pipe with its reader gone: open both ends, start the program on the
# writing one, then close both here.
mkfifo "$session/stderr"
exec 7<>"$session/stderr" 8>"$session/stderr"
PATH=$session/empty "$program" >"$session/broken-pipe.log" 2>&8 7<&- 8>&- &
pid=$!
started_pids+=("$pid")
exec 7<&- 8>&-
use_and_close "$pid" "with standard error on a broken pipe"
echo "the program went on and ended with status 0 with nowhere to write its warnings"
