#!/usr/bin/env bash
# Screenshots of the calculator's input and results pages on a private X
# server: the native window, and toch.exe under Wine beside it (cross-built
# into build/windows) when Wine is there. Both are driven through
# the same job with the same clicks, to be looked at side by side:
#   OUTDIR/native-input.png native-results.png
#   OUTDIR/wine-input.png wine-results.png side-by-side-input.png side-by-side-results.png
# Usage: scripts/window-screenshots.sh [OUTDIR]   (default build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m "${1:-build/screenshots}")
mkdir -p "$out"

scripts/install-deps.sh cmake make g++ libfltk1.3-dev fonts-dejavu-extra xvfb xauth xdotool x11-apps netpbm
native="$root/build/native/ui-linux/toch"
if ! [ -x "$native" ]; then
    cmake --preset native > /dev/null
    cmake --build --preset native --target toch > /dev/null
fi
exe="$root/build/windows/ui/toch.exe"

# shellcheck source=../tests/desktop/drive.sh
. tests/desktop/drive.sh
# shellcheck source=window-display.sh
. scripts/window-display.sh
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    close_window_display
}
trap cleanup EXIT
open_window_display "No Wine (or no Windows build): native screenshots only."

# Grabs a rectangle of the screen: x y width height file.
grab() { xwd -root -silent | xwdtopnm 2> /dev/null | pnmcut "$1" "$2" "$3" "$4" | pnmtopng > "$5"; }

# Runs one job and grabs both pages. The native window shows its menu bar
# and client area (674 x 425); of Wine's window, which draws its own frame,
# the same part is cut out.
shoot() {
    local name=$1 class=$2 window
    window=$(find_window "$class" "$title") || fail "no $name window"
    case $name in
    native)
        eval "$(xdotool getwindowgeometry --shell "$window")"
        frameX=$X frameY=$Y
        pageX=$((X + 5)) pageY=$((Y + 19 + 5))
        xdotool key alt+h Down Return ;;
    wine)
        frameX=3 frameY=22
        pageX=3 pageY=41
        settle="sleep 0.3"
        xdotool mousemove 300 200 key F10; $settle; xdotool key Right Down; $settle; xdotool key Return ;;
    esac
    barX=$pageX
    barY=$((pageY + $(py 215)))
    sleep 0.5
    fill_through_turning_job
    xdotool mousemove 0 0
    sleep 0.5
    grab "$frameX" "$frameY" 674 425 "$out/$name-input.png"
    press_next
    xdotool mousemove 0 0
    sleep 0.5
    grab "$frameX" "$frameY" 674 425 "$out/$name-results.png"
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    pid=""
}

cd "$work"
"$native" &
pid=$!
shoot native toch

if [ -n "$wine" ]; then
    cp "$exe" "$(dirname "$exe")/toch.mht" "$work/"
    LC_ALL=ru_RU.UTF-8 wine toch.exe > /dev/null 2>&1 &
    pid=$!
    shoot wine toch.exe
    for page in input results; do
        pnmcat -lr -jtop <(pngtopnm "$out/native-$page.png") <(pngtopnm "$out/wine-$page.png") | pnmtopng > "$out/side-by-side-$page.png"
    done
fi
ls "$out"
