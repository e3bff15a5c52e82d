#!/usr/bin/env bash
# What a blind user hears: the real program under the screen reader Orca,
# on a private Xvfb with a window manager, the accessibility bus and
# speech-dispatcher, whose only voice writes each utterance into a file
# with the time it was spoken (there is no sound device). Keys only, with
# xdotool, on a Turkish desktop:
#   - 1234,5 into Net, then eight Tabs: every amount heard in a box is the
#     box's whole text, heard once and after the box's caption, and the link
#     is reached after GEN.TOPLAM;
#   - a box's menu opened twice with the Menu key and walked with Down:
#     both walks say "Tabloyu kopyala"; Shift+F10 opens the menu as well,
#     and its first item is heard before any Down;
#   - 100 typed into Net: once the typing pauses, GEN.TOPLAM's 171,10 is
#     heard, once; Ctrl+Shift+C and Escape are told ("Tablo kopyalandı",
#     "Tablo temizlendi");
#   - 1. typed and a second's pause: nothing is said, as typing on can still
#     make it an amount;
#   - 12.5 typed: "Tutar okunamadı" is heard after the longer pause (2 s)
#     of a text on the way to an amount (12.500), without asking Orca where
#     the user is, the focus stays in the box, and no grey "Güncel değil" is
#     heard; once the text reads again (12.500), nothing more is said of it,
#     until it stops reading again (12.5005), which no typing mends and is
#     heard within 2 s.
# Orca's own words ("metin", "sekme") are its translation and not looked at.
#
# First Orca must be heard reading a known GTK dialog (zenity): a set-up in
# which it is not, skips with its reason, as does a machine without Orca,
# speech-dispatcher or zenity (exit status 77).
#
#   dbus-run-session -- screen-reader.sh PROGRAM
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/x-session.sh"
source "$here/../../scripts/lib/locales.sh"
atspi=(/usr/bin/python3 "$here/atspi.py")

orca_pid=
orca_debug=$session/orca-debug.txt

# Ends Orca, which keeps the end of its debug log in a buffer until it ends.
stop_orca() {
    [[ -n $orca_pid ]] || return 0
    kill -TERM "$orca_pid" 2>/dev/null || true
    wait_tries=50 ended_within "$orca_pid" || true
    orca_pid=
}

# What Orca sent to speak, from its own log.
show_orca_speech() {
    stop_orca
    [[ -s $orca_debug ]] || return 0
    echo "--- what Orca sent to speak"
    grep -a 'SPEECH OUTPUT\|bad content' "$orca_debug" | tail -n 200 || true
}

skip() {
    show_orca_speech
    echo "SKIPPED: $*"
    exit 77
}

generic_module=/usr/lib/speech-dispatcher-modules/sd_generic
for tool in orca speech-dispatcher zenity openbox xdotool pgrep; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[[ -x $generic_module ]] || skip "speech-dispatcher's generic module $generic_module is not installed"
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || fail "no session bus: run under dbus-run-session"
# Orca will not start beside another Orca of the same user, in any session.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    skip "another Orca of this user is running, and Orca starts only once per user"
fi

ensure_locales --into "$session/locales" tr_TR.UTF-8
start_xvfb 96
setxkbmap -layout tr
unset LANGUAGE LC_NUMERIC LC_MESSAGES
export LC_ALL=tr_TR.UTF-8 LANG=tr_TR.UTF-8
# Orca, speech-dispatcher and the bus launcher keep their settings here,
# not in the user's.
export HOME=$session/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$session/speechd"

# The voice: each utterance on a line of its own, after the time it was
# spoken in seconds.
spoken=$session/spoken.log
: >"$spoken"
cat >"$session/say" <<EOF
#!/bin/sh
printf '%s %s\n' "\$(date +%s.%N)" "\$(tr '\n' ' ')" >>"$spoken"
EOF
chmod +x "$session/say"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$session/speechd"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "tr"
AudioOutputMethod "alsa"
EOF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf" <<EOF
GenericExecuteSynth "printf %s \'\$DATA\' | $session/say"
GenericLanguage "tr" "tr" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "tr" "MALE1" "tr"
AddVoice "en" "MALE1" "en"
EOF
# The module opens a sound device even though it plays nothing: ALSA's null one.
cat >"$session/asound.conf" <<EOF
pcm.!default { type null }
ctl.!default { type hw card 0 }
EOF
export ALSA_CONFIG_PATH=$session/asound.conf

