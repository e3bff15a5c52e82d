#!/usr/bin/env bash
# Started without the descriptors, the address space, the data or the stack
# a start needs, the program says which limit stops it in one line on
# stderr and ends with status 1: no trap, no core dump, no blame on the
# display, no hang. With limits that leave enough, it opens its window.
#
#   few-resources.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb
name=$(basename "$program")
mib=$((1 << 20))

# A descriptor the test runner left open would count against the limit.
close_inherited() {
    local fd
    for fd in $(ls "/proc/$BASHPID/fd"); do
        if ((fd > 2)); then
            eval "exec $fd>&-"
        fi
    done
}

# Each case in a folder of its own with core dumps allowed, where a core
# dump would land (core_pattern permitting).
says() {
    local case=$1 expected=$2
    shift 2
    local dir=$session/$case
    mkdir "$dir"
    local status=0
    (cd "$dir" && ulimit -c unlimited && close_inherited &&
        exec timeout -s KILL 20 prlimit "$@" -- "$program") >"$dir/out" 2>"$dir/err" || status=$?
    [[ $status -eq 1 ]] || fail "$case: status $status, not 1; stderr: $(cat "$dir/err")"
    [[ ! -s $dir/out ]] || fail "$case: wrote to stdout: $(cat "$dir/out")"
    # shellcheck disable=SC2053 # $expected may hold a * for a number the case cannot know
    [[ $(cat "$dir/err") == "$name: "$expected ]] || fail "$case: stderr says $(cat "$dir/err")"
    [[ -z $(find "$dir" -name 'core*') ]] || fail "$case: left a core dump"
    echo "$case: $(cat "$dir/err")"
}

# Starts the program under the limits given, and checks that it opens its
# window; it is ended at once.
starts() {
    local case=$1
    shift
    (close_inherited && exec prlimit "$@" -- "$program") >"$session/$case.log" 2>&1 &
    local pid=$!
    started_pids+=("$pid")
    wait_for calculator_of "$pid" || fail "$case: no window with the limits $*"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$case: the window opens with the limits $*"
}

says "four descriptors" "too few file descriptors (limit 4)" --nofile=4
says "five descriptors" "too few file descriptors (limit 5)" --nofile=5
says "six descriptors" "too few file descriptors (limit 6)" --nofile=6
says "twelve descriptors" "too few file descriptors (limit 12)" --nofile=12
# Short of stack, fontconfig crashes.
says "64 KiB of stack" "too small a stack (limit 64 KiB)" --stack=65536
# A page under what a start asks for is refused (AddressSanitizer cannot
# start at all under a limit that is not a whole number of pages).
says "a page under 256 KiB of stack" "too small a stack (limit 252 KiB)" --stack=$((252 * 1024))
starts "256 KiB of stack" --nofile=64 --stack=$((256 * 1024))
# AddressSanitizer reserves far more address space, and writable data, than
# any of these limits allows before the program runs at all. Short of data,
# Qt cannot start a thread and waits for it.
enough=(--nofile=64 --as=$((512 * mib)))
if [[ -n ${TOVEL_SANITIZED:-} ]]; then
    echo "SKIPPED: every limit on the address space and on data, in a sanitizer build"
    enough=(--nofile=64)
else
    says "80 MiB of address space" "too little address space (limit 80 MiB)" --as=$((80 * mib))
    says "100 MiB of address space" "too little address space (limit 100 MiB)" --as=$((100 * mib))
    # The data a start asks for comes on top of what the process already
    # has, which the line gives: a limit of both less a MiB is refused, and
    # one of both starts.
    data_line() {
        echo "too little memory for data (a start needs 32 MiB beyond the $1 MiB in use; limit $2 MiB)"
    }
    says "10 MiB of data" "$(data_line '*' 10)" --data=$((10 * mib))
    in_use=$(sed -n 's/.* beyond the \([0-9]*\) MiB in use.*/\1/p' "$session/10 MiB of data/err")
    [[ -n $in_use ]] || fail "the data line gives no amount in use"
    says "a MiB under the data a start needs" "$(data_line "$in_use" $((in_use + 31)))" \
        --data=$(((in_use + 31) * mib))
    starts "the data a start needs" --nofile=64 --data=$(((in_use + 32) * mib))
fi

(close_inherited && exec prlimit "${enough[@]}" -- "$program") >"$session/enough.log" 2>&1 &
last_pid=$!
started_pids+=("$last_pid")
wait_for calculator_of "$last_pid" || fail "no window with the limits ${enough[*]}"
echo "with the limits ${enough[*]} the window opens"
enough_pid=$last_pid

# The check gives back the descriptors it opened to count them: started
# with none but the standard three, the running copy holds none beyond them
# on /dev/null.
held=0
for fd in "/proc/$enough_pid/fd"/*; do
    if ((${fd##*/} > 2)) && [[ $(readlink "$fd") == /dev/null ]]; then
        held=$((held + 1))
    fi
done
[[ $held -eq 0 ]] || fail "the running copy holds $held descriptors on /dev/null"
