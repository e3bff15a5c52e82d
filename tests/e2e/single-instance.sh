#!/usr/bin/env bash
# The real program under a private Xvfb, driven with xdotool: a first copy
# opens its window; a second copy shows its message box instead and ends
# with status 0 once the box is closed with Return, leaving the first copy
# running; after the first copy is killed with SIGKILL a new start opens the
# window again.
#
#   single-instance.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb 96

start_copy copy1.log
first=$last_pid
wait_for window_of "$first" || fail "the first copy opened no window"
first_window=$(window_of "$first")
[[ $(xdotool getwindowname "$first_window") == "Tovel Ajans" ]] || fail "the window is not titled Tovel Ajans"
[[ $(window_size "$first_window") == 265x337 ]] || fail "the window is $(window_size "$first_window"), not 265x337"

start_copy copy2.log
second=$last_pid
wait_for window_of "$second" || fail "the second copy showed nothing"
box=$(window_of "$second")
[[ $(xdotool getwindowname "$box") == "Tovel Ajans" ]] || fail "the message box is not titled Tovel Ajans"
[[ $(window_size "$box") != 265x337 ]] || fail "the second copy opened the calculator window"
kill -0 "$second" 2>/dev/null || fail "the second copy ended before its message was closed"

xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
ended_within "$second" || fail "the second copy did not end when its message box was closed with Return"
status=0
wait "$second" || status=$?
[[ $status -eq 0 ]] || fail "the second copy ended with status $status"

kill -0 "$first" 2>/dev/null || fail "the first copy ended when the second started"
[[ -n $(window_of "$first") ]] || fail "the first copy's window went away"

kill -9 "$first"
wait "$first" 2>/dev/null || true

start_copy copy3.log
third=$last_pid
wait_for window_of "$third" || fail "after the first copy was killed, a new start opened no window"
[[ $(window_size "$(window_of "$third")") == 265x337 ]] || fail "the new start showed a message box instead of the window"
sleep 0.5
kill -0 "$third" 2>/dev/null || fail "the new start ended by itself"
echo "the second copy was refused with its message, and a killed copy did not block the next start"
