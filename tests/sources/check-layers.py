#!/usr/bin/env python3
"""Fails when a source includes a header of a layer above its own.

The calculation runs one way: text/ at the bottom, core/ above it, the
stages (feed/, machine/, power/) above core/ and beside one another, the
pass above the stages; the report reads core/ alone. The words of a job
(words/) sit above the pass, the trace above them, the window (ui/) above
the trace; none of them knows toch-calc's front end (cli/). The Win32 layer
and its resource generator (platform/) know text/ and nothing of the program.
A header is looked for beside the including file, then from the root.

Usage: check-layers.py SOURCE_FOLDER
"""
import os
import re
import sys

# Each folder and the folders whose headers it may include, itself aside
MAY_INCLUDE = {
    "text": set(),
    "core": {"text"},
    "feed": {"core", "text"},
    "machine": {"core", "text"},
    "power": {"core", "text"},
    "pass": {"feed", "machine", "power", "core", "text"},
    "report": {"core", "text"},
    "platform": {"text"},
    "words": {"pass", "report", "feed", "machine", "power", "core", "text"},
    "trace": {"words", "pass", "report", "feed", "machine", "power", "core", "text"},
    "ui": {"platform", "trace", "words", "pass", "report", "feed", "machine", "power", "core", "text"},
}
# The program's folders; any other include is the system's or a library's
PROGRAM_FOLDERS = set(MAY_INCLUDE) | {"cli", "help", "jobs", "tests", "bench"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    return path.split("/", 1)[0]


def main():
    root = sys.argv[1]
    faults = []
    for layer in sorted(MAY_INCLUDE):
        for folder, folders, files in os.walk(os.path.join(root, layer)):
            folders.sort()
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                source = os.path.join(folder, name)
                path = os.path.relpath(source, root).replace(os.sep, "/")
                with open(source, encoding="utf-8") as f:
                    text = f.read()
                for included in INCLUDE.findall(text):
                    beside = os.path.normpath(os.path.join(os.path.dirname(path), included)).replace(os.sep, "/")
                    found = beside if os.path.exists(os.path.join(root, beside)) else included
                    other = layer_of(found)
                    if other != layer and other in PROGRAM_FOLDERS and other not in MAY_INCLUDE[layer]:
                        faults.append(f"{path}: includes {found}")
    if faults:
        print("Includes against the direction of the layers:")
        print("\n".join("  " + fault for fault in faults))
        print("A layer includes only those below it: text/ < core/ < feed/, machine/, power/ < pass/;\n"
              "report/ over core/; words/ < trace/ < ui/ over the pass, none over cli/;\n"
              "platform/ over text/ (tests/sources/check-layers.py).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
