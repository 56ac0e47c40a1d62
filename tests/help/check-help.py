#!/usr/bin/env python3
"""Checks the built help: toch.html is well-formed HTML (every element
closed in order, no marker of the template left) with the drawing of the
tool angles inline, and toch.mht holds exactly that page in its base64
HTML part.

Usage: check-help.py toch.html toch.mht
"""
import email
import sys
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
# Elements of the inline SVG written self-closed
SVG_EMPTY = {"rect", "polygon", "line", "path", "circle"}


class Checker(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.faults = []
        self.seen = set()

    def where(self):
        line, column = self.getpos()
        return "line %d, column %d" % (line, column + 1)

    def handle_starttag(self, tag, attrs):
        self.seen.add(tag)
        if tag not in VOID:
            self.open.append((tag, self.where()))

    def handle_startendtag(self, tag, attrs):
        self.seen.add(tag)
        if tag not in VOID and tag not in SVG_EMPTY:
            self.faults.append("%s: <%s/> is not an empty element" % (self.where(), tag))

    def handle_endtag(self, tag):
        if not self.open:
            self.faults.append("%s: </%s> closes nothing" % (self.where(), tag))
            return
        top, opened = self.open.pop()
        if top != tag:
            self.faults.append("%s: </%s> closes <%s> of %s" % (self.where(), tag, top, opened))

    def handle_comment(self, data):
        if data.startswith("toch:"):
            self.faults.append("%s: marker left: %s" % (self.where(), data))


def check_html(page):
    checker = Checker()
    checker.feed(page.decode("utf-8"))
    checker.close()
    faults = checker.faults + ["<%s> of %s is never closed" % opened for opened in checker.open]
    for needed in ("svg", "table", "title"):
        if needed not in checker.seen:
            faults.append("no <%s>" % needed)
    if b'<meta charset="utf-8">' not in page:
        faults.append("the page does not say it is UTF-8")
    return faults


def check_mht(page, mht):
    message = email.message_from_bytes(mht)
    if message.get_content_type() != "multipart/related":
        return ["toch.mht is not multipart/related"]
    parts = [part for part in message.walk() if part.get_content_type() == "text/html"]
    if len(parts) != 1:
        return ["toch.mht holds %d HTML parts" % len(parts)]
    part = parts[0]
    faults = []
    if part.get("Content-Transfer-Encoding", "").lower() != "base64":
        faults.append("the HTML part of toch.mht is not base64")
    if part.get_content_charset() != "utf-8":
        faults.append("the HTML part of toch.mht is not UTF-8")
    if part.get_payload(decode=True) != page:
        faults.append("the HTML part of toch.mht is not toch.html")
    return faults


def main():
    page = open(sys.argv[1], "rb").read()
    mht = open(sys.argv[2], "rb").read()
    faults = check_html(page) + check_mht(page, mht)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
