#!/usr/bin/env python3
"""Wraps the help page toch.html into the single-file MHTML document
toch.mht that the Windows window opens. The HTML part is base64, so that
every MHTML reader keeps its line breaks whatever it does with 8-bit text.

Usage: make-help-mht.py toch.html toch.mht
"""
import base64
import re
import sys

BOUNDARY = "----=_toch_help_part"


def header_word(text):
    """An RFC 2047 encoded word for a header holding non-ASCII text."""
    return "=?utf-8?B?" + base64.b64encode(text.encode("utf-8")).decode("ascii") + "?="


def main():
    source, target = sys.argv[1], sys.argv[2]
    html = open(source, "rb").read()
    title = re.search(rb"<title>(.*?)</title>", html, re.S)
    subject = title.group(1).decode("utf-8").strip() if title else "toch"
    body = base64.encodebytes(html).decode("ascii").splitlines()
    lines = [
        "From: <toch>",
        "Subject: " + header_word(subject),
        "MIME-Version: 1.0",
        'Content-Type: multipart/related; boundary="%s"; type="text/html"' % BOUNDARY,
        "",
        "This is a multi-part message in MIME format.",
        "",
        "--" + BOUNDARY,
        'Content-Type: text/html; charset="utf-8"',
        "Content-Transfer-Encoding: base64",
        "Content-Location: file:///C:/toch/toch.htm",
        "",
        *body,
        "",
        "--" + BOUNDARY + "--",
        "",
    ]
    with open(target, "wb") as out:
        out.write("\r\n".join(lines).encode("ascii"))


if __name__ == "__main__":
    main()
