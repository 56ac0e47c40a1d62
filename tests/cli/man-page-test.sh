#!/usr/bin/env bash
# The manual page of toch-calc: groff formats it without a warning, man -l
# shows it with its first heading (NAME, or ИМЯ for the Russian page), and it
# describes every option toch-calc --help lists.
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
echo "man-page-test: $(echo $options | wc -w) options described, no warnings"