# As start_accessibility_bus does, but skipping: the bus launcher in this session's
# environment, and the accessibility bus on before anything starts.
dbus-update-activation-environment XDG_RUNTIME_DIR DISPLAY HOME XDG_CONFIG_HOME XDG_DATA_HOME \
    ALSA_CONFIG_PATH || skip "the session bus did not take the session's environment"
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
    skip "the accessibility bus did not start"

speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    --log-dir "$session/speechd" >"$session/speech-dispatcher.log" 2>&1 &
started_pids+=($!)
openbox --sm-disable --startup "touch $session/openbox-running" >"$session/openbox.log" 2>&1 &
started_pids+=($!)
wait_for test -e "$session/openbox-running" || skip "Openbox did not start"

orca --user-prefs "$session/orca" --debug-file="$orca_debug" >"$session/orca.log" 2>&1 &
orca_pid=$!
started_pids+=($orca_pid)

fail_heard() {
    show_orca_speech
    fail "$@"
}

lines() {
    wc -l <"$spoken"
}

# The utterances after line $1, without their times.
heard_since() {
    tail -n +"$(($1 + 1))" "$spoken" | cut -d' ' -f2-
}

heard_line_since() {
    heard_since "$1" | grep -q -- "$2"
}

# Waits until nothing new has been said for half a second (at most 8 s).
quiet() {
    local before _
    for _ in $(seq 16); do
        before=$(lines)
        sleep 0.5
        [[ $(lines) -eq $before ]] && return 0
    done
}

wait_for test -s "$spoken" || skip "Orca said nothing as it started: $(cat "$session/orca.log")"
quiet

# The set-up proves itself on a dialog whose words Orca is known to read.
mark=$(lines)
zenity --entry --text "Deneme 4711" >"$session/zenity.log" 2>&1 &
zenity_pid=$!
started_pids+=($zenity_pid)
wait_for heard_line_since "$mark" "Deneme 4711" ||
    skip "Orca did not read a GTK dialog, the set-up is broken: $(heard_since "$mark" | paste -sd '|')"
kill "$zenity_pid"
wait "$zenity_pid" 2>/dev/null || true
echo "Orca reads a GTK dialog: $(heard_since "$mark" | grep -m1 'Deneme 4711')"
quiet

mark=$(lines)
start_copy program.log
pid=$last_pid
wait_for window_of "$pid" || fail_heard "no window appeared"
window=$(window_of "$pid")
xdotool windowactivate --sync "$window"
wait_for heard_line_since "$mark" "^Net " || fail_heard "Orca did not say the focus is in Net"
quiet

texts() {
    "${atspi[@]}" texts "$pid"
}

# Whether a box reads $1.
some_box_reads() {
    local all
    all=$(texts) || return 1
    grep -qx -- "$1" <<<"$all"
}

