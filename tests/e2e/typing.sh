#!/usr/bin/env bash
# Typing into the real program as a user on a Turkish or an English desktop
# does: keys go through the X server's key map with xdotool, so the comma,
# the keypad's decimal key and Delete arrive as X11 sends them. Each row of
# the table starts from a sheet the eraser has emptied, plays its actions
# and compares the seven box texts, which it reads back as the primary
# selection after a triple click (a click changes no text, so it derives
# nothing).
#
#   typing.sh PROGRAM tr|en
#
# Actions, one word each:
#   click:BOX          a click into the box
#   type:TEXT          the characters of TEXT, typed
#   key:K1,K2          the keys (xdotool names, + for chords), one after another
#   primary:TEXT       TEXT becomes the primary selection
#   middle:BOX         a middle-button click into the box: X11's paste
#   clipboard:TEXT     TEXT goes to the clipboard
#   menu:BOX           the box's context menu, opened with the right button
#   keydown:K keyup:K  a key pressed, or released
#   reads:BOX:TEXT     the box reads TEXT at that point
#   eraser             a click on the eraser
#   mark:BOX:on|off    whether the box shows its text in dark red
#   clipboardis:TEXT   the clipboard holds TEXT
#   grey:BOX:on|off    whether the box shows its text in the grey of an
#                      amount that is out of date
#   dblclick:BOX       a double click into the box
#   primaryis:TEXT     the primary selection holds TEXT
#   bgmenu             the window's own context menu, opened with the right
#                      button on the bare background beside the net box
#   copied:SHEET       the clipboard holds the sheet named SHEET in $sheets,
#                      as text/plain and as a text/html table
#   copy:TEXT          TEXT, with printf's escapes (\n, \x20 for a blank,
#                      \u00a0), becomes the clipboard and the primary selection,
#                      as copying in another program makes it
#   layout:NAME        the keyboard layout NAME for the rest of the row
#   keypad:KEYS        KEYS (digits and the decimal key, written . or ,) on
#                      the keypad, Num Lock on: the physical keys, whatever
#                      the layout makes of them
program=$1 desktop=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../support/x-session.sh"
source "$here/../../scripts/lib/locales.sh"

case $desktop in
tr) locale_name=tr_TR.UTF-8 layout=tr ;;
en) locale_name=en_US.UTF-8 layout=us ;;
*) echo "usage: typing.sh PROGRAM tr|en" >&2; exit 2 ;;
esac
ensure_locales --into "$session/locales" "$locale_name"
start_xvfb 96
# The layout is the X server's, as the desktop's keyboard setting makes it.
setxkbmap -layout "$layout"
unset LANGUAGE LC_NUMERIC LC_MESSAGES
export LC_ALL=$locale_name LANG=$locale_name

failures=0
fail_row() {
    echo "FAIL: $row_name: $*"
    failures=$((failures + 1))
}

start_copy program.log
program_pid=$last_pid
wait_for window_of "$program_pid" || fail "no window"
window=$(window_of "$program_pid")
xdotool windowmove --sync "$window" 0 0
boxes=(net brut stopaj ajans toplam kdv geneltoplam)

# The pixel rectangle of control $1 as WxH+X+Y.
rectangle() {
    local left top width height
    read -r left top width height <<<"$(control_place "$1")"
    echo "${width}x${height}+${left}+${top}"
}

# The count of pixels of box $1 in the window's dark red, #C00000, or
# near it where the text is drawn solid.
red_pixels() {
    import -window "$window" -crop "$(rectangle "$1")" +repage -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' 'NR > 1 && $3 >= 160 && $4 <= 48 && $5 <= 48 { n++ } END { print n + 0 }'
}

# The counts of pixels of box $1, inside its frame, drawn dark (the text's
# black) and faint (the grey of an out-of-date text, #BEBEBE, or near it):
# "DARK FAINT". Black text leaves faint pixels at its edges too, but grey
# text has no dark ones.
text_pixels() {
    local left top width height
    read -r left top width height <<<"$(control_place "$1")"
    import -window "$window" -crop "$((width - 6))x$((height - 6))+$((left + 3))+$((top + 3))" \
        +repage -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' 'NR > 1 {
            high = $3 > $4 ? $3 : $4; high = high > $5 ? high : $5
            if (high < 100) dark++
            else if ($3 >= 150 && $3 <= 235 && $3 == $4 && $4 == $5) faint++
        } END { print dark + 0, faint + 0 }'
}

