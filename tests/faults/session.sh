# Sourced by the fault scripts. Gives each script a folder of its own, an X
# server of its own on a display number that Xvfb picks among the free ones,
# a private runtime folder (so that the single-instance lock is the script's
# own), bounded waits, and on exit ends every process it started and removes
# what it made.
#
#   start_xvfb          sets DISPLAY, QT_QPA_PLATFORM=xcb and XDG_RUNTIME_DIR
#   start_copy LOG      starts $program in the background; its pid in $last_pid
#   wait_for CMD...     retries CMD for up to 15 s ($wait_tries tenths)
#   ended_within PID    true once PID has ended, waiting as long
#   fail MESSAGE        prints MESSAGE and the logs, and fails the test

set -euo pipefail

session=$(mktemp -d "${TMPDIR:-/tmp}/tovel-faults.XXXXXX")
started_pids=()
xvfb_pid=

end_session() {
    local pid
    for pid in "${started_pids[@]}"; do
        kill -9 "$pid" 2>/dev/null || true
    done
    for pid in "${started_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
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
    : >"$display_file"
    # 96 dpi, so that the calculator window is 265 × 337 pixels.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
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
    "$program" >"$session/$1" 2>&1 &
    last_pid=$!
    started_pids+=("$last_pid")
}

# The visible top-level windows of process $1, one id a line.
windows_of() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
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

# Clicks at a point of window $1 given in the window's twips, as the layout
# places its controls (15 twips to the pixel at 96 dpi).
click_twips() {
    move_to "$@"
    xdotool click "${4:-1}"
}

# Moves the pointer as click_twips does. xdotool's --sync waits for a
# motion, so the pointer first leaves for the screen's corner, where no
# window of ours is.
move_to() {
    xdotool mousemove 0 0 mousemove --sync --window "$1" $(($2 / 15)) $(($3 / 15))
}
