#!/usr/bin/env bash
# The checked-in images are what scripts/draw-images.py draws, and the
# program's icon holds its four sizes as Windows' tools read them.
# Usage: icons.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$(readlink -f "$1")
work=$2
command -v icotool > /dev/null || { echo "SKIP: icotool missing (scripts/install-deps.sh installs icoutils)"; exit 77; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$work"
python3 "$source_dir/scripts/draw-images.py" "$work"
for file in $(cd "$source_dir" && ls ui/images/*.bmp ui/images/*.ico packaging/icons/*.png); do
    cmp -s "$work/$file" "$source_dir/$file" || fail "$file is not what draw-images.py draws"
done
for file in $(cd "$work" && ls ui/images/* packaging/icons/*); do
    [ -f "$source_dir/$file" ] || fail "$file drawn but not checked in"
done

listing=$(icotool -l "$source_dir/ui/images/lathe.ico") || fail "icotool cannot read lathe.ico"
echo "$listing"
sizes=$(sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1x\2x\3/p' <<< "$listing" | tr '\n' ' ')
[ "$sizes" = "16x16x4 32x32x4 48x48x4 256x256x32 " ] || fail "lathe.ico holds $sizes"
mkdir -p "$work/extracted"
icotool -x -o "$work/extracted" "$source_dir/ui/images/lathe.ico" || fail "icotool cannot extract lathe.ico"
[ "$(ls "$work/extracted" | wc -l)" -eq 4 ] || fail "icotool extracted $(ls "$work/extracted" | wc -l) images, not 4"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "The images pass their checks"
