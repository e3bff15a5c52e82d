#!/usr/bin/env bash
# The real program under a private Xvfb, driven with xdotool: a first copy
# opens its window; a second copy shows its message box instead and ends
# with status 0 once the box is closed with Return, leaving the first copy
# running; after the first copy is killed with SIGKILL a new start opens the
# window again.
#
#   single-instance.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb-session.sh"
start_xvfb 96

fail() {
    echo "FAIL: $*"
    for log in "$session"/copy*.log; do
        [[ -s $log ]] && { echo "--- $log"; cat "$log"; }
    done
    exit 1
}

# The visible window of process $1, once it has one.
window_of() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1
}

window_size() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "${WIDTH}x${HEIGHT}"
}

start_copy() {
    "$program" >"$session/copy$1.log" 2>&1 &
    started_pids+=($!)
    last_pid=$!
}

start_copy 1
first=$last_pid
wait_for window_of "$first" || fail "the first copy opened no window"
first_window=$(window_of "$first")
[[ $(xdotool getwindowname "$first_window") == "Tovel Ajans" ]] || fail "the window is not titled Tovel Ajans"
[[ $(window_size "$first_window") == 265x337 ]] || fail "the window is $(window_size "$first_window"), not 265x337"

start_copy 2
second=$last_pid
wait_for window_of "$second" || fail "the second copy showed nothing"
box=$(window_of "$second")
[[ $(xdotool getwindowname "$box") == "Tovel Ajans" ]] || fail "the message box is not titled Tovel Ajans"
[[ $(window_size "$box") != 265x337 ]] || fail "the second copy opened the calculator window"
kill -0 "$second" 2>/dev/null || fail "the second copy ended before its message was closed"

xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
ended=
for _ in $(seq 100); do
    kill -0 "$second" 2>/dev/null || { ended=yes; break; }
    sleep 0.1
done
[[ -n $ended ]] || fail "the second copy did not end when its message box was closed with Return"
status=0
wait "$second" || status=$?
[[ $status -eq 0 ]] || fail "the second copy ended with status $status"

kill -0 "$first" 2>/dev/null || fail "the first copy ended when the second started"
[[ -n $(window_of "$first") ]] || fail "the first copy's window went away"

kill -9 "$first"
wait "$first" 2>/dev/null || true

start_copy 3
third=$last_pid
wait_for window_of "$third" || fail "after the first copy was killed, a new start opened no window"
[[ $(window_size "$(window_of "$third")") == 265x337 ]] || fail "the new start showed a message box instead of the window"
sleep 0.5
kill -0 "$third" 2>/dev/null || fail "the new start ended by itself"
echo "the second copy was refused with its message, and a killed copy did not block the next start"
