#!/usr/bin/env bash
# Pasting into the boxes again and again never makes the program grow: a
# thousand pastes of 32767 digits, each with Shift+Insert over the text that
# Tab selects in the next box, leave its resident memory within a few
# megabytes of where it stood after the first round. A box holds one
# character more than the longest amount, so each paste is cut short, and
# shows in red. A paste too large for the address space ends the program
# cleanly.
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

# Under a tight address space a paste too large to be held cannot be taken,
# and the toolkit is not sound after it (the X clipboard's reader is left
# half way through the transfer): the program ends at once with status 1
# and one line that says why, no abort and no core dump, and the next start
# opens its window, the lock given back.
kill "$pid"
wait "$pid" 2>/dev/null || true
tight=$session/tight
mkdir "$tight"
(cd "$tight" && ulimit -c unlimited && exec prlimit --as=$((140 << 20)) -- "$program") \
    >"$session/tight.out" 2>"$session/tight.log" &
pid=$!
started_pids+=("$pid")
wait_for calculator_of "$pid" || fail "no calculator window under a 140 MiB address space"
window=$(window_of "$pid")
click_control "$window" net
xdotool windowfocus --sync "$window"
# 30 MB, as a spreadsheet's column of amounts is copied.
awk 'BEGIN { for (i = 0; i < 3750000; i++) print "1234.56" }' | xclip -i -selection clipboard >/dev/null 2>&1
xdotool key --clearmodifiers shift+Insert
wait_tries=600 ended_within "$pid" || fail "the program still runs 60 s after a paste of 30 MB"
status=0
wait "$pid" || status=$?
[[ $status -eq 1 ]] || fail "after a paste of 30 MB the program ended with status $status, not 1"
said=$(<"$session/tight.log")
[[ $said == "$(basename "$program"): out of memory (an event could not be handled)" ]] ||
    fail "after a paste of 30 MB the program said: $(head -c 2000 "$session/tight.log")"
[[ -z $(find "$tight" -name 'core*') ]] || fail "the paste of 30 MB left a core dump"
start_copy next.log
wait_for calculator_of "$last_pid" || fail "after the paste of 30 MB, the next start opened no window"
echo "under a 140 MiB address space a paste of 30 MB ended the program with its line, and the next start opened the window"
