#!/usr/bin/env bash
# The program started from a folder that holds a file named as the link's
# address reads it (http:/tovelajans.example): a click on the link hands the
# address itself to the desktop's opener and starts nothing, whether the
# planted file is a program that leaves a mark or a plain document.
#
#   planted-address.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb

stand_in_opener

for kind in program document; do
    folder=$session/$kind
    mkdir -p "$folder/http:"
    if [[ $kind == program ]]; then
        printf '#!/bin/sh\n: > "%s/planted-ran"\n' "$session" >"$folder/http:/tovelajans.example"
        chmod +x "$folder/http:/tovelajans.example"
    else
        echo "planted" >"$folder/http:/tovelajans.example"
    fi
    rm -f "$session/opened"
    cd "$folder"
    PATH=$session/handler:/usr/bin:/bin start_copy "$kind.log"
    cd "$session"
    pid=$last_pid
    wait_for calculator_of "$pid" || fail "$kind: no calculator window"
    window=$(window_of "$pid")
    click_control "$window" Label10
    wait_for test -s "$session/opened" || fail "$kind: the click on the link reached no opener"
    [[ $(cat "$session/opened") == http://tovelajans.example ]] ||
        fail "$kind: the opener was handed $(cat "$session/opened")"
    sleep 0.5
    [[ ! -e $session/planted-ran ]] || fail "$kind: the click started the planted program"
    kill "$pid"
    ended_within "$pid" || fail "$kind: the program did not end"
done
echo "the link handed its address to the opener and started nothing planted"
