#!/usr/bin/env bash
# The real program under a private Xvfb with a window manager (Openbox) and
# the accessibility bus, as a keyboard or screen-reader user meets it:
#   - Openbox offers moving and no maximise (window-manager.sh holds the
#     rest of what window managers offer);
#   - the accessibility tree is a frame with seven named text boxes, the
#     "Kapat" and "Temizle" push buttons, the link and the logo, and no
#     unnamed object;
#   - with real key events, Escape empties the seven boxes and leaves the
#     focus where it was, and Ctrl+Q ends the program with status 0;
#   - a paste that is no amount leaves the empty boxes without a mark;
#   - pressing "Temizle" through the bus empties the boxes, and pressing
#     "Kapat" ends the program with status 0;
#   - on a Turkish desktop, a box's context menu reads Turkish, and an edit
#     through the bus (a dictation tool's) derives the sheet as typing does;
#   - the X server's bell (XKB's bell events) rings once for each key a box
#     discards (the keypad's +, a letter, Ctrl+C) and never for typing 12,
#     Backspace, the arrows, Home or End;
#   - hovering a box that holds no amount (12.5 on a Turkish desktop) shows
#     the tool tip "Tutar okunamadı", read through the accessibility tree,
#     and the two buttons tell their keys.
#
#   dbus-run-session -- keyboard-and-accessibility.sh PROGRAM
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/x-session.sh"
start_xvfb 96
atspi=(/usr/bin/python3 "$here/atspi.py")

start_accessibility_bus

# Openbox names itself before it has finished starting, and drops a window
# mapped in between; it runs its startup command once it manages windows.
openbox --sm-disable --startup "touch $session/openbox-running" >"$session/openbox.log" 2>&1 &
started_pids+=($!)
wait_for test -e "$session/openbox-running" || fail "Openbox did not start"

start_program() {
    start_copy program.log
    pid=$last_pid
    wait_for window_of "$pid" || fail "no window appeared"
    window=$(window_of "$pid")
    wait_for "${atspi[@]}" texts "$pid" || fail "the program did not reach the accessibility bus"
}

texts() {
    "${atspi[@]}" texts "$pid" | paste -sd '|'
}

texts_are() {
    [[ $(texts) == "$1" ]]
}

focused_is() {
    [[ $("${atspi[@]}" focused "$pid") == "$1" ]]
}

# Waits for the program to end by itself and checks its status.
ended_with_zero() {
    local status=0
    ended_within "$pid" || fail "$1 did not end the program"
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "$1 ended the program with status $status"
    started_pids=("${started_pids[@]/$pid/}")
}

empty='||||||'
hundred='100|125.00|25.00|20.00|145.00|26.10|171.10'
gross='100.00|125|25.00|20.00|145.00|26.10|171.10'

start_program
wait_for sh -c "xprop -id $window _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE" ||
    fail "Openbox did not manage the window"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for refused in MAXIMIZE_HORZ MAXIMIZE_VERT; do
    [[ $actions != *_NET_WM_ACTION_$refused* ]] || fail "Openbox offers $refused: $actions"
done
[[ $actions == *_NET_WM_ACTION_MOVE* ]] || fail "Openbox does not offer to move the window: $actions"
echo "Openbox offers moving and no maximise"

"${atspi[@]}" tree "$pid" || fail "the accessibility tree is not as it should be"

xdotool windowactivate --sync "$window"
xdotool type --delay 30 100
wait_for texts_are "$hundred" || fail "typing 100 into net gave $(texts)"
xdotool key --clearmodifiers Escape
wait_for texts_are "$empty" || fail "Escape left $(texts)"
[[ $("${atspi[@]}" focused "$pid") == Net ]] || fail "after Escape the focus is in $("${atspi[@]}" focused "$pid")"
# From another box, and nothing is derived from the emptied one afterwards.
xdotool key --clearmodifiers Tab
xdotool type --delay 30 125
wait_for texts_are "$gross" || fail "typing 125 into brut gave $(texts)"
xdotool key --clearmodifiers Escape
wait_for texts_are "$empty" || fail "Escape in brut left $(texts)"
[[ $("${atspi[@]}" focused "$pid") == Brut ]] || fail "after Escape in brut the focus is in $("${atspi[@]}" focused "$pid")"
# The program takes its key events in turn: once a Tab after the Escape has
# moved the focus, whatever the Escape's release would derive is there.
xdotool key --clearmodifiers Tab
wait_for focused_is Stopaj || fail "Tab after Escape left the focus in $("${atspi[@]}" focused "$pid")"
texts_are "$empty" || fail "after Escape the sheet was derived again: $(texts)"
xdotool key --clearmodifiers shift+Tab
wait_for focused_is Brut || fail "Shift+Tab left the focus in $("${atspi[@]}" focused "$pid")"
echo "Escape empties the seven boxes and keeps the focus"

xdotool type --delay 30 125
wait_for texts_are "$gross" || fail "typing 125 again gave $(texts)"
"${atspi[@]}" press "$pid" Temizle || fail "Temizle could not be pressed"
wait_for texts_are "$empty" || fail "pressing Temizle left $(texts)"
echo "pressing Temizle empties the boxes"

# A paste that is no amount marks only the boxes that show something from
# an earlier amount: in an empty sheet, none of the six others.
descriptions() {
    "${atspi[@]}" descriptions "$pid" | paste -sd '|'
}
printf 'EUR 12' | xclip -i -selection clipboard
xdotool key --clearmodifiers shift+Insert
# The focus is in brut.
wait_for eval '[[ $(descriptions) == "|Tutar okunamadı|||||" ]]' ||
    fail "EUR 12 pasted into an empty sheet gave the descriptions $(descriptions)"
xdotool key --clearmodifiers Escape
echo "a paste that is no amount marks only the boxes that show an earlier amount"

