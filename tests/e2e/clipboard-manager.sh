#!/usr/bin/env bash
# On X11 the program serves what it copied for as long as it runs. What the
# README says happens after Ctrl+Q, tried on the real program: with no
# clipboard manager nothing of the copied sheet is left; with parcellite
# running, the sheet's text lines are, exactly, and its HTML table is not
# (parcellite keeps text only). Skipped, saying why, where parcellite is
# not installed.
#
#   clipboard-manager.sh PROGRAM
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/x-session.sh"

start_xvfb 96
unset LANGUAGE LC_NUMERIC
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8

sheet=$'Net\t100\nStopaj\t25.00\nBrut\t125.00\nAjans servisi\t20.00\nAra  toplam\t145.00\nKdv\t26.10\nGEN.TOPLAM\t171.10\n'

# The clipboard's text as X11 programs ask for it. (Served by parcellite,
# text/plain has CRLF line ends, as GTK writes that type.)
clipboard_text() {
    xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null
}
clipboard_targets() {
    xclip -o -selection clipboard -t TARGETS 2>/dev/null
}
clipboard_holds_sheet() {
    # $(...) drops the last line break; the sheet's text ends with one.
    [[ "$(clipboard_text)"$'\n' == "$sheet" ]]
}
clipboard_has_no_owner() {
    ! clipboard_targets >/dev/null
}
# Whether the clipboard offers the HTML table; without a pipe, which
# pipefail would fail when grep stops reading early.
clipboard_has_html() {
    local targets
    targets=$(clipboard_targets) || return 1
    grep -qx text/html <<<"$targets"
}

# Starts the program, copies the sheet of 100 with Ctrl+Shift+C, runs
# "$@" (a wait for a manager to take the copy), and ends it with Ctrl+Q.
copy_then_quit() {
    local log=$1 window pid
    shift
    start_copy "$log"
    pid=$last_pid
    wait_for window_of "$pid" || fail "no window"
    window=$(window_of "$pid")
    click_control "$window" net
    xdotool type --delay 40 100
    xdotool key --delay 40 ctrl+shift+c
    wait_for clipboard_holds_sheet || fail "the clipboard holds '$(clipboard_text)', not the sheet"
    clipboard_has_html || fail "the copied sheet has no text/html"
    "$@" || fail "the clipboard manager did not take the copy"
    xdotool key ctrl+q
    ended_within "$pid" || fail "Ctrl+Q did not end the program"
    wait "$pid" || fail "the program ended with status $?"
}

copy_then_quit alone.log true
# The X server takes the selection from a client that has gone at once.
clipboard_has_no_owner || fail "with no clipboard manager the clipboard still holds '$(clipboard_text)'"
echo "ok: with no clipboard manager nothing is left after Ctrl+Q"

if ! command -v parcellite >/dev/null; then
    echo "parcellite is not installed: the copied sheet with a clipboard manager is not tried"
    exit 77
fi
# A home of its own: parcellite keeps its settings and history there.
mkdir -p "$session/home"
HOME=$session/home XDG_CONFIG_HOME=$session/home/.config XDG_DATA_HOME=$session/home/.local/share \
    parcellite -n >"$session/parcellite.log" 2>&1 &
started_pids+=("$!")
history=$session/home/.local/share/parcellite/history
# parcellite writes every item it takes into its history at once.
manager_has_sheet() {
    grep -aq 'GEN.TOPLAM' "$history"
}
copy_then_quit managed.log wait_for manager_has_sheet
wait_for clipboard_holds_sheet || fail "after Ctrl+Q the clipboard holds '$(clipboard_text)', not the sheet's text"
! clipboard_has_html || fail "after Ctrl+Q the clipboard still has text/html"
echo "ok: with parcellite the sheet's text lines, and not its table, are left after Ctrl+Q"