all_empty() {
    local all
    all=$(texts) || return 1
    [[ -z ${all//$'\n'/} ]]
}

# 1234,5 into Net, then a Tab into each box in turn and back into Net.
mark=$(lines)
xdotool type --delay 150 '1234,5'
wait_for some_box_reads 1.543,13 ||
    fail_heard "typing 1234,5 into Net gave $(texts | paste -sd '|')"
# Once the typing pauses, the sheet's other end is told.
wait_for heard_line_since "$mark" "GEN.TOPLAM 2.112,24" ||
    fail_heard "after 1234,5 in Net Orca did not say GEN.TOPLAM 2.112,24: $(heard_since "$mark" | paste -sd '|')"
quiet
mapfile -t amounts < <(texts)
declare -A amount_of
boxes=(Net Brut Stopaj "Ajans servisi" "Ara toplam" Kdv GEN.TOPLAM)
for i in "${!boxes[@]}"; do
    amount_of[${boxes[i]}]=${amounts[i]}
done
for box in Brut Stopaj "Ajans servisi" "Ara toplam" Kdv GEN.TOPLAM Net; do
    if [[ $box == Net ]]; then
        # The link comes after the last box.
        mark=$(lines)
        xdotool key Tab
        wait_for heard_line_since "$mark" "tovelajans" ||
            fail_heard "the Tab after GEN.TOPLAM did not reach the link: $(heard_since "$mark" | paste -sd '|')"
        quiet
        echo "link: $(heard_since "$mark" | paste -sd '|')"
    fi
    mark=$(lines)
    xdotool key Tab
    wait_for heard_line_since "$mark" "^$box " || fail_heard "after a Tab Orca did not name $box"
    quiet
    heard=$(heard_since "$mark")
    spoken_amounts=$(grep -o '[0-9][0-9.,]*[0-9]' <<<"$heard" || true)
    [[ -n $spoken_amounts ]] || fail_heard "Orca said no amount in $box: $(paste -sd '|' <<<"$heard")"
    while read -r amount; do
        [[ $amount == "${amount_of[$box]}" ]] ||
            fail_heard "Orca said $amount in $box, which holds ${amount_of[$box]}: $(paste -sd '|' <<<"$heard")"
    done <<<"$spoken_amounts"
    # Once, after the caption: the box selects its text once the focus is told.
    [[ $(wc -l <<<"$spoken_amounts") -eq 1 ]] ||
        fail_heard "Orca said the amount of $box more than once: $(paste -sd '|' <<<"$heard")"
    heard_after_caption=$(sed -n "/^$box /,\$p" <<<"$heard")
    grep -q -- "${amount_of[$box]}" <<<"$heard_after_caption" ||
        fail_heard "Orca said the amount of $box before its caption: $(paste -sd '|' <<<"$heard")"
    echo "$box: $(paste -sd '|' <<<"$heard")"
done
echo "every amount heard is its box's whole text"

# Walks the open menu downwards past its end: a menu that did not open
# says none of its items.
walk_menu() {
    local _
    sleep 1
    for _ in $(seq 12); do
        xdotool key Down
        sleep 0.3
    done
    quiet
    xdotool key Escape
    quiet
}

for walk in first second; do
    mark=$(lines)
    xdotool key Menu
    walk_menu
    heard_line_since "$mark" "^Tabloyu kopyala" ||
        fail_heard "the $walk walk of Net's menu did not say Tabloyu kopyala: $(heard_since "$mark" | paste -sd '|')"
    echo "the $walk walk of the menu: $(heard_since "$mark" | paste -sd '|')"
done
xdotool key Tab
quiet
mark=$(lines)
xdotool key shift+F10
# The menu starts at its first item that can be chosen, heard at once.
menu_items='^(Geri al|Yinele|Kes|Kopyala|Yapıştır|Sil|Tümünü Seç|Tabloyu kopyala)'
sleep 1.5
heard_since "$mark" | grep -Eq "$menu_items" ||
    fail_heard "Shift+F10 in Brut said no item before Down: $(heard_since "$mark" | paste -sd '|')"
echo "Shift+F10 is heard at once: $(heard_since "$mark" | paste -sd '|')"
walk_menu
heard_line_since "$mark" "^Tabloyu kopyala" ||
    fail_heard "Shift+F10 in Brut opened no menu that said Tabloyu kopyala: $(heard_since "$mark" | paste -sd '|')"
echo "Shift+F10 opens Brut's menu: $(heard_since "$mark" | paste -sd '|')"
xdotool key shift+Tab
quiet

# The utterances, with their times, on standard input that say "Tutar
# okunamadı" from $2 to $3 s after the time $1.
unreadable_heard_between() {
    LC_ALL=C awk -v typed="$1" -v from="$2" -v to="$3" \
        '$1 >= typed + from && $1 <= typed + to && /Tutar okunamadı/'
}

unreadable_heard_within_2s() {
    unreadable_heard_between "$1" 0 2
}

empty_the_sheet() {
    xdotool key Escape
    wait_for all_empty ||
        fail_heard "Escape left $(texts | paste -sd '|')"
    quiet
}

# What became of the sheet, heard once the typing pauses.
empty_the_sheet
mark=$(lines)
xdotool type --delay 150 100
wait_for some_box_reads 171,10 || fail_heard "100 in Net gave $(texts | paste -sd '|')"
sleep 3
quiet
totals=$(heard_since "$mark" | grep -c '171,10' || true)
[[ $totals -eq 1 ]] ||
    fail_heard "after 100 in Net GEN.TOPLAM's 171,10 was heard $totals times: $(heard_since "$mark" | paste -sd '|')"
echo "after 100 in Net: $(heard_since "$mark" | paste -sd '|')"
# Copying and emptying the sheet change nothing the user is in, and are told.
mark=$(lines)
xdotool key ctrl+shift+c
wait_for heard_line_since "$mark" "Tablo kopyalandı" ||
    fail_heard "Ctrl+Shift+C was not told: $(heard_since "$mark" | paste -sd '|')"
quiet
mark=$(lines)
xdotool key Escape
wait_for heard_line_since "$mark" "Tablo temizlendi" ||
    fail_heard "Escape was not told: $(heard_since "$mark" | paste -sd '|')"
echo "copying and emptying: $(heard_since "$mark" | paste -sd '|')"

# A text on the way to an amount is left to stand.
empty_the_sheet
mark=$(lines)
xdotool type --delay 150 '1.'
sleep 1.2
! heard_line_since "$mark" "Tutar okunamadı" ||
    fail_heard "1. was told as Tutar okunamadı within a second: $(heard_since "$mark" | paste -sd '|')"
echo "a second after 1.: $(heard_since "$mark" | paste -sd '|')"

# An amount that does not read, heard as it happens: 12.5 may still become
# 12.500, so it is told after the longer pause.
empty_the_sheet
mark=$(lines)
# The time is taken before the last key goes, which can only shorten the pause.
xdotool type --delay 150 '12.'
typed=$(date +%s.%N)
xdotool type 5
sleep 3.5
heard=$(tail -n +"$((mark + 1))" "$spoken")
on_time=$(unreadable_heard_between "$typed" 1.5 3.5 <<<"$heard")
[[ -n $on_time ]] ||
    fail_heard "from 1.5 to 3.5 s after typing 12.5 Orca did not say Tutar okunamadı: $(paste -sd '|' <<<"$heard")"
[[ $(grep -c 'Tutar okunamadı' <<<"$heard") -eq 1 ]] ||
    fail_heard "12.5 was told more than once: $(paste -sd '|' <<<"$heard")"
! grep -q "Güncel değil" <<<"$heard" ||
    fail_heard "typing 12.5 was told with Güncel değil: $(paste -sd '|' <<<"$heard")"
[[ $("${atspi[@]}" focused "$pid") == Net ]] ||
    fail_heard "after 12.5 the focus is in $("${atspi[@]}" focused "$pid")"
[[ $(windows_of "$pid" | wc -l) -eq 1 ]] || fail_heard "12.5 opened a window"
echo "12.5 is heard as $(cut -d' ' -f2- <<<"$on_time") $(LC_ALL=C awk '{ printf "%.2f", $1 - typed }' typed="$typed" <<<"$on_time") s after the last key"

mark=$(lines)
xdotool type --delay 150 '00'
wait_for some_box_reads 15.625,00 ||
    fail_heard "12.500 did not read: $(texts | paste -sd '|')"
sleep 2
! heard_line_since "$mark" "Tutar okunamadı" ||
    fail_heard "Orca said Tutar okunamadı of 12.500: $(heard_since "$mark" | paste -sd '|')"
echo "once the amount reads again nothing more is said: $(heard_since "$mark" | paste -sd '|')"

# And a text that stops reading once more is heard once more.
mark=$(lines)
typed=$(date +%s.%N)
xdotool type 5
sleep 2.5
heard=$(tail -n +"$((mark + 1))" "$spoken")
unreadable_heard_within_2s "$typed" <<<"$heard" | grep -q . ||
    fail_heard "12.5005 was not heard as Tutar okunamadı: $(paste -sd '|' <<<"$heard")"
echo "12.5005 is heard again: $(cut -d' ' -f2- <<<"$heard" | paste -sd '|')"

stop_orca
