#!/usr/bin/env bash
# The sheet reads back what it writes, whatever the user's locale: in each
# locale below, 1234567 is typed into net, and the sheet is then derived
# again from brut and from geneltoplam by typing a digit there and erasing
# it. Every box reads the same after each of the two, and brut's step
# leaves the five boxes beside net as net's typing wrote them. The locales
# are made here, in a folder of the script's own (LOCPATH).
#
#   locales.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb

export LOCPATH=$session/locales
mkdir "$LOCPATH"
for name in de_CH fr_FR ar_EG tr_TR en_US; do
    localedef -i "$name" -f UTF-8 "$LOCPATH/$name.UTF-8" 2>"$session/localedef.log" ||
        [[ -d $LOCPATH/$name.UTF-8 ]] || fail "localedef could not make $name.UTF-8"
done

# The boxes in the order the sheet is written down.
boxes=(net brut stopaj ajans toplam kdv geneltoplam)

sheet() {
    local box
    for box in "${boxes[@]}"; do
        printf '%s|' "$(box_text "$1" "$box")"
    done
}

# Types a digit at the end of box $2 and erases it again.
touch_box() {
    click_control "$1" "$2"
    xdotool key --delay 80 End type --delay 80 7
    xdotool key --delay 80 BackSpace
}

check() {
    local how=$1 pid window typed brut grand
    shift
    start_copy locale.log -u LC_ALL "$@"
    pid=$last_pid
    wait_for calculator_of "$pid" || fail "$how: no calculator window"
    window=$(window_of "$pid")
    click_control "$window" net
    xdotool windowfocus --sync "$window" type --delay 80 1234567
    typed=$(sheet "$window")
    [[ $typed == 1234567\|?* ]] || fail "$how: the sheet after typing reads $typed"
    [[ $typed != *'||'* ]] || fail "$how: a box is empty after typing: $typed"
    touch_box "$window" brut
    brut=$(sheet "$window")
    [[ ${brut#*|} == "${typed#*|}" ]] ||
        fail "$how: derived from brut the sheet reads $brut, after typing $typed"
    touch_box "$window" geneltoplam
    grand=$(sheet "$window")
    [[ $grand == "$brut" ]] ||
        fail "$how: derived from geneltoplam the sheet reads $grand, from brut $brut"
    echo "$how: $grand"
    kill "$pid"
    ended_within "$pid" || fail "$how: the program did not end"
}

check "de_CH" LANG=de_CH.UTF-8
check "fr_FR" LANG=fr_FR.UTF-8
check "ar_EG" LANG=ar_EG.UTF-8
check "tr_TR with en_US numbers" LANG=tr_TR.UTF-8 LC_NUMERIC=en_US.UTF-8
check "en_US with tr_TR numbers" LANG=en_US.UTF-8 LC_NUMERIC=tr_TR.UTF-8
