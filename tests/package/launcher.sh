#!/usr/bin/env bash
# The desktop menu's launcher, run in an installed tree of its own whose
# toch only notes the folder it was started in: the folder it works in for
# each answer of xdg-user-dir, what it copies there, and the earlier report
# it keeps.
# Usage: launcher.sh LAUNCHER WORK_DIR
set -euo pipefail
launcher=$(readlink -f "$1")
work=$2
rm -rf "$work"
mkdir -p "$work/usr/bin" "$work/usr/share/toch" "$work/tools"
cp "$launcher" "$work/usr/bin/toch-desktop"
printf '# example\n' > "$work/usr/share/toch/lathes.txt"
cat > "$work/usr/bin/toch" <<'STUB'
#!/bin/sh
pwd > "$HOME/started-in"
STUB
chmod +x "$work/usr/bin/toch"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts the launcher with a fresh home; xdg-user-dir answers $1 ("none":
# no xdg-user-dir at all).
start() {
    home="$work/home"
    rm -rf "$home" "$work/tools"/*
    mkdir -p "$home"
    if [ "$1" != none ]; then
        printf '#!/bin/sh\necho "%s"\n' "$1" > "$work/tools/xdg-user-dir"
        chmod +x "$work/tools/xdg-user-dir"
    fi
    HOME=$home PATH="$work/tools:/usr/bin:/bin" "$work/usr/bin/toch-desktop" || fail "launcher failed with xdg-user-dir $1"
}

# Answer of xdg-user-dir, and the folder the program must start in.
while read -r answer folder; do
    answer=${answer//HOME/$work/home}
    folder=${folder//HOME/$work/home}
    start "$answer"
    [ "$(cat "$work/home/started-in" 2> /dev/null)" = "$folder" ] || fail "xdg-user-dir $answer: started in $(cat "$work/home/started-in" 2> /dev/null), not $folder"
    [ -f "$folder/lathes.txt" ] || fail "xdg-user-dir $answer: no example lathes.txt in $folder"
done <<'CASES'
HOME/Documents HOME/Documents/toch
HOME/Документы HOME/Документы/toch
HOME HOME/toch
HOME/ HOME/toch
none HOME/toch
CASES

# An empty answer, as a failing xdg-user-dir gives.
start ""
[ "$(cat "$work/home/started-in")" = "$work/home/toch" ] || fail "empty xdg-user-dir answer: not started in ~/toch"

# The user's own lathes.txt and an earlier report are kept; the report also
# as a copy named after its date, made once.
home="$work/home"
rm -rf "$home" && mkdir -p "$home/Documents/toch"
printf 'own\n' > "$home/Documents/toch/lathes.txt"
printf 'earlier report\r\n' > "$home/Documents/toch/Result.txt"
touch -d '2026-03-04 05:06:07' "$home/Documents/toch/Result.txt"
printf '#!/bin/sh\necho "%s"\n' "$home/Documents" > "$work/tools/xdg-user-dir"
chmod +x "$work/tools/xdg-user-dir"
for run in 1 2; do
    HOME=$home PATH="$work/tools:/usr/bin:/bin" "$work/usr/bin/toch-desktop" || fail "launcher failed with an earlier report"
done
cd "$home/Documents/toch"
[ "$(cat lathes.txt)" = own ] || fail "the user's lathes.txt was replaced"
[ "$(cat Result.txt)" = $'earlier report\r' ] || fail "Result.txt changed"
kept=$(ls Result-*.txt 2> /dev/null || true)
[ "$kept" = "Result-2026-03-04-050607.txt" ] || fail "kept copies: '$kept', not Result-2026-03-04-050607.txt"
[ -z "$kept" ] || cmp -s Result.txt "$kept" || fail "the kept copy differs from the report"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "The launcher passes its checks"
