# Sourced by the end-to-end scripts: starts a private Xvfb on a display
# number that Xvfb picks itself among the free ones, a private runtime folder
# (so the program's single-instance lock is this session's own), and cleans
# both up on exit.
#
#   start_xvfb [DPI]    sets DISPLAY, XDG_RUNTIME_DIR and $session
#   wait_for CMD...     retries CMD for up to 10 s
#   kill_all_started    ends every process this session started

session=$(mktemp -d "${TMPDIR:-/tmp}/tovel-e2e.XXXXXX")
started_pids=()

kill_all_started() {
    local pid
    for pid in "${started_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    started_pids=()
}

end_session() {
    kill_all_started
    [[ -n ${xvfb_pid:-} ]] && { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    rm -rf "$session"
}
trap end_session EXIT

wait_for() {
    local _
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_xvfb() {
    local dpi=${1:-96} display_file=$session/display
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 640x480x24 -dpi "$dpi" -nolisten tcp -noreset \
        3>"$display_file" >"$session/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if ! wait_for grep -q '[0-9]' "$display_file"; then
        echo "FAIL: Xvfb did not start" >&2
        cat "$session/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=:$(tr -dc '0-9' <"$display_file")
    export XDG_RUNTIME_DIR=$session/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}
