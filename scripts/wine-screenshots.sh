#!/usr/bin/env bash
# Screenshots of the input page filled in and of the results page, taken of
# toch.exe under Wine on Xvfb, as docs/input-page.png and docs/results-page.png;
# the input page again on an English system (code page 1252), as
# docs/input-page-en-us-codepage.png; and on a 144 DPI display as
# docs/input-page-144dpi.png and docs/results-page-144dpi.png (by the layout
# scenario of that DPI).
# Usage: scripts/wine-screenshots.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs}")

scripts/install-deps.sh cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev \
    wine wine64 fonts-wine fonts-dejavu-extra xvfb xauth python3

state=$(mktemp -d /tmp/toch-shots.XXXXXX)
trap 'tests/e2e/wine-e2e.sh teardown "$state"; rm -rf "$state"' EXIT
TOCH_REQUIRE_WINE=1 tests/e2e/wine-e2e.sh setup "$state" "$PWD"
mkdir -p "$state/shots" "$state/shots-en-us" "$out"
tests/e2e/wine-e2e.sh run "$state" "$PWD/build/windows" "$PWD" "$PWD/scripts/screenshots.scn" "$state/shots"
tests/e2e/wine-e2e.sh run-at-dpi "$state" 144 "$PWD/build/windows" "$PWD" "$PWD/tests/e2e/dpi/layout-144dpi.scn" "$state/shots"
for page in input-page results-page input-page-144dpi results-page-144dpi; do
    scripts/bmp-to-png.py "$state/shots/$page.bmp" "$out/$page.png"
    echo "$out/$page.png"
done
TOCH_WINE_LOCALE=en_US.UTF-8 tests/e2e/wine-e2e.sh run "$state" "$PWD/build/windows" "$PWD" "$PWD/scripts/screenshots.scn" \
    "$state/shots-en-us"
scripts/bmp-to-png.py "$state/shots-en-us/input-page.bmp" "$out/input-page-en-us-codepage.png"
echo "$out/input-page-en-us-codepage.png"
