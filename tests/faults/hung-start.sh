#!/usr/bin/env bash
# A start that cannot show its window gives up within a bound, instead of
# holding the single-instance lock for ever without a window. With a limit of
# two processes no thread can be had, and Qt waits for ever for one it asked
# to start; the program ends with status 1 and one line of its own, and the
# next start opens the window. Root is exempt from the limit, so as root the
# program runs as nobody.
#
#   hung-start.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb

# What the program allows a start (seconds), and what the test allows beyond it.
bound=30
slack=15
name=$(basename "$program")

as=()
runtime=$XDG_RUNTIME_DIR
if ((EUID == 0)); then
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    # nobody needs a runtime folder of its own, inside the session folder.
    chmod o+x "$session"
    runtime=$session/runtime-nobody
    mkdir -m 700 "$runtime"
    chown nobody "$runtime"
    if ! "${as[@]}" test -x "$program"; then
        echo "SKIPPED: a start that hangs, as nobody: nobody cannot run $program"
        exit 0
    fi
fi

start_as() {
    XDG_RUNTIME_DIR=$runtime "${as[@]}" "$@" >"$session/$log" 2>&1 &
    last_pid=$!
    started_pids+=("$last_pid")
}

log=limited.log start_as prlimit --nproc=2 -- "$program"
pid=$last_pid
began=$SECONDS
wait_tries=$(((bound + slack) * 10)) ended_within "$pid" ||
    fail "the start under a limit of two processes still runs after $((bound + slack)) s"
status=0
wait "$pid" || status=$?
echo "ended after $((SECONDS - began)) s with status $status"
[[ $status -eq 1 ]] || fail "the start under the limit ended with status $status, not 1"
[[ $(tail -n 1 "$session/limited.log") == "$name: the window could not be shown" ]] ||
    fail "the start under the limit did not say that the window could not be shown"

log=next.log start_as "$program"
wait_for calculator_of "$last_pid" || fail "the next start opened no window"
echo "the start that could not show its window ended and gave back the lock"
