#!/usr/bin/env bash
# The sheet reads back what it writes, whatever the user's locale: in each
# locale below, 1234567 is typed into net, and the sheet is then derived
# again from brut and from geneltoplam by typing a digit there and erasing
# it. Every box reads the same after each of the two, and brut's step
# leaves the five boxes beside net as net's typing wrote them. The locales
# are made here, in a folder of the script's own (LOCPATH).
#
#   locales.sh PROGRAM
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/session.sh"
program=$1
start_xvfb

export LOCPATH=$session/locales
mkdir "$LOCPATH"
for name in de_CH fr_FR ar_EG tr_TR en_US; do
    localedef -i "$name" -f UTF-8 "$LOCPATH/$name.UTF-8" 2>"$session/localedef.log" ||
        [[ -d $LOCPATH/$name.UTF-8 ]] || fail "localedef could not make $name.UTF-8"
done

calculator_of() {
    local window
    window=$(windows_of "$1")
    [[ -n $window ]] && is_calculator "$window"
}

primary() {
    xclip -o -selection primary 2>/dev/null
}

primary_is_not() {
    [[ $(primary) != "$1" ]]
}

# The text of the box at $2, $3 twips of window $1: a triple click selects
# all of it, which X11 makes the primary selection. A click moves no amount
# and releases no key. An empty box selects nothing, so the selection is
# first set to a mark that no box shows.
read_box() {
    printf '@none@' | xclip -i -selection primary
    move_to "$1" "$2" "$3"
    xdotool click --repeat 3 --delay 60 1
    if wait_tries=20 wait_for primary_is_not '@none@'; then
        primary
    fi
}

# The boxes' places, 2415 twips wide from 1320: net, brut, stopaj, ajans,
# toplam, kdv, geneltoplam (their tops plus half their heights).
rows=(1342 2062 1702 2422 2782 3142 3540)

sheet() {
    local row
    for row in "${rows[@]}"; do
        printf '%s|' "$(read_box "$1" 2527 "$row")"
    done
}

# Types a digit at the end of the box at row $2 and erases it again.
touch_box() {
    click_twips "$1" 2527 "$2"
    xdotool key --delay 80 End type --delay 80 7
    xdotool key --delay 80 BackSpace
}

check() {
    local how=$1 pid window typed brut grand
    shift
    env -u LC_ALL "$@" "$program" >"$session/locale.log" 2>&1 &
    pid=$!
    started_pids+=("$pid")
    wait_for calculator_of "$pid" || fail "$how: no calculator window"
    window=$(windows_of "$pid")
    click_twips "$window" 2527 1342
    xdotool windowfocus --sync "$window" type --delay 80 1234567
    typed=$(sheet "$window")
    [[ $typed == 1234567\|?* ]] || fail "$how: the sheet after typing reads $typed"
    [[ $typed != *'||'* ]] || fail "$how: a box is empty after typing: $typed"
    touch_box "$window" "${rows[1]}"
    brut=$(sheet "$window")
    [[ ${brut#*|} == "${typed#*|}" ]] ||
        fail "$how: derived from brut the sheet reads $brut, after typing $typed"
    touch_box "$window" "${rows[6]}"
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
