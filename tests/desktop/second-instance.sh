#!/usr/bin/env bash
# A second start of the program on the same display while the first window
# is minimized: it shows its box (the window title as caption), ends with
# exit code 0 once the box is answered, and leaves the first window running,
# restored, with the focus.
# Run under xvfb-run. Usage: second-instance.sh TOCH
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
# shellcheck source=drive.sh
. "$here/drive.sh"
first=""
second=""
cleanup() {
    for p in $first $second; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
enter_scratch_folder
trap cleanup EXIT
"$toch" &
first=$!
window=$(find_window toch "$title") || fail "no main window"
# Minimized, as a window manager does it: the window is unmapped.
xdotool windowunmap "$window"
pause

"$toch" &
second=$!
box=""
for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --class toch 2>/dev/null); do
        [ "$w" != "$window" ] && [ "$(xdotool getwindowname "$w")" = "$title" ] && box=$w
    done
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "the second start shows no box"
eval "$(xdotool getwindowgeometry --shell "$box")"
[ "$WIDTH" -lt 600 ] || fail "the second start opened a main window"
kill -0 "$second" 2>/dev/null || fail "the second start ended before its box was answered"

xdotool key Return
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "the second start still runs after its box"
wait "$second" || fail "the second start ended with exit code $?"
second=""
kill -0 "$first" 2>/dev/null || fail "the first window is gone"
sleep 0.3
xdotool search --onlyvisible --class toch 2>/dev/null | grep -qx "$window" || fail "the first window was not restored"
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the first window did not come to the front"
echo "PASS: the second start showed its box, ended with 0 and restored and raised the first window"
