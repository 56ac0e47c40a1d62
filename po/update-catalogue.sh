#!/usr/bin/env bash
# Makes po/toch-calc.pot anew from toch-calc's sources and merges it into
# po/ru.po, whose new entries then want their Russian (msgcmp, as the test
# cli.catalogue runs it, names them).
#   po/update-catalogue.sh
set -euo pipefail
cd "$(dirname "$0")/.."
po/extract-messages.sh po/toch-calc.pot
msgmerge --quiet --update --backup=none --no-fuzzy-matching po/ru.po po/toch-calc.pot
