#!/usr/bin/env bash
# A letter typed into a digit-only edit is refused and told: a balloon
# under the edit says "Здесь можно вводить только цифры." until the next
# key; the edit keeps only the digits. The balloon is a window of its own
# whose X title is its sentence.
# Run under on-xvfb.sh. Usage: refused-character.sh TOCH
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
# shellcheck source=drive.sh
. "$here/drive.sh"
needs_command xclip xclip
enter_scratch_folder_of_program

tip="Здесь можно вводить только цифры."
tip_window() { xdotool search --onlyvisible --name "^$tip\$" 2>/dev/null | head -n 1; }
tip_shown() { [ -n "$(tip_window)" ]; }
tip_gone() { ! tip_shown; }

start_on_new_page

type_into 349 63 "90"             # the strength edit
tip_gone || fail "a balloon shows before any character is refused"
xdotool type "x"
wait_for tip_shown || fail "no balloon after a letter in the strength edit"
eval "$(xdotool getwindowgeometry --shell "$(tip_window)" | sed 's/^/TIP_/')"
editLeft=$((pageX + $(px 349)))
editBottom=$((pageY + $(py 63) + $(py 14)))
[ "$TIP_X" -ge $((editLeft - 2)) ] && [ "$TIP_X" -le $((editLeft + 2)) ] ||
    fail "the balloon stands at x $TIP_X, the edit at $editLeft"
[ "$TIP_Y" -ge "$editBottom" ] && [ "$TIP_Y" -le $((editBottom + 8)) ] ||
    fail "the balloon stands at y $TIP_Y, under the edit's bottom $editBottom"
xdotool type "5"
wait_for tip_gone || fail "the balloon stays after the next key"
xdotool key ctrl+a ctrl+c
holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
wait_for holds "905" || fail "the edit holds \"$(xclip -o -selection clipboard)\", not 905"
echo "PASS: a refused letter is told beside the edit until the next key"
