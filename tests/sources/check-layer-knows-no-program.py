#!/usr/bin/env python3
"""Fails when a source of the Win32 layer (platform/, its C++ files and the
page's script) names the calculator: its window class, its files or its
help format. What the program needs reaches the layer through its calls.

Usage: check-layer-knows-no-program.py SOURCE_FOLDER
"""
import os
import re
import sys

# The window class, the report, the passport file, the help documents.
PROGRAM_NAMES = re.compile(r"MinProg|Result\.txt|lathes\.txt|toch\.html|\.mht\b", re.IGNORECASE)
CHECKED = (".cpp", ".h", ".js")


def main():
    root = sys.argv[1]
    found = []
    for folder, _, files in os.walk(os.path.join(root, "platform")):
        for name in sorted(files):
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            if not name.endswith(CHECKED):
                continue
            with open(path, encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    if PROGRAM_NAMES.search(line):
                        found.append("  %s:%d: %s" % (relative, number, line.strip()))
    if found:
        print("The layer names the program:\n" + "\n".join(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
