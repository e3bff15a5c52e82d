#!/usr/bin/env bash
# The rounded outline of the real program's mapped window on X11, read from
# the X server's shape of the window and from the screen's pixels: at 96
# dpi, at 120 dpi and at twice 96, with the density reaching Qt as a device
# pixel ratio (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI with
# Qt's scaling) and as a logical dpi (QT_FONT_DPI without it), the window
# has its size in device pixels and its corners are cut exactly as at 96
# dpi: by a 40 x 40 device-pixel ellipse, the same pixels at every density;
# and its background is painted right up to that cut, no pixel short of it.
#
#   outline-density.sh PROGRAM
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/x-session.sh"
start_xvfb 96

read_shape() {
    /usr/bin/python3 "$here/window-shape.py" "$1" >"$session/shape" 2>"$session/shape.log"
}

# The shape of the program's window started with the environment "$@". The
# window maps before it is first painted, so it is read until it has been.
# Its output is the caller's answer: a failure speaks on stderr.
shape_with() {
    start_copy program.log "$@"
    local pid=$last_pid window
    wait_for window_of "$pid" || fail "no window with $*" >&2
    window=$(window_of "$pid")
    wait_for read_shape "$window" ||
        fail "the shape or the painting with $* is not mirrored" >&2
    cat "$session/shape"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    started_pids=()
}

reference=$(shape_with QT_SCALE_FACTOR=1)
[[ $(head -n1 <<<"$reference") == 265x337 ]] || fail "at 96 dpi the shape is $(head -n1 <<<"$reference")"
# A quarter of a 40-pixel ellipse: the first row keeps 16 pixels out, and
# the edge is straight from row 16 on; a larger ellipse cuts deeper.
corner=$(sed -n 2p <<<"$reference")
[[ $corner == "16 12 10 9 7 6 5 4 4 3 2 2 1 1 1 1 0 0 0 0 0 0 0 0 0" ]] ||
    fail "at 96 dpi the corner is cut as $corner"
[[ $(sed -n 3p <<<"$reference") == "$corner" ]] ||
    fail "at 96 dpi the corner is painted as $(sed -n 3p <<<"$reference"), and cut as $corner"

# Painted in logical pixels at a ratio above 1, the background would stop
# short of the device-pixel cut and leave unpainted pixels inside it.
while read -r name size settings; do
    read -ra environment <<<"$settings"
    shape=$(shape_with "${environment[@]}")
    [[ $(sed -n 1p <<<"$shape") == "$size" ]] || fail "$name: the shape is $(sed -n 1p <<<"$shape"), not $size"
    [[ $(sed -n 2p <<<"$shape") == "$corner" ]] ||
        fail "$name: the corner is cut as $(sed -n 2p <<<"$shape"), not as at 96 dpi ($corner)"
    [[ $(sed -n 3p <<<"$shape") == "$corner" ]] ||
        fail "$name: the corner is painted as $(sed -n 3p <<<"$shape"), not as it is cut ($corner)"
    echo "$name: $size, corners of 40 device pixels, painted up to the cut"
done <<'CASES'
scale-factor 331x421 QT_SCALE_FACTOR=1.25
screen-scale-factors 331x421 QT_SCREEN_SCALE_FACTORS=1.25
font-dpi-scaled 331x421 QT_FONT_DPI=120
font-dpi-logical 331x421 QT_FONT_DPI=120 QT_ENABLE_HIGHDPI_SCALING=0
scale-factor-2 530x674 QT_SCALE_FACTOR=2
screen-scale-factors-2 530x674 QT_SCREEN_SCALE_FACTORS=2
CASES
