#!/usr/bin/env bash
# Throughput and memory of toch-calc --csv over a generated batch of jobs.
# Usage: bench/cli/bench-cli.sh [ROWS]   (default 1000000; needs the native build)
# Prints jobs per second (best of five runs, user plus system time on one
# core) and the peak resident memory; a second, ten times smaller batch shows
# that memory does not grow with the number of rows. The runs are pinned to
# the first processor this script may use, so that moves between processors
# do not blur the figure.
set -euo pipefail
cd "$(dirname "$0")/../.."

rows="${1:-1000000}"
tool=build/native/cli/toch-calc
[ -x "$tool" ] || { echo "build first: cmake --preset native && cmake --build --preset native" >&2; exit 2; }
scripts/install-deps.sh python3 time

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpu="$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')"

measure() {  # rows -> "seconds peak_kb"
    local n="$1" best="" peak=0
    python3 bench/cli/generate-jobs.py "$n" > "$work/jobs.csv"
    for _ in 1 2 3 4 5; do
        taskset -c "$cpu" /usr/bin/time -f "%U %S %M" -o "$work/time" "$tool" --csv "$work/jobs.csv" > /dev/null 2> /dev/null || true
        read -r user sys kb < <(tail -n 1 "$work/time")
        seconds=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", u + s }')
        if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then best="$seconds"; fi
        [ "$kb" -gt "$peak" ] && peak="$kb"
    done
    echo "$best $peak"
}

read -r seconds peak < <(measure "$rows")
read -r small_seconds small_peak < <(measure $((rows / 10)))
awk -v n="$rows" -v s="$seconds" -v kb="$peak" -v m=$((rows / 10)) -v kb2="$small_peak" 'BEGIN {
    printf "toch-calc --csv: %d jobs in %.3f s CPU = %.0f jobs/s\n", n, s, n / s
    printf "peak resident memory: %d KiB for %d jobs, %d KiB for %d jobs\n", kb, n, kb2, m
}'
