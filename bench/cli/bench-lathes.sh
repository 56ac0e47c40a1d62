#!/usr/bin/env bash
# The cost of a passport file of many lathes to toch-calc --csv: a batch of
# jobs on the last of LATHES file lathes against the same batch on a built-in
# lathe, and the size of the message for a job on a lathe nobody knows.
# Usage: bench/cli/bench-lathes.sh [LATHES] [ROWS]   (default 10000 and 100000;
# needs the native build). Prints both times (best of three, user plus
# system), their ratio and the bytes of the unknown lathe's message.
set -euo pipefail
cd "$(dirname "$0")/../.."

lathes="${1:-10000}"
rows="${2:-100000}"
tool=build/native/cli/toch-calc
[ -x "$tool" ] || { echo "build first: cmake --preset native && cmake --build --preset native" >&2; exit 2; }
scripts/install-deps.sh python3 time

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# In Windows-1251 and short, so that many lathes fit in the file's 1 MB.
python3 - "$lathes" "$work/lathes.txt" <<'PY'
import sys
with open(sys.argv[2], "w", encoding="cp1251") as out:
    for i in range(int(sys.argv[1])):
        out.write(f"станок=Т{i:04d}\nмощность=5\nкпд=1\nпродольные подачи=1-2\n"
                  f"поперечные подачи=1-2\nчастоты вращения=1-2000\n")
PY
last="$(printf 'Т%04d' $((lathes - 1)))"
python3 bench/cli/generate-jobs.py "$rows" > "$work/jobs.csv"
python3 - "$work/jobs.csv" "$last" "$work/on-last.csv" "$work/on-built-in.csv" <<'PY'
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8")))
for path, lathe in ((sys.argv[3], sys.argv[2]), (sys.argv[4], "16К20")):
    with open(path, "w", encoding="utf-8", newline="") as out:
        writer = csv.DictWriter(out, fieldnames=list(rows[0]))
        writer.writeheader()
        for row in rows:
            row["machineModel"] = lathe
            writer.writerow(row)
PY

best() {  # csv -> seconds
    local best=""
    for _ in 1 2 3; do
        /usr/bin/time -f "%U %S" -o "$work/time" "$tool" --lathes "$work/lathes.txt" --csv "$1" > /dev/null 2> /dev/null || true
        read -r user sys < <(tail -n 1 "$work/time")
        seconds=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", u + s }')
        if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then best="$seconds"; fi
    done
    echo "$best"
}

on_last="$(best "$work/on-last.csv")"
on_built_in="$(best "$work/on-built-in.csv")"
message="$("$tool" --lathes "$work/lathes.txt" --cutter проходной --lathe Т99999 2>&1 >/dev/null | wc -c || true)"
awk -v n="$rows" -v l="$lathes" -v a="$on_last" -v b="$on_built_in" -v m="$message" 'BEGIN {
    printf "%d jobs with %d file lathes: %.3f s on the last file lathe, %.3f s on a built-in one (ratio %.2f)\n", n, l, a, b, a / b
    printf "message for an unknown lathe: %d bytes\n", m
}'
