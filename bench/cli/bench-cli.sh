#!/usr/bin/env bash
# Throughput and memory of toch-calc --csv over a generated batch of jobs,
# against the least a batch must do (bench/cli/LeastBatch.cpp: read the
# fields, find the list entries, the same arithmetic, the exact formatter,
# write), whose output must be byte for byte toch-calc's.
# Usage: bench/cli/bench-cli.sh [ROWS]   (default 1000000; needs the native
# build, or the build folder in TOCH_BUILD_DIR)
# Prints jobs per second of each (best of five runs, user plus system time on
# one core), toch-calc's CPU time as a ratio to the least batch's, and the
# peak resident memory; a second, ten times smaller batch shows that memory
# does not grow with the number of rows. The runs are pinned to the first
# processor this script may use, so that moves between processors do not
# blur the figure.
set -euo pipefail
cd "$(dirname "$0")/../.."

rows="${1:-1000000}"
build="${TOCH_BUILD_DIR:-build/native}"
tool="$build/cli/toch-calc"
least="$build/bench/least_batch"
for program in "$tool" "$least"; do
    [ -x "$program" ] || { echo "build first: cmake --preset native && cmake --build --preset native ($program)" >&2; exit 2; }
done
scripts/install-deps.sh python3 time

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpu="$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')"

measure() {  # program input -> "seconds peak_kb", best of five
    local program="$1" input="$2" best="" peak=0
    for _ in 1 2 3 4 5; do
        if [ "$program" = "$tool" ]; then
            taskset -c "$cpu" /usr/bin/time -f "%U %S %M" -o "$work/time" "$tool" --csv "$input" > /dev/null 2> /dev/null || true
        else
            taskset -c "$cpu" /usr/bin/time -f "%U %S %M" -o "$work/time" "$least" < "$input" > /dev/null 2> /dev/null || true
        fi
        read -r user sys kb < <(tail -n 1 "$work/time")
        seconds=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", u + s }')
        if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then best="$seconds"; fi
        [ "$kb" -gt "$peak" ] && peak="$kb"
    done
    echo "$best $peak"
}

python3 bench/cli/generate-jobs.py "$rows" > "$work/jobs.csv"
python3 bench/cli/generate-jobs.py $((rows / 10)) > "$work/small.csv"
# The least batch is a measure only while it does toch-calc's work.
"$tool" --csv "$work/small.csv" > "$work/toch-calc.csv" 2> /dev/null || true
"$least" < "$work/small.csv" > "$work/least.csv"
cmp -s "$work/toch-calc.csv" "$work/least.csv" || { echo "the least batch's output is not toch-calc's" >&2; exit 1; }

read -r seconds peak < <(measure "$tool" "$work/jobs.csv")
read -r least_seconds least_peak < <(measure "$least" "$work/jobs.csv")
read -r small_seconds small_peak < <(measure "$tool" "$work/small.csv")
awk -v n="$rows" -v s="$seconds" -v ls="$least_seconds" -v kb="$peak" -v lkb="$least_peak" -v m=$((rows / 10)) \
    -v kb2="$small_peak" 'BEGIN {
    printf "toch-calc --csv: %d jobs in %.3f s CPU = %.0f jobs/s\n", n, s, n / s
    printf "least batch:     %d jobs in %.3f s CPU = %.0f jobs/s (the same bytes)\n", n, ls, n / ls
    printf "ratio: toch-calc takes %.2f times the least batch'\''s CPU time\n", s / ls
    printf "peak resident memory: %d KiB for %d jobs, %d KiB for %d jobs (least batch %d KiB)\n", kb, n, kb2, m, lkb
}'
