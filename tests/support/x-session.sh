#!/usr/bin/env bash
# A private X session for the tests, in two forms.
#
# Run, it is a launcher: the command runs on the xcb platform in an X server
# of its own, and its status is the launcher's.
#
#   x-session.sh [--dpi N] -- COMMAND [ARGS...]
#
# Sourced by a test script, it gives the script a scratch folder ($session),
# bounded waits, the program's windows and controls by name, and on exit it
# ends every process the script started and removes what it made:
#
#   start_xvfb [DPI]          an X server on a display that Xvfb picks among the
#                             free ones (-displayfd), at DPI (96); sets DISPLAY,
#                             QT_QPA_PLATFORM=xcb and a private XDG_RUNTIME_DIR,
#                             so the single-instance lock is the script's own
#   start_copy LOG [ENV...]   starts $program with ENV, output into $session/LOG;
#                             its pid in $last_pid
#   wait_for CMD...           retries CMD for up to 15 s ($wait_tries tenths)
#   ended_within PID          true once PID has ended, waiting as long
#   kill_all_started [SIG]    sends SIG (TERM) to every process in started_pids
#   fail MESSAGE              prints MESSAGE and the session's logs, and fails
#   windows_of PID            the visible top-level windows of PID, one a line
#   window_of PID             the first of them; fails while there is none
#   window_size WINDOW        WIDTHxHEIGHT
#   is_calculator WINDOW      whether WINDOW is the calculator window (at 96 dpi)
#   calculator_of PID         whether PID shows it
#   control_place NAME        LEFT TOP WIDTH HEIGHT of a layout control, in pixels
#   click_control WINDOW NAME [XDOTOOL CLICK ARGS]   clicks its middle (button 1)
#   box_text WINDOW NAME      the text of an amount box, read through the
#                             primary selection a triple click makes
#   box_reads WINDOW NAME TEXT  whether that box comes to read TEXT; what it
#                             was last seen to read in $seen
#   start_accessibility_bus   on the session bus the script runs under
#                             (dbus-run-session), the accessibility bus started
#                             and enabled for this session's display
#   no_desktop_opener         leaves the program no session bus and no browser
#                             settings: only an xdg-open on PATH could open an
#                             address; $session/empty is a PATH without one
#   stand_in_opener           no_desktop_opener, and $session/handler/xdg-open,
#                             which writes the address it is handed into
#                             $session/opened
#   open_link LOG [ENV...]    starts $program with the stand-in opener first on
#                             PATH and ENV, waits for the calculator, clicks its
#                             link and waits for the opener: what it was handed
#                             in $opened, the copy's pid in $last_pid, its window
#                             in $last_window; fails if any of it does not come
#   ends_well PID WHAT        waits for PID to end; fails unless it ends, with
#                             status 0 (WHAT names it in the failure)
#   close_with_x WINDOW PID   clicks the window's "X"; ends_well PID
#
# The controls' places come from the window itself through the build's
# control-places tool, named by TOVEL_CONTROL_PLACES (tovel_add_test sets it).

set -euo pipefail

session=$(mktemp -d "${TMPDIR:-/tmp}/tovel-$(basename "$0" .sh).XXXXXX")
started_pids=()
xvfb_pid=
xvfb_dpi=96
xvfb_width=1280 xvfb_height=1024

kill_all_started() {
    local signal=${1:-TERM} pid
    for pid in "${started_pids[@]}"; do
        [[ -n $pid ]] && kill "-$signal" "$pid" 2>/dev/null || true
    done
    for pid in "${started_pids[@]}"; do
        [[ -n $pid ]] && wait "$pid" 2>/dev/null || true
    done
    started_pids=()
}

end_session() {
    # A copy stuck under a test's fault must not keep the session open.
    kill_all_started KILL
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    # A read-only folder made by a script cannot be emptied until it is writable again.
    chmod -R u+rwx "$session" 2>/dev/null || true
    rm -rf "$session"
}
trap end_session EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    local log
    echo "FAIL: $*"
    for log in "$session"/*.log; do
        [[ -s $log ]] && { echo "--- ${log##*/}"; cat "$log"; }
    done
    exit 1
}

wait_for() {
    local _
    for _ in $(seq "${wait_tries:-150}"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

ended_within() {
    ! kill -0 "$1" 2>/dev/null && return 0
    wait_for eval "! kill -0 $1"
}

start_xvfb() {
    local display_file=$session/display
    xvfb_dpi=${1:-96}
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 "${xvfb_width}x${xvfb_height}x24" -dpi "$xvfb_dpi" -nolisten tcp -noreset \
        3>"$display_file" >"$session/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for grep -q '[0-9]' "$display_file" || fail "Xvfb did not start"
    export DISPLAY=:$(tr -dc '0-9' <"$display_file")
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR=$session/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY
}

start_copy() {
    local log=$1
    shift
    # By env's full path: ENV may take PATH away.
    /usr/bin/env "$@" "$program" >"$session/$log" 2>&1 &
    last_pid=$!
    started_pids+=("$last_pid")
}

windows_of() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
}

window_of() {
    local window
    window=$(windows_of "$1" | head -n1)
    [[ -n $window ]] && echo "$window"
}

window_size() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "${WIDTH}x${HEIGHT}"
}

