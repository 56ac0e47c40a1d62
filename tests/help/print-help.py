#!/usr/bin/env python3
"""Prints a page (the help, or any page of tables) to A4 PDF in headless
Chromium and reads the PDF back page by page with pdftotext -layout: every
page that holds rows of a table holds that table's header row too, no row
goes on from one page to the next, and a table's caption is on the page
where the table's first row is, never left alone at the foot of the page
before. Prints the number of pages.

To know which table a line of text belongs to, the page gets a probe in
each header row, each body row and each caption before printing: a tiny
text laid over the cell's corner (absolutely placed, so the layout does
not move), which pdftotext reads on the page where the cell was printed.

Usage: print-help.py PAGE.html [PDF]   (PDF: keep the printed file there)
Exits 77 (skipped) without Chromium, its driver, selenium or pdftotext,
unless TOCH_REQUIRE_BROWSER is set.
"""
import base64
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'web'))
import webpage  # noqa: E402

# A4 in inches, the browser's default margins
PRINT_OPTIONS = {'paperWidth': 8.27, 'paperHeight': 11.69, 'printBackground': True}

# Marks every table's header row (H), body rows (R at the top of the row, E
# at its foot) and caption (C): the caption is a <caption>, or a
# <p class="caption"> or heading just before the table; its probe sits at
# its foot, where its last line is.
# Returns what each table is, for the messages.
PROBE_SCRIPT = r'''
const style = document.createElement('style');
style.textContent = 'th, td, caption, p.caption, h2, h3 { position: relative; } '
    + '.print-probe { position: absolute; left: 0; top: 0; font-size: 2px; line-height: 2px; '
    + 'white-space: nowrap; color: #000; } .print-probe.foot { top: auto; bottom: 0; }';
document.head.appendChild(style);
function probe(element, text, atFoot) {
    const span = document.createElement('span');
    span.className = atFoot ? 'print-probe foot' : 'print-probe';
    span.textContent = text;
    element.appendChild(span);
}
const tables = [];
document.querySelectorAll('table').forEach((table, i) => {
    const rows = Array.from(table.rows);
    const isHead = row => row.parentElement.tagName === 'THEAD'
        || Array.from(row.cells).every(cell => cell.tagName === 'TH');
    const head = rows.filter(isHead);
    const body = rows.filter(row => !isHead(row));
    const headText = head.length ? head[0].innerText.replace(/\s+/g, ' ').slice(0, 60) : '';
    head.forEach(row => probe(row.cells[0], '[[H' + i + ']]'));
    body.forEach((row, j) => {
        probe(row.cells[0], '[[R' + i + '.' + j + ']]');
        probe(row.cells[0], '[[E' + i + '.' + j + ']]', true);
    });
    let caption = table.caption;
    const before = table.previousElementSibling;
    if (!caption && before && before.matches("p.caption, h2, h3")) caption = before;
    const captionText = caption ? caption.innerText.replace(/\s+/g, ' ').slice(0, 60) : '';
    if (caption) probe(caption, '[[C' + i + ']]', true);
    tables.push({ name: table.id || ('table ' + (i + 1)), head: headText, caption: captionText,
                  rows: body.length });
});
return tables;
'''

PROBE = re.compile(r'\[\[([HRCE])(\d+)(?:\.(\d+))?\]\]')


def require_tools():
    if not (os.access(webpage.CHROMIUM, os.X_OK) and os.access(webpage.CHROMEDRIVER, os.X_OK)):
        webpage.skip('no chromium or chromium-driver')
    try:
        import selenium  # noqa: F401
    except ImportError:
        webpage.skip('no python3-selenium')
    if not shutil.which('pdftotext'):
        webpage.skip('no pdftotext (poppler-utils)')


def print_pdf(page, pdf, probes):
    """The page printed on A4, with the tables' probes when probes is set;
    returns the tables found."""
    with tempfile.TemporaryDirectory() as downloads:
        driver = webpage.browser(downloads)
        try:
            driver.get(page.resolve().as_uri())
            tables = driver.execute_script(PROBE_SCRIPT) if probes else []
            printed = driver.execute_cdp_cmd('Page.printToPDF', PRINT_OPTIONS)
        finally:
            driver.quit()
    pdf.write_bytes(base64.b64decode(printed['data']))
    return tables


def page_texts(pdf):
    text = subprocess.run(['pdftotext', '-layout', str(pdf), '-'], check=True, capture_output=True).stdout
    pages = text.decode('utf-8').split('\f')
    if pages and not pages[-1].strip():
        pages.pop()
    return pages


def faults_of(tables, pages):
    """Each page with rows of a table and not its header; each caption
    printed on a page before its table's first row."""
    headers, rows, captions, first_rows, row_tops, row_feet = {}, {}, {}, {}, {}, {}
    for number, text in enumerate(pages, 1):
        for kind, table, row in PROBE.findall(text):
            table = int(table)
            if kind == 'H':
                headers.setdefault(table, set()).add(number)
            elif kind == 'C':
                captions.setdefault(table, number)
            elif kind == 'E':
                row_feet[(table, int(row))] = number
            else:
                rows.setdefault(table, set()).add(number)
                row_tops.setdefault((table, int(row)), number)
                if row == '0':
                    first_rows[table] = number
    faults = []
    for table, info in enumerate(tables):
        if info['rows'] and table not in rows:
            faults.append('%s: its rows are not in the printed text' % info['name'])
        for number in sorted(rows.get(table, set()) - headers.get(table, set())):
            faults.append('page %d: rows of %s without its header row «%s»' % (number, info['name'], info['head']))
        for (split, row), top in sorted(row_tops.items()):
            if split == table and row_feet.get((table, row), top) != top:
                faults.append('page %d: row %d of %s goes on to page %d' % (top, row + 1, info['name'],
                                                                          row_feet[(table, row)]))
        if table in captions and captions[table] != first_rows.get(table):
            faults.append('page %d: the caption «%s» of %s is left at the foot of the page, its table starts on page %s'
                          % (captions[table], info['caption'], info['name'], first_rows.get(table)))
    return faults


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    page = pathlib.Path(sys.argv[1])
    require_tools()
    with tempfile.TemporaryDirectory() as folder:
        plain = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else pathlib.Path(folder) / 'plain.pdf'
        probed = pathlib.Path(folder) / 'probed.pdf'
        print_pdf(page, plain, probes=False)
        tables = print_pdf(page, probed, probes=True)
        plain_pages, pages = page_texts(plain), page_texts(probed)
    print('%s: %d A4 pages, %d tables' % (page.name, len(plain_pages), len(tables)))
    if len(pages) != len(plain_pages):
        print('the probes moved the layout: %d pages with them, %d without' % (len(pages), len(plain_pages)))
        sys.exit(1)
    faults = faults_of(tables, pages)
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
