#!/usr/bin/env bash
# Every message of toch-calc's sources has its Russian in po/ru.po: the ids
# xgettext finds now, none untranslated or fuzzy, and the catalogue as
# msgfmt --check takes it (the same %s in the Russian as in the English).
#   catalogue-test.sh SOURCE_DIR
set -uo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$source/po/extract-messages.sh" "$work/sources.pot" || { echo "catalogue-test: xgettext failed"; exit 1; }
msgfmt --check --statistics -o /dev/null "$source/po/ru.po" 2>"$work/statistics" || {
    echo "catalogue-test: msgfmt --check refuses po/ru.po:"; cat "$work/statistics"; exit 1; }
if grep -qE 'untranslated|fuzzy' "$work/statistics"; then
    echo "catalogue-test: po/ru.po is not all translated:"; cat "$work/statistics"
    msgattrib --untranslated --only-fuzzy --no-wrap "$source/po/ru.po" 2>/dev/null | grep '^msgid' | head -n 20
    msgattrib --untranslated --no-wrap "$source/po/ru.po" | grep '^msgid' | head -n 20
    exit 1
fi
# Each id of the sources in ru.po (po/update-catalogue.sh adds the new ones)
if ! msgcmp "$source/po/ru.po" "$work/sources.pot" 2>"$work/missing"; then
    echo "catalogue-test: messages of the sources without their Russian in po/ru.po (run po/update-catalogue.sh):"
    cat "$work/missing"
    exit 1
fi
echo "catalogue-test: $(cat "$work/statistics")"
