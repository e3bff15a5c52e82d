#!/usr/bin/env bash
# Ten copies of the program started at once: exactly one opens the
# calculator window, the nine others each show one message box and nothing
# else. Each of the nine ends with status 0 when its box is closed with
# Return, the window stays through all of it, and closing the window with
# its "X" ends the last copy with status 0 too. (tst_module1 checks the
# message box's text; a copy killed with kill -9 is e2e_single_instance's.)
#
#   ten-copies.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
# Ten programs starting side by side on a busy machine take their time.
wait_tries=300
start_xvfb

copies=()
for n in $(seq 10); do
    start_copy "copy$n.log"
    copies+=("$last_pid")
done

every_copy_shows_a_window() {
    local pid
    for pid in "${copies[@]}"; do
        [[ -n $(windows_of "$pid") ]] || return 1
    done
}
wait_for every_copy_shows_a_window || fail "not every copy showed a window"

# Which copy shows what; false, with the reason in $wrong, until every copy
# shows one window, one of them the calculator and nine a titled box. A copy
# shows the one or the other and then nothing more, so once each shows its
# window no late calculator or second box can follow.
census() {
    local pid
    calculator_pid= boxes=() wrong=
    for pid in "${copies[@]}"; do
        kill -0 "$pid" 2>/dev/null || { wrong="copy $pid ended before anything was closed"; return 1; }
        mapfile -t shown < <(windows_of "$pid")
        [[ ${#shown[@]} -eq 1 ]] || { wrong="copy $pid shows ${#shown[@]} windows"; return 1; }
        if is_calculator "${shown[0]}"; then
            [[ -z $calculator_pid ]] ||
                { wrong="copies $calculator_pid and $pid both opened the calculator"; return 1; }
            calculator_pid=$pid
            calculator=${shown[0]}
        else
            [[ $(xdotool getwindowname "${shown[0]}") == "Tovel Ajans" ]] ||
                { wrong="a message box is not titled Tovel Ajans"; return 1; }
            boxes+=("$pid:${shown[0]}")
        fi
    done
    [[ -n $calculator_pid ]] || { wrong="no copy opened the calculator"; return 1; }
    [[ ${#boxes[@]} -eq 9 ]] || { wrong="${#boxes[@]} message boxes, not 9"; return 1; }
}
wait_for census || fail "$wrong"

for entry in "${boxes[@]}"; do
    pid=${entry%%:*}
    xdotool windowfocus --sync "${entry#*:}" key --clearmodifiers Return
    ends_well "$pid" "copy $pid, its message box closed,"
done

kill -0 "$calculator_pid" 2>/dev/null || fail "the copy with the window ended"
[[ $(windows_of "$calculator_pid") == "$calculator" ]] || fail "the calculator window went away"

close_with_x "$calculator" "$calculator_pid"
echo "one window and nine message boxes; all ten copies ended with status 0"
