#!/usr/bin/env bash
# Standard error nobody can write to does not stop the program. With no
# opener installed, a click on the link makes the toolkit write a warning;
# started with standard error closed (2>&-), or on a pipe whose reader has
# gone, the program lives on after the click, typing still derives the
# sheet, and the "X" ends it with status 0. Started with standard input or
# output closed, it has that descriptor on /dev/null, where nothing it opens
# later can land. A program the link starts (the browser) starts with
# SIGPIPE at its default action, not ignored.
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

# Standard input or output closed: the descriptor is /dev/null again by the
# time the window shows, not the X connection or a file opened later.
for fd in 0 1; do
    case $fd in
    0) PATH=$session/empty "$program" <&- >"$session/closed-$fd.log" 2>&1 & ;;
    1) PATH=$session/empty "$program" >&- 2>"$session/closed-$fd.log" & ;;
    esac
    pid=$!
    started_pids+=("$pid")
    wait_for calculator_of "$pid" || fail "with descriptor $fd closed: no calculator window"
    target=$(readlink "/proc/$pid/fd/$fd") || fail "with descriptor $fd closed: it is still closed"
    [[ $target == /dev/null ]] || fail "with descriptor $fd closed: it is now $target"
    use_and_close "$pid" "with descriptor $fd closed"
done
echo "with standard input or output closed, each is /dev/null and the program works"

# The opener the link starts records the signals it ignores: SIGPIPE (13)
# is bit 12 of SigIgn.
mkdir "$session/recorder"
cat >"$session/recorder/xdg-open" <<EOF
#!/bin/sh
grep '^SigIgn:' /proc/\$\$/status > "$session/opener-status"
EOF
chmod +x "$session/recorder/xdg-open"
PATH=$session/recorder:/usr/bin:/bin "$program" >"$session/recorder.log" 2>&1 &
pid=$!
started_pids+=("$pid")
wait_for calculator_of "$pid" || fail "with a recording opener: no calculator window"
click_control "$(window_of "$pid")" Label10
wait_for test -s "$session/opener-status" || fail "the link did not start the opener"
read -r _ ignored <"$session/opener-status"
((((16#$ignored >> 12) & 1) == 0)) || fail "the opener started with SIGPIPE ignored (SigIgn $ignored)"
echo "the opener the link starts has SIGPIPE at its default action (SigIgn $ignored)"