# The calculator window at 96 dpi; a message box is smaller.
is_calculator() {
    [[ $(window_size "$1") == 265x337 ]]
}

calculator_of() {
    local window
    window=$(window_of "$1")
    [[ -n $window ]] && is_calculator "$window"
}

control_place() {
    local places=$session/places-$xvfb_dpi
    if [[ ! -s $places ]]; then
        [[ -n ${TOVEL_CONTROL_PLACES:-} ]] || { echo "TOVEL_CONTROL_PLACES is not set" >&2; return 1; }
        "$TOVEL_CONTROL_PLACES" "$xvfb_dpi" >"$places" || return 1
    fi
    awk -v name="$1" '$1 == name { print $2, $3, $4, $5; found = 1 } END { exit !found }' "$places"
}

# Moves the pointer to the middle of control $2 of window $1. xdotool's
# --sync waits for a motion, so the pointer first leaves for the screen's
# far corner, where no window of ours is.
move_to_control() {
    local place left top width height
    place=$(control_place "$2") || fail "no place for a control named $2"
    read -r left top width height <<<"$place"
    xdotool mousemove $((xvfb_width - 1)) $((xvfb_height - 1)) mousemove --sync --window "$1" \
        $((left + width / 2)) $((top + height / 2))
}

click_control() {
    move_to_control "$1" "$2"
    if (($# > 2)); then
        xdotool click "${@:3}"
    else
        xdotool click 1
    fi
}

# An empty box selects nothing, so the selection is first set to a mark that
# no box shows. Reading a box this way derives nothing: a click edits no text.
no_selection=@none@

primary() {
    xclip -o -selection primary 2>/dev/null
}

primary_is_not() {
    [[ $(primary) != "$1" ]]
}

# xclip stays to serve the selection: it must not hold the caller's output.
select_box() {
    printf '%s' "$no_selection" | xclip -i -selection primary >/dev/null 2>&1
    click_control "$1" "$2" --repeat 3 --delay 60 1
}

box_text() {
    select_box "$1" "$2"
    if wait_tries=20 wait_for primary_is_not "$no_selection"; then
        primary
    fi
}

# The selection reaches the X server some time after the clicks, so it is
# waited for; an empty box must still read nothing half a second on.
box_reads() {
    local tries=${wait_tries:-150} _
    [[ -n $3 ]] || tries=5
    select_box "$1" "$2"
    for _ in $(seq "$tries"); do
        seen=$(primary)
        [[ $seen == "$no_selection" ]] && seen=
        [[ -n $3 && $seen == "$3" ]] && return 0
        sleep 0.1
    done
    [[ $seen == "$3" ]]
}

start_accessibility_bus() {
    [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "no session bus: run under dbus-run-session"
    # The bus launcher is started by activation, in the session bus's
    # environment: given this session's runtime folder, it puts its socket
    # there, not in the one folder that every other session of the user shares.
    dbus-update-activation-environment XDG_RUNTIME_DIR DISPLAY ||
        fail "the session bus did not take the session's environment"
    # Started before the program, as a desktop with a screen reader has it;
    # the program's toolkit looks for the bus once, when it starts.
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
        fail "the accessibility bus did not start"
}

no_desktop_opener() {
    mkdir -p "$session/empty"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$session/no-bus
    unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP SNAP
}

stand_in_opener() {
    no_desktop_opener
    mkdir -p "$session/handler"
    cat >"$session/handler/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" > "$session/opened"
EOF
    chmod +x "$session/handler/xdg-open"
}

open_link() {
    local log=$1
    shift
    rm -f "$session/opened"
    start_copy "$log" PATH="$session/handler:/usr/bin:/bin" "$@"
    wait_for calculator_of "$last_pid" || fail "$log: no calculator window"
    last_window=$(window_of "$last_pid")
    click_control "$last_window" Label10
    wait_for test -s "$session/opened" || fail "$log: the click on the link reached no opener"
    opened=$(cat "$session/opened")
}

ends_well() {
    local status=0
    ended_within "$1" || fail "$2 did not end"
    wait "$1" || status=$?
    [[ $status -eq 0 ]] || fail "$2 ended with status $status"
}

close_with_x() {
    click_control "$1" Label13
    ends_well "$2" "copy $2, its X clicked,"
}

# Run rather than sourced: the launcher.
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    dpi=96
    while (($# > 0)); do
        case $1 in
        --dpi) dpi=$2; shift 2 ;;
        --) shift; break ;;
        *) echo "usage: $0 [--dpi N] -- COMMAND [ARGS...]" >&2; exit 2 ;;
        esac
    done
    (($# > 0)) || { echo "$0: no command" >&2; exit 2; }
    start_xvfb "$dpi"
    status=0
    "$@" || status=$?
    exit "$status"
fi
