#!/usr/bin/env bash
# Moving the real program's window by its background, driven with xdotool
# under a private Xvfb:
#   - with no window manager, the window follows the mouse itself and goes
#     where the button is let go; a menu opened in the middle of the drag
#     (Shift+F10 in the focused box) takes the release, and once it is
#     closed the mouse moves with no button held and the window stays;
#   - under a window manager that offers moving (metacity, Openbox), the
#     press asks it to move the window (_NET_WM_MOVERESIZE), the window goes
#     where the button is let go, and the mouse moved on leaves it there.
#
#   window-move.sh PROGRAM none|metacity|openbox
program=$1 manager=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/x-session.sh"
start_xvfb 96

case $manager in
none) ;;
metacity) metacity --sm-disable --replace >"$session/wm.log" 2>&1 & ;;
openbox) openbox --sm-disable >"$session/wm.log" 2>&1 & ;;
*) fail "no window manager named $manager" ;;
esac
if [[ $manager != none ]]; then
    started_pids+=($!)
    wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || fail "$manager did not start"
    # A window manager names itself before it has finished starting, and
    # drops a window mapped in between.
    sleep 1
fi

# What a client asks of the window manager is sent to the root window for
# everyone who listens to its children's changes: one line for each
# _NET_WM_MOVERESIZE, "WINDOW DIRECTION BUTTON".
/usr/bin/python3 - >"$session/requests" 2>"$session/listener.log" <<'EOF' &
import sys
from Xlib import X, display
d = display.Display()
d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
moveresize = d.intern_atom("_NET_WM_MOVERESIZE")
d.sync()
print("listening", flush=True)
while True:
    event = d.next_event()
    if event.type == X.ClientMessage and event.client_type == moveresize:
        data = event.data[1]
        print(event.window.id, data[2], data[3], flush=True)
EOF
started_pids+=($!)
wait_for grep -q listening "$session/requests" || fail "the listener did not start"

start_copy program.log
pid=$last_pid
wait_for calculator_of "$pid" || fail "no window appeared under $manager"
window=$(window_of "$pid")
[[ $manager == none ]] || wait_for sh -c "xprop -root _NET_CLIENT_LIST | grep -q $(printf '0x%x' "$window")" ||
    fail "$manager did not manage the window"

place() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X $Y"
}

is_at() {
    [[ $(place) == "$1 $2" ]]
}

windows_are() {
    (($(windows_of "$pid" | wc -l) == $1))
}

# The bare background between the logo and the "X", above the banner.
read -r logo_left _ logo_width _ <<<"$(control_place Image1)"
read -r close_left _ _ _ <<<"$(control_place Label13)"
read -r _ banner_top _ _ <<<"$(control_place Label8)"
grab_x=$(((logo_left + logo_width + close_left) / 2)) grab_y=$((banner_top / 2))

read -r left top <<<"$(place)"
xdotool mousemove $((left + grab_x)) $((top + grab_y))
sleep 0.2
xdotool mousedown 1
# In steps, as a hand moves: the window manager takes over the move once
# the press has reached the program.
for step in 10 20 30; do
    sleep 0.2
    xdotool mousemove $((left + grab_x + step)) $((top + grab_y + step / 3))
done
to_left=$((left + 30)) to_top=$((top + 10))
wait_for is_at "$to_left" "$to_top" ||
    fail "dragged by 30,10 from $left,$top under $manager, the window is at $(place)"

if [[ $manager == none ]]; then
    xdotool key shift+F10
    wait_for windows_are 2 || fail "Shift+F10 opened no menu"
    # The menu takes the mouse just after it maps.
    sleep 0.3
    xdotool mouseup 1
    xdotool key Escape
    wait_for windows_are 1 || fail "Escape did not close the menu"
else
    xdotool mouseup 1
fi
for step in 20 40; do
    sleep 0.2
    xdotool mousemove $((to_left + grab_x + step)) $((to_top + grab_y + step))
done
sleep 0.5
is_at "$to_left" "$to_top" ||
    fail "the mouse moved on with no button held under $manager, and the window went from $to_left,$to_top to $(place)"

if [[ $manager == none ]]; then
    echo "with no window manager the window follows the drag itself, and a menu that took the release ends the move"
else
    # 8: moving, with the button that was pressed (1).
    grep -qx "$window 8 1" "$session/requests" ||
        fail "the window did not ask $manager to move it: $(paste -sd ' ' "$session/requests")"
    echo "under $manager the press asks the window manager to move the window, which stays where it was let go"
fi
