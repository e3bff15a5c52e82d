#!/usr/bin/env bash
# Starts the program on X11 and checks that its window's WM_CLASS is what
# the desktop file's StartupWMClass names, which is how a desktop ties the
# running window to its menu entry, icon and launch feedback.
#
#   check-x11-class.sh PROGRAM DESKTOP_FILE
program=$1 desktop=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb

wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ -n $wanted ]] || fail "$desktop has no StartupWMClass"

start_copy program.log
wait_for window_of "$last_pid" || fail "the program showed no window"
window=$(window_of "$last_pid")
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
[[ $class == "$wanted" ]] ||
    fail "the window's WM_CLASS class is '$class', the desktop file expects '$wanted'"
echo "WM_CLASS class '$class' matches StartupWMClass"
