#!/usr/bin/env bash
# The message ids of toch-calc's sources, as a .pot file at OUTPUT: the
# texts given to Translated, InRussian and MessageId (words/Messages.h).
#   po/extract-messages.sh OUTPUT
set -euo pipefail
cd "$(dirname "$0")/.."
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Translated --keyword=InRussian --keyword=MessageId \
         --package-name=toch-calc --msgid-bugs-address=maintainers@users.noreply.c-seed-938e326b.example \
         --sort-by-file --add-location=file --output="$1" cli/*.cpp words/*.cpp
