#!/usr/bin/env bash
# A runtime folder the single-instance lock cannot use never keeps the user
# from the program: in each case below a start opens the calculator window.
# Folders are made impossible by putting them below a regular file, which
# stops root too; a read-only folder stops only other users. Where the guard
# is off, its line gives the reason; where the folder has become read-only
# but holds the lock file, the guard still holds. A link or a FIFO planted
# as the lock file is no lock.
#
#   runtime-dir.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb

: >"$session/file"
mkdir -m 500 "$session/read-only"
mkdir -m 700 "$session/tmp"
mkdir -m 700 "$session/planted"
# The lock is named after the executable.
ln -s "$session/planted-target" "$session/planted/$(basename "$program").lock"

# Starts the program with the given XDG_RUNTIME_DIR and TMPDIR (Qt falls
# back to $TMPDIR/runtime-$USER when the first is unusable) and checks that
# it opens the calculator window and keeps running, and that it said once
# on stderr that the guard is off if $4 is "off". What follows $4 is the
# command that starts the program.
starts_with() {
    local case=$1 runtime=$2 tmp=$3 guard=${4:-on}
    XDG_RUNTIME_DIR=$runtime TMPDIR=$tmp start_copy "$case.log" "${@:5}"
    local pid=$last_pid
    wait_for calculator_of "$pid" || fail "$case: no calculator window"
    kill -0 "$pid" 2>/dev/null || fail "$case: the program ended"
    local said
    said=$(grep -c "^$(basename "$program"): the single-instance guard is off (.*)$" "$session/$case.log") || true
    [[ $said -eq $([[ $guard == off ]] && echo 1 || echo 0) ]] ||
        fail "$case: said $said times that the guard is off, with the guard $guard"
    started=$pid
}

# With no temporary folder, Qt's fallback is /runtime-$USER, which root can
# make and use.
unusable=$( ((EUID == 0)) && echo on || echo off)

stop() {
    kill "$1"
    wait "$1" 2>/dev/null || true
}

starts_with "runtime folder below a file, no temporary folder" \
    "$session/file/runtime" "$session/file/tmp" "$unusable"
stop "$started"
starts_with "runtime folder read-only, no temporary folder" \
    "$session/read-only" "$session/file/tmp" "$unusable"
stop "$started"
starts_with "no runtime folder set, no temporary folder" "" "$session/file/tmp" "$unusable"
stop "$started"

# A link planted where the lock file goes is neither followed nor taken for
# another copy.
starts_with "lock file a planted link" "$session/planted" "$session/file/tmp" off
[[ ! -e $session/planted-target ]] || fail "the lock followed the planted link"
name=$(basename "$program")
grep -qFx "$name: the single-instance guard is off (cannot open $session/planted/$name.lock: Too many levels of symbolic links)" \
    "$session/lock file a planted link.log" || fail "the guard-off line does not give the planted link's reason"
stop "$started"

# A FIFO planted as the lock file, which its owner may only read: the
# read-write open is refused, and an open for reading must not wait for a
# writer that never comes. It is no lock, and the guard is off. Root could
# open it for writing too, so as root the program runs as nobody.
as=()
fifo=$session/fifo
mkdir -m 700 "$fifo"
mkfifo -m 400 "$fifo/$name.lock"
if ((EUID == 0)); then
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    chmod o+x "$session"
    chown -R nobody "$fifo"
fi
if ((EUID == 0)) && ! "${as[@]}" test -x "$program"; then
    echo "SKIPPED: a FIFO as the lock file, as nobody: nobody cannot run $program"
else
    starts_with "lock file a FIFO" "$fifo" "$session/file/tmp" off "${as[@]}"
    grep -qFx "$name: the single-instance guard is off ($fifo/$name.lock is not a regular file)" \
        "$session/lock file a FIFO.log" || fail "the guard-off line does not say that the FIFO is no lock"
    first=$started
    starts_with "lock file a FIFO, second start" "$fifo" "$session/file/tmp" off "${as[@]}"
    stop "$started"
    stop "$first"
fi

# A runtime folder that has become read-only, with the lock file already in
# it, still holds the lock: one sheet opens, and a second start shows the
# message. Each start sees the folder read-only through a mount namespace of
# its own (a user namespace too, for a user other than root).
mkdir -m 700 "$session/read-only-fs"
: >"$session/read-only-fs/$name.lock"
namespace=(unshare --mount --propagation private)
((EUID == 0)) || namespace=(unshare --user --map-root-user --mount --propagation private)
read_only=("${namespace[@]}" -- sh -c 'mount --bind -o ro "$0" "$0" && exec "$@"' "$session/read-only-fs")
if ! "${read_only[@]}" sh -c '! test -w "$0/$1.lock"' "$session/read-only-fs" "$name" 2>/dev/null; then
    echo "SKIPPED: a read-only runtime folder: no mount namespace to make one in"
else
    starts_with "runtime folder on a read-only file system" "$session/read-only-fs" \
        "$session/file/tmp" on "${read_only[@]}"
    first=$started
    XDG_RUNTIME_DIR=$session/read-only-fs TMPDIR=$session/file/tmp start_copy "read-only-second.log" \
        "${read_only[@]}"
    second=$last_pid
    wait_for window_of "$second" || fail "the second start on a read-only runtime folder showed nothing"
    ! is_calculator "$(window_of "$second")" || fail "a read-only runtime folder let a second window open"
    stop "$second"
    stop "$first"
fi

# A relative runtime folder would be another one in every folder the
# program is started from: it is ignored, and Qt's fallback in the
# temporary folder holds the lock.
mkdir "$session/started-here"
cd "$session/started-here"
starts_with "runtime folder a relative path" "runtime" "$session/tmp"
[[ ! -e runtime ]] || fail "a relative runtime folder was made in the current folder"
[[ -e $session/tmp/runtime-$(id -un)/$(basename "$program").lock ]] ||
    fail "with a relative runtime folder, the lock is not in the fallback"
cd - >/dev/null
stop "$started"

# With a usable temporary folder Qt's fallback holds the lock, and the guard
# still works: a second start shows its message box instead of a window.
starts_with "runtime folder below a file, fallback in the temporary folder" \
    "$session/file/runtime" "$session/tmp"
first=$started
XDG_RUNTIME_DIR=$session/file/runtime TMPDIR=$session/tmp start_copy "fallback-second.log"
second=$last_pid
wait_for window_of "$second" || fail "the second start showed nothing"
! is_calculator "$(window_of "$second")" || fail "the fallback lock let a second window open"
stop "$second"
stop "$first"
echo "the program started with every unusable runtime folder"
