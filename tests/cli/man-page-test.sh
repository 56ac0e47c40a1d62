#!/usr/bin/env bash
# The manual page of toch-calc: groff formats it without a warning, man -l
# shows it with its first heading (NAME, or ИМЯ for the Russian page), it
# describes every option toch-calc --help lists, and each list option's
# entry names the very texts --help gives for it, from the lists' tables.
#   man-page-test.sh MAN_PAGE TOCH_CALC HEADING
set -uo pipefail
page=$1 tool=$2 heading=$3

warnings=$(groff -k -Tutf8 -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || { echo "man-page-test: groff warns of $page:"; echo "$warnings"; exit 1; }

shown=$(MANPAGER=cat MANWIDTH=80 man -l "$page" 2>&1)
first=$(sed -n '/^[^ ]/p' <<<"$shown" | sed -n 2p)
[ "$first" = "$heading" ] || { echo "man-page-test: man -l $page shows '$first' where '$heading' belongs:"; head -n 5 <<<"$shown"; exit 1; }

options=$("$tool" --help | grep -o -- '^  \(-[a-zA-Z], \)\?--[a-z-]*' | sed 's/^ *\(-[a-zA-Z], \)\?//')
[ -n "$options" ] || { echo "man-page-test: no options in toch-calc --help"; exit 1; }
# Each option stands in a bold macro of its own (.B, .BI or .BR).
described=$(sed 's/\\-/-/g' "$page" | grep -E '^\.(B|BI|BR) ')
missing=""
for option in $options; do
    grep -qE -- "^\.(B|BI|BR) (.* )?$option( |\"|$)" <<<"$described" || missing="$missing $option"
done
[ -z "$missing" ] || { echo "man-page-test: $page does not describe:$missing"; exit 1; }

# --help gives a list option's texts on the line after it, indented.
lists=$("$tool" --help | awk '/^  --[a-z-]+ VALUE/ { option = $1; next }
                              option && /^                             [^ ]/ { sub(/^ +/, ""); print option "\t" $0 }
                              { option = "" }')
[ -n "$lists" ] || { echo "man-page-test: no list texts in toch-calc --help"; exit 1; }
wrong=""
while IFS=$'\t' read -r option texts; do
    # The option's entry: from its .BI line to the next paragraph macro, as one line
    entry=$(sed 's/\\-/-/g' "$page" | awk -v option="$option" '
        $1 == ".BI" && $2 == option { inside = 1; next }
        inside && /^\.(TP|PP|SS|SH)/ { exit }
        inside { printf "%s ", $0 }')
    [[ "$entry" == *"$texts"[.\;]* ]] || wrong="$wrong $option"
done <<<"$lists"
[ -z "$wrong" ] || { echo "man-page-test: $page does not list the texts --help gives for:$wrong"; exit 1; }
echo "man-page-test: $(echo $options | wc -w) options described, $(wc -l <<<"$lists") lists as --help gives them, no warnings"
