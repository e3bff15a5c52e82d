#!/usr/bin/env bash
# The rounded outline of the real program's mapped window on X11, read from
# the X server's shape of the window: at 96 dpi and at 120 dpi, with the
# density reaching Qt as a device pixel ratio (QT_SCALE_FACTOR,
# QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI with Qt's scaling) and as a logical
# dpi (QT_FONT_DPI without it), the window has its size in device pixels and
# its corners are cut exactly as at 96 dpi: by a 40 x 40 device-pixel
# ellipse, the same pixels at every density.
#
#   outline-density.sh PROGRAM
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/x-session.sh"
start_xvfb 96

# The shape of the program's window started with the environment "$@".
shape_with() {
    start_copy program.log "$@"
    local pid=$last_pid window
    wait_for window_of "$pid" || fail "no window with $*"
    window=$(window_of "$pid")
    /usr/bin/python3 "$here/window-shape.py" "$window" || fail "the shape with $* is not mirrored"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    started_pids=()
}

reference=$(shape_with QT_SCALE_FACTOR=1)
[[ $(head -n1 <<<"$reference") == 265x337 ]] || fail "at 96 dpi the shape is $(head -n1 <<<"$reference")"
corner=$(tail -n1 <<<"$reference")
# A quarter of a 40-pixel ellipse: the first row keeps 16 pixels out, and
# the edge is straight from row 16 on; a larger ellipse cuts deeper.
[[ $corner == "16 12 10 9 7 6 5 4 4 3 2 2 1 1 1 1 0 0 0 0 0 0 0 0 0" ]] ||
    fail "at 96 dpi the corner is cut as $corner"

while read -r name settings; do
    read -ra environment <<<"$settings"
    shape=$(shape_with "${environment[@]}")
    [[ $(head -n1 <<<"$shape") == 331x421 ]] || fail "$name: the shape is $(head -n1 <<<"$shape"), not 331x421"
    [[ $(tail -n1 <<<"$shape") == "$corner" ]] ||
        fail "$name: the corner is cut as $(tail -n1 <<<"$shape"), not as at 96 dpi ($corner)"
    echo "$name: 331x421, corners of 40 device pixels"
done <<'CASES'
scale-factor QT_SCALE_FACTOR=1.25
screen-scale-factors QT_SCREEN_SCALE_FACTORS=1.25
font-dpi-scaled QT_FONT_DPI=120
font-dpi-logical QT_FONT_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0
CASES
