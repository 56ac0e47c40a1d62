#!/usr/bin/env bash
# Drives the real window on an X display through one whole job with
# xdotool, as a user with mouse and keyboard would, and compares the saved
# report with its golden copy. Run under xvfb-run (no window manager: the
# window sits where the program puts it).
# Usage: desktop-job.sh TOCH GOLDEN CLOSE_BOX (the tool that plays the
# window manager's close box)
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
golden=$(realpath "$2")
close_box=$(realpath "$3")
# shellcheck source=drive.sh
. "$here/drive.sh"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
enter_scratch_folder
trap cleanup EXIT
wait_box() { find_window toch "$1" > /dev/null || fail "no box \"$1\""; }

"$toch" &
pid=$!
window=$(find_window toch "$title") || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$window")"
pageX=$((X + 5))                  # inside the page's modal frame and client edge
pageY=$((Y + 19 + 5))             # under the menu bar
barX=$pageX
barY=$((Y + 19 + $(py 215) + 5))

# " Новый" from the keyboard: Alt with the key of "Р" opens "&Расчёт".
xdotool key alt+h
pause
xdotool key Down Return
pause

fill_through_turning_job
press_next
press_done
wait_box "Сохранение"
xdotool key Return                # &Да, the default button
pause
wait_box ""
xdotool key Return
pause

[ -f Result.txt ] || fail "no Result.txt"
cmp Result.txt "$golden" || { diff <(iconv -f CP1251 -t UTF-8 Result.txt) <(iconv -f CP1251 -t UTF-8 "$golden") >&2; fail "Result.txt differs"; }

# The close box asks; "Нет" keeps the window. Alt+F4 asks the same, and
# "Да" ends the program.
"$close_box" "$window"
wait_box "Выход"
xdotool key Tab Return            # &Нет
pause
kill -0 "$pid" 2>/dev/null || fail "the window closed although the exit question was answered No"
find_window toch "$title" > /dev/null || fail "no main window after answering No"
xdotool key alt+F4
wait_box "Выход"
xdotool key Return
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "still running after the exit question"
wait "$pid" || fail "exit code $?"
pid=""
echo "PASS: one job through the window, Result.txt as expected"
