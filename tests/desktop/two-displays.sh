#!/usr/bin/env bash
# One instance per X display: with the program running on one display, a
# start on a second display opens its main window there, and a further
# start on either display shows the box and ends.
# Run under on-xvfb.sh -n 2. Usage: two-displays.sh TOCH
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
# shellcheck source=drive.sh
. "$here/drive.sh"
read -r first_display second_display <<<"$DISPLAYS"
[ -n "$second_display" ] || fail "two displays wanted, DISPLAYS is \"$DISPLAYS\""
launched=""
cleanup() {
    end_children $launched
    rm -rf "$work"
}
enter_scratch_folder
trap cleanup EXIT

# Starts the program on display $1 and waits for its window: $2 "main" or "box".
start_on() {
    DISPLAY=$1 "$toch" &
    last=$!
    launched="$launched $last"
    DISPLAY=$1 wait_for program_window "$2" > /dev/null || fail "no $2 window on display $1"
}

start_on "$first_display" main
start_on "$second_display" main
for display in "$first_display" "$second_display"; do
    start_on "$display" box
    DISPLAY=$display xdotool key Return
    wait_for ended "$last" || fail "a further start on display $display still runs after its box"
    wait "$last" || fail "a further start on display $display ended with $?"
done
echo "PASS: one instance on each of two displays"
