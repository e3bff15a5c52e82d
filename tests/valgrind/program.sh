#!/usr/bin/env bash
# The real program under memcheck through its whole life: a first copy
# opens the window, a second shows its message box and ends when the box is
# closed, and the first derives a sheet from typing and ends by its "X".
# Either copy fails the test with valgrind's status 99 on a memory error or
# a block definitely lost.
#
#   program.sh PROGRAM MEMCHECK...
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
shift
memcheck=("$@")
# The program starts and ends many times slower under valgrind.
wait_tries=900
start_xvfb

start_checked_copy() {
    "${memcheck[@]}" --log-file="$session/$1.valgrind" "$program" >"$session/$1.log" 2>&1 &
    last_pid=$!
    started_pids+=("$last_pid")
}

# The program's pid is valgrind's: valgrind execs nothing, it runs the
# program in its own process.
ended_with_zero() {
    ended_within "$1" || fail "$2 did not end"
    local status=0
    wait "$1" || status=$?
    if [[ $status -ne 0 ]]; then
        cat "$session/$3.valgrind"
        fail "$2 ended with status $status"
    fi
}

start_checked_copy first
first=$last_pid
wait_for calculator_of "$first" || fail "the first copy opened no window"
window=$(window_of "$first")

start_checked_copy second
second=$last_pid
wait_for window_of "$second" || fail "the second copy showed nothing"
xdotool windowfocus --sync "$(window_of "$second")" key --clearmodifiers Return
ended_with_zero "$second" "the second copy" second

click_control "$window" net
xdotool windowfocus --sync "$window" type --delay 100 100
click_control "$window" Label13
ended_with_zero "$first" "the first copy" first
echo "both copies ran under memcheck without an error or a definite leak"
