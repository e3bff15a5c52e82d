#!/usr/bin/env bash
# A click on the agency's link where the desktop has no way to open it (no
# xdg-open or browser on PATH, no session bus for a portal) shows nothing,
# and the window goes on working: typing into a box still derives the sheet.
# So that a click that never reached the link cannot pass for one, the same
# click is first made with a stand-in xdg-open that records the address.
#
#   no-browser.sh PROGRAM
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/session.sh"
program=$1
start_xvfb

# Nothing the desktop could open an address with, and no bus to ask.
mkdir "$session/empty" "$session/handler"
cat >"$session/handler/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" > "$session/opened"
EOF
chmod +x "$session/handler/xdg-open"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$session/no-bus
unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP SNAP

calculator_of() {
    local window
    window=$(windows_of "$1")
    [[ -n $window ]] && is_calculator "$window"
}

# Every visible top-level window on the display.
visible_windows() {
    xdotool search --onlyvisible --maxdepth 1 '' 2>/dev/null | sort
}

primary_is() {
    [[ $(xclip -o -selection primary 2>/dev/null) == "$1" ]]
}

# Whether the box at $2, $3 twips of window $1 reads $4: a triple click
# selects all of its text, which X11 makes the primary selection. A click
# moves no amount and releases no key.
box_reads() {
    move_to "$1" "$2" "$3"
    xdotool click --repeat 3 --delay 60 1
    wait_for primary_is "$4"
}

# Label10, the link, at 2040, 3840 twips, 1455 × 375.
click_link() {
    click_twips "$window" 2400 3990
}

PATH=$session/handler:/usr/bin:/bin start_copy "with-handler.log"
pid=$last_pid
wait_for calculator_of "$pid" || fail "no calculator window"
window=$(windows_of "$pid")
click_link
wait_for test -s "$session/opened" || fail "the click on the link reached no handler"
[[ $(cat "$session/opened") == http://tovelajans.example ]] ||
    fail "the link opened $(cat "$session/opened")"
kill "$pid"
wait "$pid" 2>/dev/null || true

PATH=$session/empty start_copy "without-handler.log"
pid=$last_pid
wait_for calculator_of "$pid" || fail "no calculator window without a handler"
window=$(windows_of "$pid")
before=$(visible_windows)
place=$(xdotool getwindowgeometry "$window")
click_link
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended after the click"
[[ $(visible_windows) == "$before" ]] || fail "the click changed the windows on the screen"
[[ $(xdotool getwindowgeometry "$window") == "$place" ]] || fail "the click moved the window"

# net at 1320, 1200 twips and brut at 1320, 1920, each 2415 × 285.
click_twips "$window" 2527 1342
xdotool windowfocus --sync "$window" type --delay 50 100
box_reads "$window" 2527 1342 100 || fail "net does not read 100 after typing"
box_reads "$window" 2527 2062 125.00 || fail "brut was not derived after the click"
echo "the link did nothing visible without a handler, and the window went on working"
