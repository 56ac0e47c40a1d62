#!/usr/bin/env bash
# Start-to-first-drawn-window time and peak memory of the calculator as
# whole processes, on a private X server: the native window, and toch.exe
# under Wine (cross-built into build/windows) when Wine is there, with
# the ratios. Goals for the native window: first window within 100 ms, peak
# memory below 15 MB. Figures only; nothing here passes or fails.
# Usage: scripts/window-performance.sh [RUNS]   (default 7; medians shown)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-7}

scripts/install-deps.sh cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev libfltk1.3-dev fonts-dejavu-extra \
    libx11-dev xvfb xauth
cmake --preset native > /dev/null
cmake --build --preset native --target toch toch_first_window > /dev/null
probe="$root/build/native/bench/toch_first_window"
native="$root/build/native/ui-linux/toch"
exe="$root/build/windows/ui/toch.exe"

# shellcheck source=window-display.sh
. scripts/window-display.sh
trap close_window_display EXIT
open_window_display "No Wine (or no Windows build): the native window only."

cd "$work"
cp "$root/build/native/toch.html" .
echo "== native toch (FLTK), $runs runs"
"$probe" "$runs" "$native" | tee native.txt
read -r _ nativeMs _ nativeKb < <(tail -n1 native.txt)

if [ -n "$wine" ]; then
    cp "$exe" .
    echo "== toch.exe under Wine, $runs runs (after one warm-up run; the Wine server is already running)"
    LC_ALL=ru_RU.UTF-8 "$probe" 1 wine toch.exe > /dev/null
    LC_ALL=ru_RU.UTF-8 "$probe" "$runs" wine toch.exe | tee wine.txt
    read -r _ wineMs _ wineKb < <(tail -n1 wine.txt)
fi

echo
printf '%-28s %12s %16s\n' "" "first window" "peak memory"
printf '%-28s %9s ms %13s kB\n' "native toch" "$nativeMs" "$nativeKb"
if [ -n "$wine" ]; then
    printf '%-28s %9s ms %13s kB   (the toch.exe process; the Wine server comes on top)\n' "toch.exe under Wine" "$wineMs" "$wineKb"
    awk -v a="$nativeMs" -v b="$wineMs" -v c="$nativeKb" -v d="$wineKb" \
        'BEGIN { printf "%-28s %12.2f %16.2f\n", "native / Wine", a / b, c / d }'
fi
awk -v a="$nativeMs" -v c="$nativeKb" 'BEGIN {
    printf "goals: first window <= 100 ms: %s; peak memory < 15 MB: %s\n",
           (a <= 100 ? "met" : "missed"), (c < 15 * 1024 ? "met" : "missed") }'
