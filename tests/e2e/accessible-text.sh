#!/usr/bin/env bash
# The boxes' text as a client on the accessibility bus meets it, in the real
# program under a private Xvfb.
#
# On an English and on a Turkish desktop: an amount below 1, shown ".80" or
# ",80", is given as "0.80" or "0,80"; every object of the window has the
# locale tr_TR, the boxes' text the desktop's language; a box that holds no
# amount is an invalid entry.
#
# Then a client that means it harm: the Net box's text interfaces with offsets
# at INT_MIN, INT_MAX, -1, -2, the length and beyond, a text shorter than
# the length the client claims, and calls without their arguments
# (atspi.py hostile). Each call is answered within seconds and as it should
# be; the program is still there and still answers afterwards; Backspace
# after SetSelection(0, 2, INT_MIN) leaves it running; and under the
# sanitizer build nothing is reported (the sanitizers end the program, and
# the checks after the calls then fail).
#
#   dbus-run-session -- accessible-text.sh PROGRAM
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/x-session.sh"
start_xvfb 96
atspi=(/usr/bin/python3 "$here/atspi.py")

start_accessibility_bus

texts() {
    "${atspi[@]}" texts "$pid" | paste -sd '|'
}

alive() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -n 20 "$session/program.log")"
}

source "$here/../../scripts/lib/locales.sh"
ensure_locales --into "$session/locales" tr_TR.UTF-8 en_US.UTF-8

spoken_of() {
    "${atspi[@]}" spoken "$pid" | grep "^$1|"
}

# desktop, the locale's name, its decimal separator, the language the
# amounts are read in.
for desktop in "en_US en_US.UTF-8 . en" "tr_TR tr_TR.UTF-8 , tr"; do
    read -r name locale decimal language <<<"$desktop"
    start_copy "$name.log" LC_ALL="$locale" LANG="$locale" LANGUAGE=
    pid=$last_pid
    wait_for window_of "$pid" || fail "no window appeared on the $name desktop"
    window=$(window_of "$pid")
    wait_for "${atspi[@]}" texts "$pid" || fail "the $name copy did not reach the accessibility bus"
    xdotool windowfocus --sync "$window"
    # 5 into Brut: Ajans servisi is 0.80.
    xdotool key --clearmodifiers Tab 5
    expected="Ajans servisi|tr_TR|0${decimal}80|$language|"
    wait_for eval '[[ $(spoken_of "Ajans servisi") == "$expected" ]]' ||
        fail "on the $name desktop Ajans servisi is $(spoken_of "Ajans servisi"), not $expected"
    # No amount: 1.2.3, in either locale.
    xdotool key --clearmodifiers Escape shift+Tab 1 period 2 period 3
    wait_for eval '[[ $(spoken_of Net) == "Net|tr_TR|1.2.3|$language|invalid" ]]' ||
        fail "on the $name desktop 1.2.3 in Net is $(spoken_of Net)"
    others=$("${atspi[@]}" locales "$pid" | grep -v ': tr_TR$' || true)
    [[ -z $others ]] || fail "on the $name desktop objects not in Turkish: $others"
    echo "on the $name desktop: $(spoken_of "Ajans servisi"), $(spoken_of Net), every object tr_TR"
    kill "$pid"
    wait "$pid" || true
done

start_copy program.log
pid=$last_pid
wait_for window_of "$pid" || fail "no window appeared"
window=$(window_of "$pid")
wait_for "${atspi[@]}" texts "$pid" || fail "the program did not reach the accessibility bus"

timeout 120 "${atspi[@]}" hostile "$pid" >"$session/hostile.log" 2>&1 ||
    fail "the hostile calls: $(grep -a '^FAIL' "$session/hostile.log" | head -n 40)"
alive
echo "$(grep -c ' -> ' "$session/hostile.log") hostile calls answered as they should be"
# An insert whose claimed length is INT_MAX must not have been made that
# long: 4 GiB of address space, which a tight limit refuses.
if [[ -z ${TOVEL_SANITIZED:-} ]]; then
    peak=$(awk '/^VmPeak:/ { print $2 }' "/proc/$pid/status")
    ((peak < 2 * 1024 * 1024)) || fail "the calls took the program to $peak KiB of address space"
    echo "address space at its peak: $peak KiB"
fi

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
