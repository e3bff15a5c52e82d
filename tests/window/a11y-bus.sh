#!/usr/bin/env bash
# Runs a suite as a program meets a desktop with a screen reader: on a session
# bus of its own with the accessibility bus started and enabled before the
# suite starts, so that the toolkit's bridge connects to it.
#
#   dbus-run-session -- a11y-bus.sh SUITE [ARGS...]
set -euo pipefail
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || { echo "no session bus" >&2; exit 1; }
# Started by activation in the bus's environment: given the suite's display
# and runtime folder, the bus launcher uses them, not the user's.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null
exec "$@"
