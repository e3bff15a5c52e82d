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
    cd "$folder"
    open_link "$kind.log"
    cd "$session"
    [[ $opened == http://tovelajans.example ]] || fail "$kind: the opener was handed $opened"
    sleep 0.5
    [[ ! -e $session/planted-ran ]] || fail "$kind: the click started the planted program"
    kill "$last_pid"
    ended_within "$last_pid" || fail "$kind: the program did not end"
done
echo "the link handed its address to the opener and started nothing planted"
