#!/usr/bin/env bash
# Started where there is no display to show the window on, the program
# writes one line to stderr and ends with status 1: no abort, no core dump,
# nothing on stdout. Cases: nothing set at all; an X display that nothing
# serves; Wayland asked for with no compositor; a start through a symbolic
# link of another name, whose line still names the program by its file, as
# its other lines and its lock do.
#
#   no-display.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"

# A display number that nothing serves: far above the ones Xvfb -displayfd
# hands out, and with neither a socket nor a lock file.
gone=
for n in $(seq 64000 64100); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
        gone=:$n
        break
    fi
done
[[ -n $gone ]] || fail "no free display number"
unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
export XDG_RUNTIME_DIR=$session/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A core dump would land in the working folder (core_pattern permitting),
# so each case runs in a folder of its own with core dumps allowed.
ends_cleanly() {
    local case=$1
    shift
    local dir=$session/$case
    mkdir "$dir"
    local status=0
    (cd "$dir" && ulimit -c unlimited && exec timeout -s KILL 20 env "$@" "${start:-$program}") \
        >"$dir/out" 2>"$dir/err" || status=$?
    [[ $status -eq 1 ]] || fail "$case: status $status, not 1; stderr: $(cat "$dir/err")"
    [[ ! -s $dir/out ]] || fail "$case: wrote to stdout: $(cat "$dir/out")"
    [[ $(wc -l <"$dir/err") -eq 1 ]] || fail "$case: stderr is not one line: $(cat "$dir/err")"
    grep -q '^tovel-ajans: no display' "$dir/err" || fail "$case: stderr says $(cat "$dir/err")"
    [[ -z $(find "$dir" -name 'core*') ]] || fail "$case: left a core dump"
    echo "$case: $(cat "$dir/err")"
}

ends_cleanly no-display-set
ends_cleanly display-not-served DISPLAY="$gone"
ends_cleanly no-wayland-compositor QT_QPA_PLATFORM=wayland

# Qt's plugin loader warns first that it cannot find the first platform
# asked for; the line still names why the next one did not connect.
ends_cleanly missing-plugin-then-display-not-served QT_QPA_PLATFORM="nosuchplugin;xcb" DISPLAY="$gone"
grep -qF "(could not connect to display $gone)" "$session/missing-plugin-then-display-not-served/err" ||
    fail "a missing plugin first: stderr says $(cat "$session/missing-plugin-then-display-not-served/err")"
ln -s "$program" "$session/kisayol"
start=$session/kisayol ends_cleanly started-through-a-link
