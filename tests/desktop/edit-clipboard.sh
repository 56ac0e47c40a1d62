#!/usr/bin/env bash
# The edits of the real window with the X clipboard and the primary
# selection, whose other end is xclip: Ctrl+V pastes (no more than the
# edit's limit, non-digits into a number edit too, which only filters typing),
# Ctrl+A and Ctrl+C copy, Ctrl+X cuts, Shift with the arrows selects;
# dragging and double-clicking select into the primary selection, and the
# middle button pastes it.
# Run under on-xvfb.sh. Usage: edit-clipboard.sh TOCH
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
# shellcheck source=drive.sh
. "$here/drive.sh"
needs_command xclip xclip
enter_scratch_folder_of_program

start_on_new_page

# An edit 40 x 14 units at its template place: its left, right and middle.
edit_at() {
    left=$((pageX + $(px "$1")))
    right=$((left + $(px 40)))
    middle=$((pageY + $(py "$2") + $(py 14) / 2))
}
holds() { [ "$(xclip -o -selection "$1" 2>/dev/null)" = "$2" ]; }
# Puts text on a selection, xclip holding it, and waits until it does.
offer() {
    printf '%s' "$2" | xclip -selection "$1"
    wait_for holds "$1" "$2" || fail "xclip does not hold \"$2\" on $1"
}
# Ctrl+A and Ctrl+C in the focused edit: its text on the clipboard.
expect_text() {
    xdotool key ctrl+a ctrl+c
    wait_for holds clipboard "$1" || fail "$2: the edit holds \"$(xclip -o -selection clipboard)\", not \"$1\""
}

edit_at 145 56                    # part diameter, 7 characters at most
offer clipboard "123.4567890"
xdotool mousemove $((left + 5)) "$middle" click 1 key ctrl+v
expect_text "123.456" "a paste beyond the limit"

edit_at 349 63                    # strength: digits only, when typed
offer clipboard "12ab"
xdotool mousemove $((left + 5)) "$middle" click 1 key ctrl+v type "x3"
expect_text "12ab3" "a paste into a number edit"
xdotool key ctrl+x type "7"
expect_text "7" "typing after Ctrl+X"

edit_at 100 134                   # rake angle
xdotool mousemove $((left + 5)) "$middle" click 1 type "12345"
xdotool key Home shift+Right shift+Right ctrl+c
wait_for holds clipboard "12" || fail "Shift+Right twice copies \"$(xclip -o -selection clipboard)\""
xdotool mousemove $((left + 3)) "$middle" mousedown 1 mousemove $((right + 30)) "$middle" mouseup 1
wait_for holds primary "12345" || fail "dragging selects \"$(xclip -o -selection primary)\""

edit_at 145 94                    # extent
xdotool mousemove $((left + 5)) "$middle" click 1 type "10 20"
xdotool mousemove $((right - 3)) "$middle" click --repeat 2 --delay 50 1
wait_for holds primary "20" || fail "a double click selects \"$(xclip -o -selection primary)\""

edit_at 232 173                   # nose radius
offer primary "xyz"
xdotool mousemove $((left + 5)) "$middle" click 2
expect_text "xyz" "the middle button"
echo "PASS: the edits select, copy, cut and paste through the X selections"
