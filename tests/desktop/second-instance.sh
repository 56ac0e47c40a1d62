#!/usr/bin/env bash
# A second start of the program on the same display while the first window
# is minimized: it shows its box (the window title as caption), ends with
# exit code 0 once the box is answered, and leaves the first window running,
# restored, with the focus.
# Run under on-xvfb.sh. Usage: second-instance.sh TOCH
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
# shellcheck source=drive.sh
. "$here/drive.sh"
first=""
second=""
cleanup() {
    end_children $first $second
    rm -rf "$work"
}
enter_scratch_folder
trap cleanup EXIT
"$toch" &
first=$!
window=$(wait_for program_window main) || fail "no main window"
# Minimized, as a window manager does it: the window is unmapped, and the
# program lists it as minimized for other processes.
xdotool windowunmap "$window"
listed_minimized() { grep -qs '^[0-9a-f]* 1 ' "$XDG_RUNTIME_DIR"/toch-win32/x11-*/*.windows; }
wait_for listed_minimized || fail "the program did not take the window as minimized"

"$toch" &
second=$!
wait_for program_window box > /dev/null || fail "the second start shows no box"
program_window main > /dev/null && fail "the second start opened a main window"
kill -0 "$second" 2>/dev/null || fail "the second start ended before its box was answered"

xdotool key Return
wait_for ended "$second" || fail "the second start still runs after its box"
wait "$second" || fail "the second start ended with exit code $?"
second=""
kill -0 "$first" 2>/dev/null || fail "the first window is gone"
restored() { ! not_shown "$window"; }
wait_for restored || fail "the first window was not restored"
focused() { [ "$(xdotool getwindowfocus)" = "$window" ]; }
wait_for focused || fail "the first window did not come to the front"
echo "PASS: the second start showed its box, ended with 0 and restored and raised the first window"
