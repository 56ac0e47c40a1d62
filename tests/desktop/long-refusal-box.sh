#!/usr/bin/env bash
# A lathes.txt of many long lines the program cannot read: the box at start
# lies within the screen (1024 x 768), its OK button with it, and once it is
# closed the main window works on.
# Run under on-xvfb.sh. Usage: long-refusal-box.sh TOCH CLOSE_BOX
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
close_box=$(realpath "$2")
# shellcheck source=drive.sh
. "$here/drive.sh"
enter_scratch_folder_of_program
for ((line = 0; line < 40; line++)); do echo "наибольший диаметр обработки над станиной = 400"; done > lathes.txt

"$toch" &
pid=$!
wait_box "Станки из файла"
eval "$(xdotool getwindowgeometry --shell "$box")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
echo "the box: $WIDTH x $HEIGHT at $X, $Y on a screen of $screen_width x $screen_height"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] && [ $((Y + HEIGHT)) -le "$screen_height" ] ||
    fail "the box of $WIDTH x $HEIGHT at $X, $Y does not lie within the screen"
"$close_box" "$box"
wait_gone "$box" || fail "the box did not close"
program_window main > /dev/null || fail "no main window after the box"
echo "PASS: the long box lay within the screen, and the window went on after it"
