#!/usr/bin/env bash
# The real program under a private Xvfb, driven with xdotool: a first copy
# opens its window; a second copy shows its message box instead and ends
# with status 0 once the box is closed with Return, leaving the first copy
# running; after the first copy is killed with SIGKILL a new start opens the
# window again, works, and runs until its "X" closes it.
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
ends_well "$second" "the second copy, its message box closed with Return,"

kill -0 "$first" 2>/dev/null || fail "the first copy ended when the second started"
[[ -n $(window_of "$first") ]] || fail "the first copy's window went away"

kill -9 "$first"
wait "$first" 2>/dev/null || true

start_copy copy3.log
third=$last_pid
third_started=${EPOCHREALTIME/./}
wait_for window_of "$third" || fail "after the first copy was killed, a new start opened no window"
third_window=$(window_of "$third")
is_calculator "$third_window" || fail "the new start showed a message box instead of the window"
# Alive is shown by working: the new start derives the sheet from what is
# typed into it, and then ends only when its "X" is clicked, with status 0.
click_control "$third_window" net
xdotool windowfocus --sync "$third_window" type --delay 50 100
box_reads "$third_window" brut 125.00 || fail "the new start did not derive the sheet: brut reads $seen"
# Working once is not running on: until a second after its start (which
# the checks above have mostly taken) it is watched, and fails the moment it ends.
while ((${EPOCHREALTIME/./} - third_started < 1000000)); do
    kill -0 "$third" 2>/dev/null || fail "the new start ended by itself"
    sleep 0.05
done
kill -0 "$third" 2>/dev/null || fail "the new start ended by itself"
close_with_x "$third_window" "$third"
echo "the second copy was refused with its message, and a killed copy did not block the next start"
