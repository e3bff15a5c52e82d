#!/usr/bin/env bash
# Started without the descriptors or the address space a start needs, the
# program says which limit stops it in one line on stderr and ends with
# status 1: no trap, no core dump, no blame on the display, no hang. With
# limits that leave enough, it opens its window.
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
    [[ $(cat "$dir/err") == "$name: $expected" ]] || fail "$case: stderr says $(cat "$dir/err")"
    [[ -z $(find "$dir" -name 'core*') ]] || fail "$case: left a core dump"
    echo "$case: $(cat "$dir/err")"
}

says "four descriptors" "too few file descriptors (limit 4)" --nofile=4
says "five descriptors" "too few file descriptors (limit 5)" --nofile=5
says "six descriptors" "too few file descriptors (limit 6)" --nofile=6
# AddressSanitizer reserves far more address space than any of these
# limits allows before the program runs at all.
enough=(--nofile=64 --as=$((512 * mib)))
if [[ -n ${TOVEL_SANITIZED:-} ]]; then
    echo "SKIPPED: every limit on the address space, in a sanitizer build"
    enough=(--nofile=64)
else
    says "80 MiB of address space" "too little address space (limit 80 MiB)" --as=$((80 * mib))
    says "100 MiB of address space" "too little address space (limit 100 MiB)" --as=$((100 * mib))
fi

start_copy enough.log prlimit "${enough[@]}" --
wait_for calculator_of "$last_pid" || fail "no window with the limits ${enough[*]}"
echo "with the limits ${enough[*]} the window opens"
