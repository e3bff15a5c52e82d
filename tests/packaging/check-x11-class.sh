#!/usr/bin/env bash
# Run inside xvfb-run: starts the program on X11 and checks that its window's
# WM_CLASS is what the desktop file's StartupWMClass names, which is how a
# desktop ties the running window to its menu entry, icon and launch feedback.
#
#   check-x11-class.sh PROGRAM DESKTOP_FILE
set -euo pipefail
program=$1 desktop=$2
: "${DISPLAY:?run me under xvfb-run}"

wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ -n $wanted ]] || { echo "FAIL: $desktop has no StartupWMClass"; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tovel-x11.XXXXXX")
mkdir -m 700 "$scratch/runtime"
XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=xcb "$program" >"$scratch/log" 2>&1 &
pid=$!
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$scratch"; }
trap stop EXIT

window=
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1) && [[ -n $window ]] && break
    sleep 0.1
done
if [[ -z $window ]]; then
    echo "FAIL: the program showed no window"
    cat "$scratch/log"
    exit 1
fi
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
if [[ $class != "$wanted" ]]; then
    echo "FAIL: the window's WM_CLASS class is '$class', the desktop file expects '$wanted'"
    exit 1
fi
echo "WM_CLASS class '$class' matches StartupWMClass"
