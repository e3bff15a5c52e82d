#!/usr/bin/env bash
# Pasting into the boxes again and again never makes the program grow: a
# thousand pastes of 32767 digits, each with Shift+Insert over the text that
# Tab selects in the next box, leave its resident memory within a few
# megabytes of where it stood after the first round. A box holds one
# character more than the longest amount, so each paste is cut short, and
# shows in red.
#
#   paste-memory.sh PROGRAM
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-session.sh"
start_xvfb

pastes=1000
batch=50
# What the program may gain over the thousand pastes (kB): the boxes'
# undo histories up to their bound, and what the allocator keeps.
allowed=4096

start_copy program.log
pid=$last_pid
wait_for calculator_of "$pid" || fail "no calculator window"
window=$(window_of "$pid")

# xclip stays in the background to serve the clipboard, until the X server goes.
head -c 32767 /dev/zero | tr '\0' 7 | xclip -i -selection clipboard >/dev/null 2>&1

resident() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
}

# Each paste and Tab is a key for the program; xdotool does not wait for
# it. Reading a box afterwards does, as the program answers the click only
# once it has handled every key before it.
paste_and_tab() {
    local keys=() _
    for _ in $(seq "$1"); do
        keys+=(shift+Insert Tab)
    done
    xdotool key --clearmodifiers --delay 0 "${keys[@]}"
    seen=$(box_text "$window" net) || fail "net could not be read"
}

click_control "$window" net
xdotool windowfocus --sync "$window"
# Two rounds through the seven boxes: every box has been pasted into and
# drawn with a long text once.
paste_and_tab 14
start=$(resident)
echo "VmRSS after the first 14 pastes: $start kB"

done_pastes=0
while ((done_pastes < pastes)); do
    paste_and_tab "$batch"
    done_pastes=$((done_pastes + batch))
    kill -0 "$pid" 2>/dev/null || fail "the program ended after $done_pastes pastes"
    now=$(resident)
    if ((now - start > allowed)); then
        fail "VmRSS grew from $start kB to $now kB over $done_pastes pastes"
    fi
done
echo "VmRSS after $pastes more pastes: $now kB (from $start kB)"
[[ ${#seen} -eq 416 ]] || fail "net holds ${#seen} characters after a paste, not 416"

# Under a tight address space a paste too large to be held is refused, and
# the program goes on: a later paste still derives the sheet.
kill "$pid"
wait "$pid" 2>/dev/null || true
start_copy tight.log prlimit --as=$((140 << 20)) --
pid=$last_pid
wait_for calculator_of "$pid" || fail "no calculator window under a 140 MiB address space"
window=$(window_of "$pid")
click_control "$window" net
xdotool windowfocus --sync "$window"
head -c 10000000 /dev/zero | tr '\0' 7 | xclip -i -selection clipboard >/dev/null 2>&1
xdotool key --clearmodifiers shift+Insert
seen=$(box_text "$window" net) || true
kill -0 "$pid" 2>/dev/null || fail "a paste of 10 MB under a 140 MiB address space ended the program"
printf 5 | xclip -i -selection clipboard >/dev/null 2>&1
click_control "$window" net
xdotool key --clearmodifiers ctrl+a shift+Insert
box_reads "$window" brut 6.25 ||
    fail "after the paste of 10 MB, a paste of 5 gave brut '$seen', not 6.25"
echo "under a 140 MiB address space a paste of 10 MB was refused, and the next one derived"
