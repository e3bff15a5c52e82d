#!/usr/bin/env bash
# Takes a picture of the program's window under a private Xvfb, with the
# corners outside its rounded outline left transparent.
#
#   screenshot.sh PROGRAM OUT.png [DPI [TYPED]]
#
# TYPED is typed into the net box first, as a user would. Needs imagemagick.
#
# At DPI 120 Qt is told the screen's density through QT_FONT_DPI, as a
# desktop's font setting would; set QT_ENABLE_HIGHDPI_SCALING=0 to have it
# reach the program as a logical dpi instead of a device pixel ratio.
set -euo pipefail
program=$1 out=$2 dpi=${3:-96} typed=${4:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb-session.sh"
start_xvfb "$dpi"

QT_FONT_DPI=$dpi "$program" >"$session/program.log" 2>&1 &
started_pids+=($!)
if ! wait_for xdotool search --onlyvisible --name '^Tovel Ajans$'; then
    echo "FAIL: no window appeared" >&2
    cat "$session/program.log" >&2
    exit 1
fi
window=$(xdotool search --onlyvisible --name '^Tovel Ajans$' | head -n1)
xdotool windowmove "$window" 20 20
if [[ -n $typed ]]; then
    xdotool windowfocus --sync "$window"
    xdotool type --delay 20 "$typed"
fi
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$session/shot.png"
right=$((WIDTH - 1)) bottom=$((HEIGHT - 1))
convert "$session/shot.png" -alpha set -fill none \
    -draw "color 0,0 floodfill" -draw "color $right,0 floodfill" \
    -draw "color 0,$bottom floodfill" -draw "color $right,$bottom floodfill" "$out"
echo "$out: ${WIDTH}x${HEIGHT} device pixels"
