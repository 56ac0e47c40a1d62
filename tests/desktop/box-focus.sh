#!/usr/bin/env bash
# The keyboard comes back after a box in the real window: a comma in the
# part diameter, Alt+А (Next), the comma warning closed with Enter; the
# keys typed next replace the diameter's text, as the warning leaves it
# focused and selected.
# Run under on-xvfb.sh. Usage: box-focus.sh TOCH
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
# shellcheck source=drive.sh
. "$here/drive.sh"
needs_command xclip xclip
enter_scratch_folder_of_program

start_on_new_page

type_into 145 56 "40,5"           # the part diameter
xdotool key alt+f                 # Alt+А: "Д&алее >>"
wait_box "Ошибка"
xdotool key Return
wait_gone "$box" || fail "the comma warning stays"
xdotool type "41"
xdotool key ctrl+a ctrl+c
holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
wait_for holds "41" || fail "after the warning the keys went elsewhere: the diameter holds \"$(xclip -o -selection clipboard)\""
echo "PASS: the keyboard comes back to the field after the comma warning"
