#!/usr/bin/env python3
"""Writes the Russian catalogue po/ru.po as the C++ table RussianMessages.cpp
(words/RussianMessages.h), for the build that has no gettext and for the texts
toch-calc writes in Russian whatever the locale. Entries msgfmt leaves out
(fuzzy or untranslated) are left out too, so the table says what the .mo
file says.

Usage: catalogue-table.py RU_PO OUTPUT_CPP
"""
import ast
import sys


def entries(path):
    """(msgid, msgstr, fuzzy) of each entry of the catalogue at path."""
    entry, field, fuzzy = {}, None, False
    with open(path, encoding="utf-8") as po:
        for line in list(po) + [""]:
            line = line.strip()
            if line.startswith('"') and field:
                entry[field] += ast.literal_eval(line)
                continue
            if (not line or line.startswith("#,") or line.startswith("msgid ")) and "msgid" in entry and "msgstr" in entry:
                yield entry["msgid"], entry["msgstr"], fuzzy
                entry, field, fuzzy = {}, None, False
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
            for keyword in ("msgctxt", "msgid_plural", "msgid", "msgstr"):
                if line.startswith(keyword + " "):
                    field = keyword
                    entry[field] = ast.literal_eval(line[len(keyword) + 1:])
                    break


def c_literal(text):
    """text as a narrow C++ literal of its UTF-8 bytes, octal escapes for all
    but printable ASCII."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\' or not 32 <= byte < 127:
            out.append("\\%03o" % byte)
        else:
            out.append(char)
    return '"' + "".join(out) + '"'


def main():
    po_path, cpp_path = sys.argv[1:3]
    table = sorted((msgid.encode("utf-8"), msgid, msgstr)
                   for msgid, msgstr, fuzzy in entries(po_path) if msgid and msgstr and not fuzzy)
    lines = ["// Made from po/ru.po by po/catalogue-table.py; not edited by hand.",
             '#include "RussianMessages.h"', "",
             "const RussianMessage RussianMessages[] = {"]
    lines += ["    { %s,\n      %s }," % (c_literal(msgid), c_literal(msgstr)) for _, msgid, msgstr in table]
    lines += ["};", "const int RussianMessageCount = %d;" % len(table), ""]
    with open(cpp_path, "w", encoding="ascii") as cpp:
        cpp.write("\n".join(lines))


main()