xdotool key --clearmodifiers ctrl+q
ended_with_zero "Ctrl+Q"
echo "Ctrl+Q ends the program with status 0"

start_program
"${atspi[@]}" press "$pid" Kapat || fail "Kapat could not be pressed"
ended_with_zero "pressing Kapat"
echo "pressing Kapat ends the program with status 0"

# On a Turkish desktop the boxes' context menu, which is Qt's own, reads
# Turkish: the program installs Qt's translations at start.
source "$here/../../scripts/lib/locales.sh"
ensure_locales --into "$session/locales" tr_TR.UTF-8
start_copy turkish.log LC_ALL=tr_TR.UTF-8 LANG=tr_TR.UTF-8 LANGUAGE=
pid=$last_pid
wait_for window_of "$pid" || fail "no window appeared on a Turkish desktop"
window=$(window_of "$pid")
wait_for "${atspi[@]}" texts "$pid" || fail "the Turkish copy did not reach the accessibility bus"
"${atspi[@]}" menu "$pid" >"$session/menu" 2>&1 &
menu_reader=$!
wait_for grep -qx ready "$session/menu" || fail "the menu reader did not start: $(cat "$session/menu")"
click_control "$window" net 3
wait "$menu_reader" || fail "no context menu showed: $(cat "$session/menu")"
grep -qx Yapıştır "$session/menu" ||
    fail "the context menu on a Turkish desktop offers $(tail -n +2 "$session/menu" | paste -sd '|')"
echo "the context menu reads Turkish on a Turkish desktop: $(tail -n +2 "$session/menu" | paste -sd '|')"
xdotool key --clearmodifiers Escape

# A dictation tool writes through the bus: its edit is the user's, and what
# it brings from another program is cleaned as a paste is.
edited_to() {
    wait_for texts_are "$2" || fail "$1 gave $(texts)"
}
xdotool windowactivate --sync "$window"
click_control "$window" net
xdotool type --delay 30 100
edited_to "typing 100" '100|125,00|25,00|20,00|145,00|26,10|171,10'
"${atspi[@]}" settext "$pid" Brut 999 || fail "Brut took no text through the bus"
edited_to "setting brut to 999" '799,20|999|199,80|159,84|1.158,84|208,59|1.367,43'
"${atspi[@]}" settext "$pid" Net 100 || fail "Net took no text through the bus"
"${atspi[@]}" insert "$pid" Net 0 5 || fail "Net took no insertion through the bus"
edited_to "inserting 5 before net's 100" '5100|6.375,00|1.275,00|1.020,00|7.395,00|1.331,10|8.726,10'
"${atspi[@]}" settext "$pid" Kdv '\x201.234,56\x20TL\r\n' || fail "Kdv took no text through the bus"
edited_to "setting kdv to a spreadsheet's cell" '4.730,12|5.912,65|1.182,53|946,02|6.858,67|1.234,56|8.093,23'
echo "an edit through the accessibility bus derives the sheet: $(texts)"

# The bell, as the X server rings it for any client.
/usr/bin/python3 "$here/bell.py" >"$session/bells" 2>&1 &
started_pids+=($!)
wait_for grep -qx ready "$session/bells" || fail "the bell listener did not start: $(cat "$session/bells")"
bells() {
    grep -cx bell "$session/bells" || true
}
rings_after() {
    local before
    before=$(bells)
    xdotool "$@"
    # Once the program has answered the bus, it has taken the keys sent
    # before; the server's events then follow in well under a second.
    texts >/dev/null
    sleep 0.5
    echo $(($(bells) - before))
}
xdotool windowactivate --sync "$window"
wait_for focused_is Net || fail "the Turkish copy opened with the focus in $("${atspi[@]}" focused "$pid")"
for keys in "key KP_Add" "key a" "key ctrl+c"; do
    rang=$(rings_after $keys)
    [[ $rang -eq 1 ]] || fail "$keys in a box rang the bell $rang times"
done
rang=$(rings_after type 12)
rang=$((rang + $(rings_after key BackSpace Left Right Home End shift+Home)))
[[ $rang -eq 0 ]] || fail "typing 12, Backspace, the arrows, Home and End rang the bell $rang times"
echo "the bell rings once for the keypad's +, a letter and Ctrl+C, and never for typing and moving"

# A box in dark red says so in its tool tip too.
xdotool key --clearmodifiers Escape
xdotool type --delay 30 12.5
wait_for eval '[[ $(descriptions) == "Tutar okunamadı|"* ]]' ||
    fail "12.5 on a Turkish desktop gave the descriptions $(descriptions)"
# Qt shows tool tips in the active window only, once the pointer comes to
# rest over a widget it has moved onto.
xdotool windowactivate --sync "$window"
move_to_control "$window" Label2
move_to_control "$window" net
wait_for "${atspi[@]}" tooltip "$pid" ||
    fail "hovering the box in dark red showed no tool tip: $("${atspi[@]}" tooltip "$pid" 2>&1)"
tip=$("${atspi[@]}" tooltip "$pid")
[[ $tip == "Tutar okunamadı" ]] || fail "the box in dark red has the tool tip $tip"
echo "hovering the box in dark red shows the tool tip $tip"
keys=$("${atspi[@]}" keys "$pid" | sort | paste -sd '|')
# Qt's Turkish names the Escape key Çıkış.
[[ $keys == "Kapat Ctrl+Q|Temizle Çıkış" ]] || fail "the buttons tell the keys $keys"
echo "the buttons tell their keys: $keys"
xdotool key --clearmodifiers Escape
"${atspi[@]}" press "$pid" Kapat || fail "Kapat could not be pressed on the Turkish copy"
ended_with_zero "pressing Kapat on the Turkish copy"
