#!/usr/bin/env bash
# Run inside tests/support/weston-session.sh: starts the program on Wayland, waits
# until the compositor shows its window under the desktop file's name (so the
# shell finds its icon and menu entry), and checks it is still running a
# moment later.
#
#   check-wayland-program.sh PROGRAM APP_ID
set -euo pipefail
program=$1 app_id=$2
: "${WAYLAND_DISPLAY:?run me under tests/support/weston-session.sh}"

log=$TOVEL_WESTON_DIR/program.log
# A private temp folder and home keep this copy clear of another copy's
# single-instance lock; XDG_RUNTIME_DIR is the session's own already.
mkdir -p -m 700 "$TOVEL_WESTON_DIR/tmp" "$TOVEL_WESTON_DIR/home"
TMPDIR=$TOVEL_WESTON_DIR/tmp HOME=$TOVEL_WESTON_DIR/home "$program" >"$log" 2>&1 &
pid=$!
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
trap stop EXIT

mapped=
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    if timeout 5 weston-debug scene-graph 2>/dev/null | grep -q "role xdg_toplevel.* of $app_id,"; then
        mapped=yes
        break
    fi
    sleep 0.1
done
if [[ -z $mapped ]]; then
    echo "FAIL: no toplevel window of $app_id appeared; the compositor shows:"
    timeout 5 weston-debug scene-graph 2>/dev/null | grep 'role xdg_toplevel' || echo "(no toplevel at all)"
    cat "$log"
    exit 1
fi
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    trap - EXIT
    echo "FAIL: the program ended by itself with status $status after its window mapped"
    cat "$log"
    exit 1
fi
echo "the window of $app_id mapped and the program kept running"
