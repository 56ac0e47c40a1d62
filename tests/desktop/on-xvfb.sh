#!/usr/bin/env bash
# Runs a command on X servers of its own (Xvfb, 1024 x 768): each on a free
# display that Xvfb picks and tells (-displayfd), so that tests run side by
# side, and each ended before this script is. A server does not reset when
# its last client leaves (-noreset): a program started then would find no
# display. DISPLAY names the first, DISPLAYS all of them.
# Usage: on-xvfb.sh [-n COUNT] COMMAND [ARGUMENT...]
set -uo pipefail
# shellcheck source=drive.sh
. "$(dirname "$(realpath "$0")")/drive.sh"
count=1
if [ "${1:-}" = -n ]; then
    count=$2
    shift 2
fi
told=$(mktemp -d)
servers=()
stop() {
    end_children "${servers[@]}"
    wait "${servers[@]}" 2> /dev/null
    rm -rf "$told"
}
trap stop EXIT

DISPLAYS=""
for ((i = 0; i < count; i++)); do
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$told/$i" 2> "$told/$i.log" &
    servers+=($!)
    for _ in $(seq 600); do
        [ -s "$told/$i" ] && break
        kill -0 "${servers[$i]}" 2> /dev/null || break
        sleep 0.05
    done
    [ -s "$told/$i" ] || { echo "on-xvfb: Xvfb did not start" >&2; cat "$told/$i.log" >&2; exit 1; }
    DISPLAYS="$DISPLAYS :$(head -n1 "$told/$i")"
done
export DISPLAYS=${DISPLAYS# }
export DISPLAY=${DISPLAYS%% *}
"$@"
