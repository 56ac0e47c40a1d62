#!/usr/bin/env bash
# A first instance killed with SIGKILL leaves its listing behind, and a
# live process may have its process id: a first instance that ran as pid 1
# of a pid namespace of its own (unshare -fp --mount-proc), where outside
# pid 1 is init. Neither stops a new start, inside a namespace or out;
# each new first instance is still found by the start after it.
# Run under on-xvfb.sh. Usage: killed-instance.sh TOCH
set -euo pipefail
here=$(dirname "$(realpath "$0")")
toch=$(realpath "$1")
# shellcheck source=drive.sh
. "$here/drive.sh"
# The program in a namespace dies with unshare.
if unshare -fp --mount-proc true 2>/dev/null; then namespace=(unshare -fp --mount-proc --kill-child)
elif unshare -Ufpr --mount-proc true 2>/dev/null; then namespace=(unshare -Ufpr --mount-proc --kill-child)
else echo "SKIP: no pid namespaces to be had (unshare -fp)"; exit 77; fi
launcher=""
second=""
cleanup() {
    end_children $launcher $second
    rm -rf "$work"
}
enter_scratch_folder
trap cleanup EXIT

# Starts the program, after the command in $@ if any, and waits for its
# main window (in window); the process started in launcher, the program's
# own in program.
start_first() {
    "$@" "$toch" &
    launcher=$!
    window=$(wait_for program_window main) || fail "${*:-a plain start}: no main window"
    program=$launcher
    if [ $# -gt 0 ]; then program=$(pgrep -P "$launcher") || fail "no program under $*"; fi
}

# A further start shows the box and ends with 0 once it is answered.
start_second() {
    "$toch" &
    second=$!
    wait_for program_window box > /dev/null || fail "$1: a further start shows no box"
    xdotool key Return
    wait_for ended "$second" || fail "$1: the further start still runs after its box"
    wait "$second" || fail "$1: the further start ended with $?"
    second=""
}

kill_first() {
    kill -9 "$program"
    wait "$launcher" 2>/dev/null || true    # its status is the kill's
    launcher=""
    wait_gone "$window" || fail "the killed program's window stays"
}

start_first "${namespace[@]}"
start_second "in a namespace"
kill_first
[ -n "$(find "$XDG_RUNTIME_DIR" -name "*.windows")" ] || fail "the killed program left no listing to test with"

start_first
start_second "after the namespace"
kill_first

start_first "${namespace[@]}"
start_second "in a namespace after a plain start"
kill_first
echo "PASS: killed first instances stopped no new start, with or without a pid namespace"