# The clipboard's text/plain, and the cells of its text/html table joined
# as "caption<TAB>amount" lines, each cell's text as it renders: the markup
# around it dropped, a run of blanks shown as one and a no-break space as
# a blank.
clipboard_plain() {
    xclip -o -selection clipboard -t text/plain 2>/dev/null
}
clipboard_table() {
    xclip -o -selection clipboard -t text/html 2>/dev/null | tr -d '\n' | sed 's|</td>|\n|g' |
        sed -n 's/.*<td[^>]*>//p' | sed 's/<[^>]*>//g; s/  */ /g; s/&#160;/ /g' | paste - -
}
clipboard_holds() {
    [[ $(clipboard_plain) == "$1" && $(clipboard_table) == "$1" ]]
}

act() {
    local action=$1 argument box state keys
    case $action in
    click:*) click_control "$window" "${action#click:}" ;;
    type:*) xdotool type --delay 40 "${action#type:}" ;;
    key:*)
        IFS=, read -ra keys <<<"${action#key:}"
        xdotool key --delay 40 "${keys[@]}"
        ;;
    primary:*) printf '%s' "${action#primary:}" | xclip -i -selection primary >/dev/null 2>&1 ;;
    middle:*) click_control "$window" "${action#middle:}" 2 ;;
    clipboard:*) printf '%s' "${action#clipboard:}" | xclip -i -selection clipboard >/dev/null 2>&1 ;;
    menu:*)
        click_control "$window" "${action#menu:}" 3
        wait_for eval '[[ $(windows_of "$program_pid" | wc -l) -gt 1 ]]' ||
            fail_row "no context menu"
        ;;
    keydown:*) xdotool keydown "${action#keydown:}" ;;
    keyup:*) xdotool keyup "${action#keyup:}" ;;
    reads:*)
        argument=${action#reads:}
        box=${argument%%:*}
        box_reads "$window" "$box" "${argument#*:}" || fail_row "$box reads '$seen' then, not '${argument#*:}'"
        ;;
    eraser) click_control "$window" Image6 ;;
    mark:*)
        argument=${action#mark:}
        box=${argument%%:*} state=${argument#*:}
        sleep 0.2
        local red
        red=$(red_pixels "$box")
        if [[ $state == on ]]; then
            ((red >= 5)) || fail_row "$box is not marked ($red dark red pixels)"
        else
            ((red == 0)) || fail_row "$box is still marked ($red dark red pixels)"
        fi
        ;;
    clipboardis:*)
        argument=${action#clipboardis:}
        [[ $(xclip -o -selection clipboard 2>/dev/null) == "$argument" ]] ||
            fail_row "the clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)', not '$argument'"
        ;;
    grey:*)
        argument=${action#grey:}
        box=${argument%%:*} state=${argument#*:}
        sleep 0.2
        local dark faint
        read -r dark faint <<<"$(text_pixels "$box")"
        if [[ $state == on ]]; then
            ((dark == 0 && faint >= 5)) ||
                fail_row "$box is not grey ($dark dark, $faint faint pixels)"
        else
            ((dark >= 5)) || fail_row "$box is still grey ($dark dark, $faint faint pixels)"
        fi
        ;;
    dblclick:*)
        printf '%s' "$no_selection" | xclip -i -selection primary >/dev/null 2>&1
        click_control "$window" "${action#dblclick:}" --repeat 2 --delay 60 1
        ;;
    primaryis:*)
        argument=${action#primaryis:}
        wait_tries=20 wait_for primary_is_not "$no_selection"
        [[ $(primary) == "$argument" ]] ||
            fail_row "the primary selection holds '$(primary)', not '$argument'"
        ;;
    bgmenu)
        local left top width height
        read -r left top width height <<<"$(control_place net)"
        xdotool mousemove $((xvfb_width - 1)) $((xvfb_height - 1)) \
            mousemove --sync --window "$window" $((left - 4)) $((top + height / 2)) click 3
        wait_for eval '[[ $(windows_of "$program_pid" | wc -l) -gt 1 ]]' ||
            fail_row "no context menu"
        ;;
    copied:*)
        argument=${sheets[${action#copied:}]}
        wait_tries=20 wait_for clipboard_holds "$argument" ||
            fail_row "the clipboard holds '$(clipboard_plain)' and the table '$(clipboard_table)'"
        ;;
    copy:*)
        printf -v argument '%b' "${action#copy:}"
        printf '%s' "$argument" | xclip -i -selection clipboard >/dev/null 2>&1
        printf '%s' "$argument" | xclip -i -selection primary >/dev/null 2>&1
        ;;
    layout:*) setxkbmap -layout "${action#layout:}" ;;
    keypad:*)
        # The evdev key codes of the keypad's 0 to 9 and its decimal key.
        local -A keypad_codes=([0]=90 [1]=87 [2]=88 [3]=89 [4]=83 [5]=84 [6]=85 [7]=79 [8]=80
            [9]=81 [.]=91 [,]=91)
        local i
        argument=${action#keypad:} keys=()
        for ((i = 0; i < ${#argument}; i++)); do
            keys+=("${keypad_codes[${argument:i:1}]}")
        done
        # xdotool leaves Num Lock on after a keypad key it typed by name.
        numlockx on
        xdotool key --delay 40 "${keys[@]}"
        numlockx off
        ;;
    *) echo "unknown action $action" >&2; exit 2 ;;
    esac
}

# TEXT written COUNT times: repeated TEXT COUNT.
repeated() {
    local i result=
    for ((i = 0; i < $2; i++)); do
        result+=$1
    done
    printf '%s' "$result"
}

# row NAME "ACTION ..." "NET|BRUT|STOPAJ|AJANS|TOPLAM|KDV|GENELTOPLAM"
row() {
    row_name=$1
    local actions expected i text failed_before=$failures
    read -ra actions <<<"$2"
    IFS='|' read -ra expected <<<"$3|"
    act eraser
    for action in "${actions[@]}"; do
        act "$action"
    done
    sleep 0.2
    for i in "${!boxes[@]}"; do
        # A box's text may hold what only a paste puts there: \n for a line break.
        printf -v text '%b' "${expected[i]:-}"
        box_reads "$window" "${boxes[i]}" "$text" ||
            fail_row "${boxes[i]} reads '$seen', not '$text'"
    done
    # Back to the desktop's layout for the next row.
    setxkbmap -layout "$layout"
    ((failures > failed_before)) || echo "ok: $row_name"
}

if [[ $desktop == tr ]]; then
    row "fractions with the decimal comma" "click:net type:7,25" \
        "7,25|9,06|1,81|1,45|10,51|1,89|12,40"
    row "the keypad's decimal key types the comma" "click:net type:12 key:KP_Separator type:5" \
        "12,5|15,63|3,13|2,50|18,13|3,26|21,39"
    row "thousands with the full stop" "click:net type:1.250" \
        "1.250|1.562,50|312,50|250,00|1.812,50|326,25|2.138,75"
    row "delete deletes after the cursor" "click:net type:1250 key:Home,Delete" \
        "250|312,50|62,50|50,00|362,50|65,25|427,75"
    row "shift+delete cuts the selection" \
        "click:brut type:125 key:Home,shift+End,shift+Delete clipboardis:125" \
        "100,00||25,00|20,00|145,00|26,10|171,10"
    row "ctrl+backspace and ctrl+delete delete no word" \
        "click:net type:100 key:ctrl+BackSpace,Home,ctrl+Delete" \
        "100|125,00|25,00|20,00|145,00|26,10|171,10"
    row "moving with tab and shift+tab changes no amount" \
        "click:net type:12,5 key:Tab,Tab,Tab,shift+Tab,Tab,Tab,Tab,Tab,Tab,Tab,shift+Tab,shift+Tab" \
        "12,5|15,63|3,13|2,50|18,13|3,26|21,39"
    row "a middle-button paste derives at once" "primary:100 middle:brut" \
        "80,00|100|20,00|16,00|116,00|20,88|136,88"
    row "a paste from the context menu derives at once" \
        "clipboard:1.000 menu:net keydown:p reads:brut:1.250,00 keyup:p" \
        "1.000|1.250,00|250,00|200,00|1.450,00|261,00|1.711,00"
    row "an unreadable text is marked until it reads" \
        "click:net type:7.25 mark:net:on mark:brut:off key:BackSpace,BackSpace,BackSpace type:,25 mark:net:off" \
        "7,25|9,06|1,81|1,45|10,51|1,89|12,40"
    row "the mark goes when the box is emptied" \
        "click:kdv type:1.2.3 mark:kdv:on key:Home,shift+End,BackSpace mark:kdv:off" \
        "3,83|4,79|,96|,77|5,56||6,56"
    row "the eraser empties the sheet and derives nothing" "click:net type:100 eraser" \
        "||||||"

    # The keypad's decimal key with the layout of another country, and
    # amounts pasted as other programs copy them.
    row "the keypad's decimal key types the comma with the us layout" \
        "layout:us click:net keypad:12.456" \
        "12,456|15,57|3,11|2,49|18,06|3,25|21,31"
    row "a spreadsheet cell pasted from the menu" "copy:1.234,56\n menu:net key:p mark:net:off" \
        "1.234,56|1.543,20|308,64|246,91|1.790,11|322,22|2.112,33"
    row "a spreadsheet cell with a windows line break pasted with shift+insert" \
        "copy:1.234,56\r\n click:net key:shift+Insert" \
        "1.234,56|1.543,20|308,64|246,91|1.790,11|322,22|2.112,33"
    row "an amount with TL after it pasted with the middle button" "copy:1.234,56\x20TL middle:net" \
        "1.234,56|1.543,20|308,64|246,91|1.790,11|322,22|2.112,33"
    row "an amount with TL before it pasted from the menu" "copy:TL\x201.234,56 menu:net key:p" \
        "1.234,56|1.543,20|308,64|246,91|1.790,11|322,22|2.112,33"
    row "an amount with the lira sign pasted with shift+insert" \
        "copy:₺1.234,56 click:net key:shift+Insert" \
        "1.234,56|1.543,20|308,64|246,91|1.790,11|322,22|2.112,33"
    row "no-break spaces between the digit groups pasted with the middle button" \
        "copy:\u00a01\u00a0234,56\u202f middle:net" \
        "1.234,56|1.543,20|308,64|246,91|1.790,11|322,22|2.112,33"
    row "TL in lower case pasted with shift+insert" \
        "copy:1.234,56\x20tl click:net key:shift+Insert" \
        "1.234,56|1.543,20|308,64|246,91|1.790,11|322,22|2.112,33"
    row "the ISO code in lower case pasted with shift+insert" \
        "copy:1.234,56\x20try click:net key:shift+Insert" \
        "1.234,56|1.543,20|308,64|246,91|1.790,11|322,22|2.112,33"
    row "a plain blank between the digit groups pasted with shift+insert" \
        "copy:1\x20234,56 click:net key:shift+Insert mark:net:off" \
        "1.234,56|1.543,20|308,64|246,91|1.790,11|322,22|2.112,33"
    row "two lines pasted stay as they came, marked" \
        "copy:1.234,56\n7,89 click:net key:shift+Insert mark:net:on" \
        "1.234,56\n7,89||||||"
    row "a plain blank before a group of two stays as it came, marked" \
        "copy:12\x2034,5 click:net key:shift+Insert mark:net:on" \
        "12 34,5||||||"
    row "two amounts side by side stay as they came, marked" \
        "copy:12,50\x203,40 click:net key:shift+Insert mark:net:on" \
        "12,50 3,40||||||"
    row "an amount with words after it stays as it came, marked" \
        "copy:12\x20elma menu:net key:p mark:net:on" \
        "12 elma||||||"
    row "two numbers a blank apart stay as they came, marked" \
        "copy:100\x20200 click:net key:shift+Insert mark:net:on" \
        "100 200||||||"
    row "a blank beside the full stop that groups stays as it came, marked" \
        "copy:1\x20234.567 click:net key:shift+Insert mark:net:on" \
        "1 234.567||||||"
    row "two numbers a blank apart with TL after stay as they came, marked" \
        "copy:25\x20100\x20TL menu:net key:p mark:net:on" \
        "25 100 TL||||||"
    row "a zero group beside a blank stays as it came, marked" \
        "copy:0.123\x20456 middle:net mark:net:on" \
        "0.123 456||||||"
    # The others keep the sheet of the 0 typed first, out of date.
    row "thousands typed after a zero integer part are marked" \
        "click:net type:0.250 mark:net:on grey:brut:on" \
        "0.250|,00|,00|,00|,00|,00|,00"
    row "a quarter typed with a zero integer part" "click:net type:0,250 mark:net:off" \
        "0,250|,31|,06|,05|,36|,06|,42"
    row "the lira sign and thousands pasted with shift+insert" \
        "copy:₺1.500 click:net key:shift+Insert mark:net:off" \
        "1.500|1.875,00|375,00|300,00|2.175,00|391,50|2.566,50"
    # Cut at 416 characters, the column ends in a carriage return.
    row "a column with empty rows, cut short, stays as the box cut it, marked" \
        "copy:1.234,56\x20TL$(repeated '\r\n' 420)9.999,99\x20TL click:net key:shift+Insert key:Home mark:net:on" \
        "1.234,56 TL$(repeated '\r\n' 202)\r||||||"
    # Two backspaces: a text read back loses a line break at its end.
    row "a column cut short stays marked after backspaces, and derives nothing" \
        "copy:1.234,56\x20TL$(repeated '\r\n' 420)9.999,99\x20TL click:net key:shift+Insert key:BackSpace,BackSpace,Home mark:net:on" \
        "1.234,56 TL$(repeated '\r\n' 201)\r||||||"
    # The menu's first item is Undo, the first one enabled after a step;
    # Redo is the second.
    row "the menu's undo gives the whole sheet back after an emptied grand total" \
        "click:net type:100,18 click:geneltoplam key:End,shift+Home,BackSpace reads:net:100,19 grey:brut:on menu:geneltoplam key:Down,Return grey:brut:off grey:toplam:off grey:kdv:off" \
        "100,18|125,23|25,05|20,04|145,27|26,15|171,42"
    row "the menu's redo empties the grand total again" \
        "click:net type:100,18 click:geneltoplam key:End,shift+Home,BackSpace menu:geneltoplam key:Down,Return reads:net:100,18 menu:geneltoplam key:Down,Down,Return grey:brut:on" \
        "100,19|125,24|25,05|20,04|145,27|26,15|"
    row "the menu's undo takes the eraser back" \
        "click:net type:100 eraser menu:net key:Down,Return" \
        "100|125,00|25,00|20,00|145,00|26,10|171,10"
else
    row "fractions with the full stop" "click:net type:12.5" \
        "12.5|15.63|3.13|2.50|18.13|3.26|21.39"
    row "the keypad's decimal key types the full stop" "click:net type:12 key:KP_Decimal type:5" \
        "12.5|15.63|3.13|2.50|18.13|3.26|21.39"
    row "a typed comma groups thousands" "click:net type:1,250" \
        "1,250|1,562.50|312.50|250.00|1,812.50|326.25|2,138.75"
    row "delete deletes after the cursor" "click:net type:1250 key:Home,Delete" \
        "250|312.50|62.50|50.00|362.50|65.25|427.75"
    row "shift+delete cuts the selection" \
        "click:brut type:125 key:Home,shift+End,shift+Delete clipboardis:125" \
        "100.00||25.00|20.00|145.00|26.10|171.10"
    row "ctrl+backspace and ctrl+delete delete no word" \
        "click:net type:100 key:ctrl+BackSpace,Home,ctrl+Delete" \
        "100|125.00|25.00|20.00|145.00|26.10|171.10"
    row "moving with tab and shift+tab changes no amount" \
        "click:net type:12.5 key:Tab,Tab,Tab,shift+Tab,Tab,Tab,Tab,Tab,Tab,Tab,shift+Tab,shift+Tab" \
        "12.5|15.63|3.13|2.50|18.13|3.26|21.39"
    row "a middle-button paste derives at once" "primary:100 middle:brut" \
        "80.00|100|20.00|16.00|116.00|20.88|136.88"
    row "a paste from the context menu derives at once" \
        "clipboard:1,000 menu:net keydown:p reads:brut:1,250.00 keyup:p" \
        "1,000|1,250.00|250.00|200.00|1,450.00|261.00|1,711.00"
    row "an unreadable text is marked until it reads" \
        "click:net type:1.2.3 mark:net:on mark:brut:off key:BackSpace,BackSpace mark:net:off" \
        "1.2|1.50|.30|.24|1.74|.31|2.05"
    row "the eraser empties the sheet and derives nothing" "click:net type:100 eraser" \
        "||||||"

    # A typed comma where no thousands stand, the keypad's decimal key with
    # the layout of another country, and amounts pasted as other programs
    # copy them.

    # The six others keep the sheet of the 12 typed before the comma.
    row "a typed comma where it groups nothing is marked" \
        "click:net type:12,5 mark:net:on mark:brut:off" \
        "12,5|15.00|3.00|2.40|17.40|3.13|20.53"
    row "the keypad's decimal key types the full stop with the turkish layout" \
        "layout:tr click:net keypad:12,456" \
        "12.456|15.57|3.11|2.49|18.06|3.25|21.31"
    row "an amount in dollars pasted from the menu" "copy:\$1,234.56 menu:net key:p" \
        "1,234.56|1,543.20|308.64|246.91|1,790.11|322.22|2,112.33"
    row "an amount with its ISO code pasted with shift+insert" \
        "copy:1,234.56\x20USD click:net key:shift+Insert" \
        "1,234.56|1,543.20|308.64|246.91|1,790.11|322.22|2,112.33"
    row "a no-break space between the digit groups pasted with the middle button" \
        "copy:1\u00a0234.56 middle:net" \
        "1,234.56|1,543.20|308.64|246.91|1,790.11|322.22|2,112.33"
    row "a plain blank between the digit groups pasted with shift+insert" \
        "copy:1\x20234.56 click:net key:shift+Insert" \
        "1,234.56|1,543.20|308.64|246.91|1,790.11|322.22|2,112.33"
    row "the lira sign with a turkish amount stays as it came, marked" \
        "copy:₺1.500 click:net key:shift+Insert mark:net:on" \
        "₺1.500||||||"
    row "TL after a turkish amount stays as it came, marked" \
        "copy:1.500\x20TL menu:net key:p mark:net:on" \
        "1.500 TL||||||"
    row "the lira written the english way pasted with shift+insert" \
        "copy:₺1,500.00 click:net key:shift+Insert mark:net:off" \
        "1,500.00|1,875.00|375.00|300.00|2,175.00|391.50|2,566.50"
    row "two numbers a blank apart stay as they came, marked" \
        "copy:100\x20200 click:net key:shift+Insert mark:net:on" \
        "100 200||||||"
    row "a no-break space beside the comma that groups stays as it came, marked" \
        "copy:1\u00a0234,567\x20USD click:net key:shift+Insert mark:net:on" \
        "1\u00a0234,567 USD||||||"
    row "a zero group beside a blank stays as it came, marked" \
        "copy:0,123\x20456 middle:net mark:net:on" \
        "0,123 456||||||"
    # The others keep the sheet of the 0 typed first, out of date.
    row "thousands typed after a zero integer part are marked" \
        "click:net type:0,100 mark:net:on grey:brut:on" \
        "0,100|.00|.00|.00|.00|.00|.00"
    row "a quarter typed with a zero integer part" "click:net type:0.250 mark:net:off" \
        "0.250|.31|.06|.05|.36|.06|.42"
    row "another currency's code stays as it came, marked" \
        "copy:EUR\x2012 menu:net key:p mark:net:on" \
        "EUR 12||||||"
    row "a paste cut short after blanks stays as the box cut it, marked" \
        "copy:7$(repeated '\x20' 415)9 click:net key:shift+Insert key:Home mark:net:on" \
        "7$(repeated '\x20' 415)||||||"
    # The menu's first item is Undo.
    row "a cleaned paste is undone by the box's menu" \
        "click:net type:5 dblclick:net copy:\$1,234.56 key:shift+Insert reads:net:1,234.56 menu:net key:Down,Return" \
        "5|6.25|1.25|1.00|7.25|1.31|8.56"
    row "a paste cut short stays marked after a backspace, and derives nothing" \
        "copy:5$(repeated '\x20' 500) click:net key:shift+Insert key:BackSpace,Home mark:net:on" \
        "5$(repeated '\x20' 414)||||||"
    row "the menu's undo gives the whole sheet back after an emptied kdv" \
        "click:net type:0.18 click:kdv key:End,shift+Home,BackSpace reads:net:.19 grey:brut:on menu:kdv key:Down,Return grey:brut:off grey:toplam:off" \
        "0.18|.23|.05|.04|.27|.05|.32"
fi

# Amounts out of date, the double click, and the sheet copied out. The
# context menus' last item is "Tabloyu kopyala".
declare -A sheets
if [[ $desktop == tr ]]; then
    sheets[thousands]=$'Net\t1234,5\nStopaj\t308,63\nBrut\t1.543,13\nAjans servisi\t246,90\nAra  toplam\t1.790,03\nKdv\t322,21\nGEN.TOPLAM\t2.112,24'
    sheets[unreadable]=$'Net\tokunamadı\nStopaj\tgüncel değil\nBrut\tgüncel değil\nAjans servisi\tgüncel değil\nAra  toplam\tgüncel değil\nKdv\tgüncel değil\nGEN.TOPLAM\tgüncel değil'
    row "an unreadable text greys the other boxes until it reads" \
        "click:net type:1234.5 mark:net:on grey:brut:on grey:geneltoplam:on key:BackSpace,BackSpace grey:brut:off type:,5 grey:geneltoplam:off" \
        "1234,5|1.543,13|308,63|246,90|1.790,03|322,21|2.112,24"
    row "an emptied kdv greys the boxes its chain rewrote too" \
        "click:kdv type:100 key:Home,shift+End,BackSpace grey:net:on grey:toplam:on grey:geneltoplam:on" \
        "383,14|478,93|95,79|76,63|555,56||655,56"
    row "a double click selects the whole amount, ctrl+insert copies it" \
        "click:net type:1234,5 dblclick:brut primaryis:1.543,13 key:ctrl+Insert clipboardis:1.543,13" \
        "1234,5|1.543,13|308,63|246,90|1.790,03|322,21|2.112,24"
    row "ctrl+shift+c copies the sheet" "click:net type:1234,5 key:ctrl+shift+c copied:thousands" \
        "1234,5|1.543,13|308,63|246,90|1.790,03|322,21|2.112,24"
    row "a box's menu copies the sheet, saying what is not current" \
        "click:net type:12.5 menu:kdv key:Up,Return copied:unreadable" \
        "12.5|15,00|3,00|2,40|17,40|3,13|20,53"
else
    sheets[hundred]=$'Net\t100\nStopaj\t25.00\nBrut\t125.00\nAjans servisi\t20.00\nAra  toplam\t145.00\nKdv\t26.10\nGEN.TOPLAM\t171.10'
    sheets[emptied]=$'Net\t\nStopaj\tgüncel değil\nBrut\tgüncel değil\nAjans servisi\tgüncel değil\nAra  toplam\tgüncel değil\nKdv\tgüncel değil\nGEN.TOPLAM\tgüncel değil'
    row "an emptied box greys the other boxes until one reads" \
        "click:net type:5 key:BackSpace grey:brut:on grey:kdv:on type:5 grey:brut:off grey:kdv:off" \
        "5|6.25|1.25|1.00|7.25|1.31|8.56"
    row "a double click selects the whole amount" \
        "click:net type:1234.5 dblclick:brut primaryis:1,543.13" \
        "1234.5|1,543.13|308.63|246.90|1,790.03|322.21|2,112.24"
    row "ctrl+shift+c copies the sheet" "click:net type:100 key:ctrl+shift+c copied:hundred" \
        "100|125.00|25.00|20.00|145.00|26.10|171.10"
    row "the background's menu copies the sheet, saying what is not current" \
        "click:net type:5 key:BackSpace bgmenu key:Up,Return copied:emptied" \
        "|6.25|1.25|1.00|7.25|1.31|8.56"
fi

kill -0 "$program_pid" 2>/dev/null || fail_row "the program ended"
if ((failures > 0)); then
    echo "--- program.log"
    cat "$session/program.log"
    exit 1
fi
