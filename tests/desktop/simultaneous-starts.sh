#!/usr/bin/env bash
# Ten starts of the program at the same moment, thirty times over: each
# time exactly one main window appears, and each of the nine other starts
# shows its box and ends with exit code 0 once the box is closed. TOCH is
# the program, or a command that starts toch.exe under Wine.
# Run under on-xvfb.sh. Usage: simultaneous-starts.sh TOCH CLOSE_BOX
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
close_box=$(realpath "$2")
# shellcheck source=drive.sh
. "$here/drive.sh"
starts=10
rounds=30
started=()
cleanup() {
    end_children "${started[@]}"
    rm -rf "$work"
}
enter_scratch_folder
trap cleanup EXIT

# The program's visible windows titled $title, one a line: the id and
# "main" or "box", as program_window tells them apart (of any class: under
# Wine it is the executable's name).
program_windows() {
    local w width
    for w in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$title" ] || continue
        width=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | sed -n 's/^WIDTH=//p')
        [ -n "$width" ] || continue
        if [ "$width" -ge 600 ]; then echo "$w main"; else echo "$w box"; fi
    done
}
# Every start shows a window: the one main window or a box each.
all_shown() {
    shown=$(program_windows)
    [ "$(grep -c . <<<"$shown")" -ge "$starts" ]
}
# The processes of started still running, counted.
running() {
    local p count=0
    for p in "${started[@]}"; do kill -0 "$p" 2>/dev/null && count=$((count + 1)); done
    echo "$count"
}
one_runs() { [ "$(running)" -le 1 ]; }
# The exit codes of the starts that have ended, for a failure's message.
ended_codes() {
    local p codes=""
    for p in "${started[@]}"; do
        kill -0 "$p" 2>/dev/null && continue
        wait "$p"
        codes="$codes $?"
    done
    echo "${codes:- none}"
}

for ((round = 1; round <= rounds; round++)); do
    started=()
    for ((i = 0; i < starts; i++)); do
        "$toch" &
        started+=($!)
    done
    wait_for all_shown ||
        fail "round $round: $(grep -c . <<<"$shown") of $starts starts showed a window; exit codes of those ended:$(ended_codes)"
    mains=$(grep -c ' main$' <<<"$shown" || true)
    [ "$mains" = 1 ] || fail "round $round: $mains main windows for $starts starts at once"
    for box in $(sed -n 's/ box$//p' <<<"$shown"); do "$close_box" "$box"; done
    wait_for one_runs || fail "round $round: $(running) starts still run after their boxes"
    first=""
    for p in "${started[@]}"; do
        if kill -0 "$p" 2>/dev/null; then first=$p
        else wait "$p" || fail "round $round: a further start ended with exit code $?"; fi
    done
    [ -n "$first" ] || fail "round $round: the first instance is gone"
    window=$(program_windows | sed -n 's/ main$//p')
    [ -n "$window" ] || fail "round $round: the main window is gone"
    kill "$first"
    wait "$first" 2>/dev/null || true    # its status is the kill's
    gone() { ! program_windows | grep -q "^$window "; }
    wait_for gone || fail "round $round: the ended program's window stays"
done
echo "PASS: $rounds times $starts starts at once gave one main window, and $((starts - 1)) boxes that ended with 0"
