#!/usr/bin/env bash
# The real program under a private Xvfb with a window manager and tint2's
# taskbar, started while another program's window has the focus, as a user
# starts it from a desktop:
#   - it opens on top with the focus: a digit typed at once lands in net;
#   - it is listed: no skip-taskbar or skip-pager state, and a task button
#     of its own in tint2;
#   - it asks for moving and closing only and no decoration (its Motif
#     hints), and the window manager offers no maximise and draws no frame;
#     metacity, which honours the hints in full, offers no minimise either;
#   - asked to go full screen, it keeps its own size;
#   - where minimise is offered (Openbox), the task button brings the
#     minimised window back.
#
#   window-manager.sh PROGRAM metacity|openbox
program=$1 manager=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/x-session.sh"
start_xvfb 96

case $manager in
metacity) metacity --sm-disable --replace >"$session/wm.log" 2>&1 & ;;
openbox) openbox --sm-disable >"$session/wm.log" 2>&1 & ;;
*) fail "no window manager named $manager" ;;
esac
started_pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || fail "$manager did not start"
# A window manager names itself before it has finished starting, and drops
# a window mapped in between.
sleep 1

# A taskbar whose task buttons are plain red blocks of 60 pixels on black,
# with no text or icon in their top rows, so that a row of the panel tells
# how many tasks it lists.
cat >"$session/tint2rc" <<'EOF'
rounded = 0
border_width = 0
background_color = #000000 100

rounded = 0
border_width = 0
background_color = #ff0000 100

panel_items = T
panel_size = 100% 30
panel_margin = 0 0
panel_padding = 0 0 0
panel_position = bottom center horizontal
panel_background_id = 1
taskbar_mode = single_desktop
taskbar_padding = 0 0 10
taskbar_background_id = 0
taskbar_active_background_id = 0
taskbar_name = 0
task_text = 0
task_icon = 0
task_tooltip = 0
task_maximum_size = 60 30
task_padding = 4 4 4
task_background_id = 2
task_active_background_id = 2
task_iconified_background_id = 2
task_urgent_background_id = 2
EOF
tint2 -c "$session/tint2rc" >"$session/tint2.log" 2>&1 &
started_pids+=($!)
wait_for xdotool search --onlyvisible --class tint2 || fail "tint2 did not start"
task_row=$((xvfb_height - 30 + 2))

# The x of each red pixel in the panel's row above the buttons' contents.
task_pixels() {
    import -window root png:- |
        convert - -crop "${xvfb_width}x1+0+$task_row" +repage txt:- |
        awk -F'[,:]' '/#FF0000/ { print $1 }'
}

tasks_are() {
    tasks=$(($(task_pixels | wc -l) / 60))
    [[ $tasks -eq $1 ]]
}

# The window that has the focus, or nothing.
active_window() {
    xprop -root _NET_ACTIVE_WINDOW | awk '/window id #/ && $NF != "0x0" { print $NF }'
}

has_focus() {
    [[ -n $(active_window) ]]
}

# Another program's window, which has the focus when the program starts.
xmessage -geometry 600x400+100+100 "the window that had the focus" >/dev/null 2>&1 &
started_pids+=($!)
wait_for has_focus || fail "the other window did not take the focus under $manager"
other=$(active_window)
wait_for tasks_are 1 || fail "tint2 lists $tasks tasks for one window"

start_copy program.log
pid=$last_pid
wait_for window_of "$pid" || fail "no window appeared"
window=$(window_of "$pid")
hex=$(printf '0x%x' "$window")
wait_for sh -c "xprop -root _NET_CLIENT_LIST | grep -q $hex" || fail "$manager did not manage the window"

# Bottom to top, one a line: the program's window must come after the other one.
above_other() {
    local ours theirs
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g')
    ours=$(grep -nx "$hex" <<<"$stacking" | cut -d: -f1)
    theirs=$(grep -nx "$other" <<<"$stacking" | cut -d: -f1)
    [[ -n $ours && -n $theirs ]] && ((ours > theirs))
}

# Before the box is clicked, which raises the window.
wait_for above_other || fail "the window opened behind the one that had the focus under $manager: $(paste -sd ' ' <<<"$stacking")"
focused=$(active_window)
xdotool type --delay 30 5
box_reads "$window" net 5 ||
    fail "a digit typed at start did not land in net under $manager (net reads '$seen', the focus was on $focused)"
echo "under $manager the window opens on top with the focus"

state=$(xprop -id "$window" _NET_WM_STATE)
for refused in SKIP_TASKBAR SKIP_PAGER; do
    [[ $state != *_NET_WM_STATE_$refused* ]] || fail "$manager gives the window $refused: $state"
done
wait_for tasks_are 2 || fail "tint2 lists $tasks tasks for two windows under $manager"
echo "under $manager the window is listed, in tint2's taskbar too"

# Flags: functions and decorations; functions: move and close; decorations: none.
hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
[[ ${hints#*= } == "0x3, 0x24, 0x0, 0x0, 0x0" ]] || fail "the Motif hints are not move and close only, undecorated: $hints"
# metacity names no extents for a window it does not frame.
extents=$(xprop -id "$window" _NET_FRAME_EXTENTS)
[[ $extents == *"not found"* || ${extents#*= } == "0, 0, 0, 0" ]] || fail "$manager draws a frame: $extents"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
refused=(MAXIMIZE_HORZ MAXIMIZE_VERT)
[[ $manager == metacity ]] && refused+=(MINIMIZE FULLSCREEN)
for action in "${refused[@]}"; do
    [[ $actions != *_NET_WM_ACTION_$action* ]] || fail "$manager offers $action: $actions"
done
for action in MOVE CLOSE; do
    [[ $actions == *_NET_WM_ACTION_$action* ]] || fail "$manager does not offer $action: $actions"
done
echo "under $manager the window offers moving and closing, no maximise, and has no frame"

# What a pager or a key binding would send; Openbox grants it to every
# normal window.
/usr/bin/python3 - "$window" <<'EOF' || fail "could not ask for full screen"
import sys
from Xlib import X, display, protocol
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
add = 1
event = protocol.event.ClientMessage(
    window=window, client_type=d.intern_atom("_NET_WM_STATE"),
    data=(32, [add, d.intern_atom("_NET_WM_STATE_FULLSCREEN"), 0, 1, 0]))
d.screen().root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
d.sync()
EOF
if [[ $actions == *_NET_WM_ACTION_FULLSCREEN* ]]; then
    wait_for sh -c "xprop -id $window _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN" ||
        fail "$manager offers full screen but did not grant it"
else
    sleep 0.5
fi
is_calculator "$window" || fail "full screen under $manager made the window $(window_size "$window")"
echo "under $manager full screen leaves the window at its own size"

if [[ $actions == *_NET_WM_ACTION_MINIMIZE* ]]; then
    xdotool windowminimize --sync "$window" || fail "the window could not be minimised"
    wait_for tasks_are 2 || fail "tint2 lists $tasks tasks once the window is minimised"
    # The later button is the program's.
    button_end=$(task_pixels | tail -n1)
    xdotool mousemove "$((button_end - 30))" "$task_row" click 1
    wait_for sh -c "xwininfo -id $window | grep -q IsViewable" ||
        fail "the task button did not bring the minimised window back"
    echo "under $manager a minimised window comes back from its task button"
fi
