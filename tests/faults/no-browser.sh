#!/usr/bin/env bash
# A click on the agency's link where the desktop has no way to open it (no
# xdg-open or browser on PATH, no session bus for a portal) shows nothing,
# and the window goes on working: typing into a box still derives the sheet.
# So that a click that never reached the link cannot pass for one, the same
# click is first made with a stand-in xdg-open that records the address.
#
#   no-browser.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb

# Nothing the desktop could open an address with, and no bus to ask.
stand_in_opener

# Every visible top-level window on the display.
visible_windows() {
    xdotool search --onlyvisible --maxdepth 1 '' 2>/dev/null | sort
}

open_link with-handler.log
[[ $opened == http://tovelajans.example ]] || fail "the link opened $opened"
kill "$last_pid"
wait "$last_pid" 2>/dev/null || true

PATH=$session/empty start_copy "without-handler.log"
pid=$last_pid
wait_for calculator_of "$pid" || fail "no calculator window without a handler"
window=$(window_of "$pid")
before=$(visible_windows)
place=$(xdotool getwindowgeometry "$window")
click_control "$window" Label10
# The window takes its events in turn: once the typing after the click has
# derived the sheet, the click has done all it will do.
click_control "$window" net
xdotool windowfocus --sync "$window" type --delay 50 100
box_reads "$window" net 100 || fail "net does not read 100 after typing"
box_reads "$window" brut 125.00 || fail "brut was not derived after the click"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the click"
[[ $(visible_windows) == "$before" ]] || fail "the click changed the windows on the screen"
[[ $(xdotool getwindowgeometry "$window") == "$place" ]] || fail "the click moved the window"
echo "the link did nothing visible without a handler, and the window went on working"
