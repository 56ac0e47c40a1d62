#!/usr/bin/env bash
# Drives the real window on an X display through one whole job with
# xdotool, as a user with mouse and keyboard would, and compares the saved
# report with its golden copy. Run under on-xvfb.sh (no window manager: the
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
enter_scratch_folder_of_program

start_program
# The title reaches tools that read WM_NAME, as window managers do.
[ "$(xdotool search --name 'расчёт')" = "$window" ] || fail "xdotool search --name does not find the title"
open_new_page

fill_through_turning_job
press_next
press_done
wait_box "Сохранение"
xdotool key Return                # &Да, the default button
wait_gone "$box"
wait_box ""
xdotool key Return
wait_gone "$box"

[ -f Result.txt ] || fail "no Result.txt"
cmp Result.txt "$golden" || { diff <(iconv -f CP1251 -t UTF-8 Result.txt) <(iconv -f CP1251 -t UTF-8 "$golden") >&2; fail "Result.txt differs"; }

# The close box asks; "Нет" keeps the window. Alt+F4 asks the same, and
# "Да" ends the program.
"$close_box" "$window"
wait_box "Выход"
xdotool key Tab Return            # &Нет
wait_gone "$box" || fail "the exit question stays after its answer"
kill -0 "$pid" 2>/dev/null || fail "the window closed although the exit question was answered No"
shown_window toch "$title" > /dev/null || fail "no main window after answering No"
xdotool key alt+F4
wait_box "Выход"
xdotool key Return
wait_for ended "$pid" || fail "still running after the exit question"
wait "$pid" || fail "exit code $?"
pid=""
echo "PASS: one job through the window, Result.txt as expected"
