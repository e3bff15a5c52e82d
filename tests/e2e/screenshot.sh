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
program=$1 out=$2 dpi=${3:-96} typed=${4:-}
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb "$dpi"

start_copy program.log QT_FONT_DPI="$dpi"
wait_for window_of "$last_pid" || fail "no window appeared"
window=$(window_of "$last_pid")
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
