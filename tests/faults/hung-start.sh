#!/usr/bin/env bash
# A start that cannot show its window gives up within a bound, instead of
# holding the single-instance lock for ever without a window. With a limit of
# two processes no thread can be had, and Qt waits for ever for one it asked
# to start, also when the launcher blocked the alarm signal; with a session
# bus that never answers, Qt waits for it for ever. Each time the program
# ends with status 1 and one line of its own that says where it was stuck,
# and the next start opens the window. Root is exempt from the limit, so as
# root the program runs as nobody. An alarm signal already pending when the
# program starts does not end it, and the browser the link opens never
# inherits the signal blocked.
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

# Starts "$@" and checks that it ends with status 1 within the bound, its
# last line on stderr being $expected, and that the next start then opens
# the window: the lock has been given back.
ends_in_time() {
    local case=$1
    shift
    log=$case.log start_as "$@"
    local pid=$last_pid began=$SECONDS
    wait_tries=$(((bound + slack) * 10)) ended_within "$pid" ||
        fail "$case: the start still runs after $((bound + slack)) s"
    local status=0
    wait "$pid" || status=$?
    echo "$case: ended after $((SECONDS - began)) s with status $status"
    [[ $status -eq 1 ]] || fail "$case: the start ended with status $status, not 1"
    # The whole line, its line break included: without it a shell's prompt
    # would follow on the same line.
    cmp -s <(tail -n 1 "$session/$case.log") <(printf '%s\n' "$expected") ||
        fail "$case: the start's last line is not '$expected' and a line break"
    log=$case-next.log start_as "$program"
    wait_for calculator_of "$last_pid" || fail "$case: the next start opened no window"
    kill "$last_pid"
    wait "$last_pid" 2>/dev/null || true
}

expected="$name: the window could not be shown (waiting for the session bus)"
ends_in_time limited prlimit --nproc=2 -- "$program"

# The signal mask is inherited across exec: a launcher that blocks the
# alarm signal must not switch the bound off.
ends_in_time "limited, alarm blocked" prlimit --nproc=2 -- \
    perl -MPOSIX -e 'sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGALRM)); exec @ARGV or die' \
    "$program"

# Nor one that ignores it: the disposition is inherited across exec too.
ends_in_time "limited, alarm ignored" prlimit --nproc=2 -- \
    perl -e '$SIG{ALRM} = "IGNORE"; exec @ARGV or die' "$program"

# A session bus that takes the connection and never answers (a stopped
# dbus-daemon) holds the screen readers' bridge for ever; the line says so.
dbus-daemon --session --address="unix:path=$session/bus" --nofork --print-pid=3 \
    3>"$session/bus.pid" >"$session/dbus.log" 2>&1 &
started_pids+=($!)
wait_for test -S "$session/bus" || fail "the session bus did not start"
wait_for grep -q '[0-9]' "$session/bus.pid" || fail "the session bus gave no pid"
bus_pid=$(tr -dc '0-9' <"$session/bus.pid")
kill -STOP "$bus_pid"
ends_in_time "bus never answers" env DBUS_SESSION_BUS_ADDRESS="unix:path=$session/bus" "$program"
kill -CONT "$bus_pid"
echo "each start that could not show its window ended and gave back the lock"

# A launcher that blocked the alarm signal and had one raised (or an
# interval timer that went off) hands it on pending across exec: it is not
# the deadline's, and the start goes on. Whatever the launcher's mask, the
# programs the window starts later (the browser, through the link) begin
# with the alarm signal open.
no_desktop_opener
mkdir "$session/mask-handler"
# Read by the program the opener becomes: a shell blocks every signal for
# a moment whenever it starts a child, and clears its children's masks.
cat >"$session/mask-handler/xdg-open" <<EOF
#!/bin/sh
exec sed -n 's/^SigBlk:[[:space:]]*//p' /proc/self/status >"$session/opener-mask"
EOF
chmod +x "$session/mask-handler/xdg-open"
block=(perl -MPOSIX -e 'sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGALRM)); exec @ARGV or die')
block_and_raise=(perl -MPOSIX -e
    'sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGALRM)); kill "ALRM", $$; exec @ARGV or die')
alarm_bit=$((1 << (14 - 1)))

# Starts the program through "$@", checks that its window shows and stays,
# and that the opener the link starts has the alarm signal open.
shows_and_opens() {
    local case=$1
    shift
    rm -f "$session/opener-mask"
    PATH=$session/mask-handler:/usr/bin:/bin start_copy "$case.log" "$@"
    local pid=$last_pid
    wait_for calculator_of "$pid" || fail "$case: no calculator window"
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "$case: the program ended after its window showed"
    click_control "$(window_of "$pid")" Label10
    wait_for test -s "$session/opener-mask" || fail "$case: the link started no opener"
    local mask
    mask=$(<"$session/opener-mask")
    (((16#$mask & alarm_bit) == 0)) ||
        fail "$case: the link's opener began with the alarm signal blocked (SigBlk $mask)"
    echo "$case: the window shows and stays; the link's opener has SigBlk $mask"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

shows_and_opens "alarm signal blocked and pending" "${block_and_raise[@]}"
shows_and_opens "alarm signal blocked" "${block[@]}"
shows_and_opens "alarm signal open"
