#!/usr/bin/env bash
# The real program under a private Xvfb with the accessibility bus, called
# by a client that means it harm: the Net box's text interfaces with offsets
# at INT_MIN, INT_MAX, -1, -2, the length and beyond, a text shorter than
# the length the client claims, and calls without their arguments
# (atspi.py hostile). Each call is answered within seconds and as it should
# be; the program is still there and still answers afterwards; Backspace
# after SetSelection(0, 2, INT_MIN) leaves it running; and under the
# sanitizer build nothing is reported (the sanitizers end the program, and
# the checks after the calls then fail).
#
#   dbus-run-session -- hostile-accessibility.sh PROGRAM
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/x-session.sh"
start_xvfb 96
atspi=(/usr/bin/python3 "$here/atspi.py")

[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "no session bus: run under dbus-run-session"
dbus-update-activation-environment XDG_RUNTIME_DIR DISPLAY ||
    fail "the session bus did not take the session's environment"
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
    fail "the accessibility bus did not start"

texts() {
    "${atspi[@]}" texts "$pid" | paste -sd '|'
}

alive() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -n 20 "$session/program.log")"
}

start_copy program.log
pid=$last_pid
wait_for window_of "$pid" || fail "no window appeared"
window=$(window_of "$pid")
wait_for "${atspi[@]}" texts "$pid" || fail "the program did not reach the accessibility bus"

timeout 120 "${atspi[@]}" hostile "$pid" >"$session/hostile.log" 2>&1 ||
    fail "the hostile calls: $(grep -a 'FAIL\|Error\|error' "$session/hostile.log" | head -n 40)"
alive
echo "$(grep -c ' -> ' "$session/hostile.log") hostile calls answered as they should be"

# The caret stands where the last call put it, within the text.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers BackSpace
wait_for eval '[[ $(texts) == 1\|* ]]' || fail "Backspace after the reversed selection gave $(texts)"
alive
echo "Backspace after SetSelection(0, 2, INT_MIN) deletes the 2 and the program runs"

# Still answering, and still deriving from what is typed.
xdotool key --clearmodifiers End 0 0
wait_for eval '[[ $(texts) == "100|125.00|"* ]]' || fail "typing after the calls gave $(texts)"
alive
if grep -a 'runtime error\|AddressSanitizer\|LeakSanitizer' "$session/program.log"; then
    fail "the sanitizers reported"
fi
echo "the program still answers and derives: $(texts)"
