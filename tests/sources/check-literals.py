#!/usr/bin/env python3
"""Fails when a C++ source holds a narrow string literal with non-ASCII
characters that is neither a "..."_cp1251 literal nor in a file whose texts
are UTF-8 (UTF8_FILES below).

Narrow literals are UTF-8 for every compiler. A Russian text the program
keeps or shows in Windows-1251 must say so with the suffix _cp1251, or it
reaches the record, the windows and Result.txt as UTF-8 bytes.
u8"", u"", U"" and L"" literals say their encoding by their type and pass.

Usage: check-literals.py SOURCE_FOLDER
"""
import os
import re
import sys

# Files whose narrow literals are UTF-8 texts: toch-calc's output, the help
# page, the trace, the results' captions they print, and their tests.
UTF8_FILES = {
    "cli/JobColumns.cpp", "cli/Main.cpp", "cli/SingleJob.cpp", "words/Diagnosis.cpp", "words/WorkingValues.cpp",
    "core/ResultFields.cpp",
    "help/HelpTables.cpp", "help/HelpTemplate.cpp", "help/WorkedExample.cpp",
}
UTF8_FOLDERS = ("tests/cli/", "tests/help/", "trace/")
SKIPPED_FOLDERS = {"build", ".git"}

PREFIX = r"(u8|u|U|L)?"
RAW = re.compile(PREFIX + r'R"([^()\\\s]{0,16})\(')
QUOTED = re.compile(PREFIX + r"([\"'])")
SUFFIX = re.compile(r"[A-Za-z_]\w*")
WORD = re.compile(r"\w+")
NUMBER = re.compile(r"[\w.']+")


def string_literals(text):
    """(line, prefix, body, suffix) of every string literal outside comments"""
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif c.isalpha() or c == "_" or c in "\"'":
            raw = RAW.match(text, i)
            quoted = None if raw else QUOTED.match(text, i)
            if raw:
                closing = ")" + raw.group(2) + '"'
                close = text.find(closing, raw.end())
                close = n if close < 0 else close
                body, after = text[raw.end():close], close + len(closing)
            elif quoted:
                j = quoted.end()
                while j < n and text[j] not in (quoted.group(2), "\n"):
                    j += 2 if text[j] == "\\" else 1
                body, after = text[quoted.end():j], j + 1
            else:
                i = WORD.match(text, i).end()
                continue
            literal = raw or quoted
            suffix = SUFFIX.match(text, after)
            suffix = suffix.group(0) if suffix else ""
            if raw or quoted.group(2) == '"':
                yield line, literal.group(1) or "", body, suffix
            line += text.count("\n", i, after)
            i = after + len(suffix)
        elif c.isdigit():
            i = NUMBER.match(text, i).end()
        else:
            i += 1


def main():
    root = sys.argv[1]
    faults = []
    for folder, folders, files in os.walk(root):
        folders[:] = sorted(f for f in folders if f not in SKIPPED_FOLDERS)
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            if path in UTF8_FILES or path.startswith(UTF8_FOLDERS):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as source:
                text = source.read()
            for line, prefix, body, suffix in string_literals(text):
                if prefix == "" and suffix == "" and any(ord(ch) > 127 for ch in body):
                    faults.append(f"{path}:{line}: \"{body[:40]}\"")
    if faults:
        print("Narrow literals with non-ASCII characters are UTF-8, not the program's Windows-1251:")
        print("\n".join("  " + fault for fault in faults))
        print('Write a Windows-1251 text (the record, the windows, the report) as "..."_cp1251\n'
              "(include text/Cp1251.h). A UTF-8 text (toch-calc's output, the help page) belongs\n"
              "in a file listed in UTF8_FILES of tests/sources/check-literals.py.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
