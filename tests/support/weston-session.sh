#!/usr/bin/env bash
# Runs one command under a private, headless Wayland compositor (Debian's
# weston) and ends the compositor afterwards.
#
#   weston-session.sh [--size WxH] [--keep DIR] -- COMMAND [ARGS...]
#
# The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland,
# and TOVEL_WESTON_DIR, a scratch folder it may write into. The compositor has
# its debug protocol on, so the command can take screenshots with
# weston-screenshooter and read the scene graph with weston-debug. The desktop
# is a plain colour without a panel, so that a window's outline shows against
# it; TOVEL_WESTON_BACKGROUND (0xAARRGGBB) chooses it and tells the command. --keep copies the compositor's log
# and the scratch folder to DIR. Exits with the command's status.
set -euo pipefail

size=640x480 keep=
background=${TOVEL_WESTON_BACKGROUND:-0xff2060a0}
while (($# > 0)); do
    case $1 in
    --size) size=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "usage: $0 [--size WxH] [--keep DIR] -- COMMAND [ARGS...]" >&2; exit 2 ;;
    esac
done
(($# > 0)) || { echo "$0: no command" >&2; exit 2; }

session=$(mktemp -d "${TMPDIR:-/tmp}/tovel-weston.XXXXXX")
weston_pid=
cleanup() {
    if [[ -n $weston_pid ]] && kill -0 "$weston_pid" 2>/dev/null; then
        kill "$weston_pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$weston_pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    if [[ -n $keep ]]; then
        mkdir -p "$keep"
        cp -r "$session/weston.log" "$session/work/." "$keep/" 2>/dev/null || true
    fi
    rm -rf "$session"
}
trap cleanup EXIT

runtime=$session/runtime
mkdir -m 700 "$runtime"
mkdir "$session/work"
socket=tovel-$$
cat >"$session/weston.ini" <<INI
[core]
idle-time=0

[shell]
background-color=$background
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
INI

XDG_RUNTIME_DIR=$runtime weston \
    --backend=headless-backend.so --use-pixman \
    --width="${size%x*}" --height="${size#*x}" \
    --socket="$socket" --config="$session/weston.ini" --debug \
    --log="$session/weston.log" </dev/null >/dev/null 2>&1 &
weston_pid=$!

# The socket appears once the compositor listens; the shell's background is
# drawn a moment later, so wait for the shell client as well.
for _ in $(seq 100); do
    [[ -S $runtime/$socket ]] && grep -q "launching '.*weston-desktop-shell'" "$session/weston.log" 2>/dev/null && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S $runtime/$socket ]]; then
    echo "$0: weston did not start" >&2
    cat "$session/weston.log" >&2 2>/dev/null || true
    exit 1
fi
sleep 0.5

status=0
env -u DISPLAY \
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    TOVEL_WESTON_DIR="$session/work" TOVEL_WESTON_BACKGROUND="$background" \
    "$@" || status=$?
if ((status != 0)); then
    echo "$0: the command ended with status $status; weston's log:" >&2
    cat "$session/weston.log" >&2 || true
fi
exit "$status"
