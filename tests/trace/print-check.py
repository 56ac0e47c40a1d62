#!/usr/bin/python3
"""The trace of an ordinary and of a failed job printed to PDF on A4 by
headless Chromium (the DevTools protocol's Page.printToPDF): every page
that holds rows of a table holds that table's header too, read page by
page with pdftotext. With --screenshots FOLDER it saves the pictures of
both traces there instead (trace-ordinary-job.png, trace-failed-job.png).

Usage: print-check.py TOCH_CALC [--screenshots FOLDER]
Exit status: 0 held, 1 failed, 77 skipped (no browser or pdftotext) unless
TOCH_REQUIRE_BROWSER is set."""
import base64
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'web'))
from webpage import browser, skip  # noqa: E402

JOB = ['--cutter', 'проходной', '--grade', 'Т15К6', '--lathe', '16К20', '--material', 'CarbonSteel',
       '--strength', '750', '--mode', 'Roughing', '--blank', 'прокат', '--part-diameter', '40',
       '--blank-diameter', '46', '--extent', '120', '--rake', '10', '--clearance', '8', '--inclination', '0',
       '--approach', '45', '--minor-approach', '15', '--nose-radius', '1.0']
# φ = 95° is in no table of the approach angle
FAILED_JOB = [value if value != '45' else '95' for value in JOB]

# The rows of each table and its header, as the page has them
TABLES_SCRIPT = '''
return Array.from(document.querySelectorAll('table')).map(function (table) {
    return { id: table.id,
             head: Array.from(table.querySelectorAll('th')).map(function (th) { return th.textContent; }),
             rows: Array.from(table.querySelectorAll('tr')).filter(function (tr) { return !tr.querySelector('th'); }).map(function (tr) {
                 return Array.from(tr.cells).map(function (td) { return td.textContent; }); }) };
});'''


def pages_of(pdf):
    count = int(re.search(r'Pages:\s+(\d+)', subprocess.run(['pdfinfo', str(pdf)], capture_output=True, text=True,
                                                             check=True).stdout).group(1))
    return [subprocess.run(['pdftotext', '-layout', '-f', str(n), '-l', str(n), str(pdf), '-'], capture_output=True,
                           text=True, check=True).stdout for n in range(1, count + 1)]


def squeeze(text):
    return ' '.join(text.split())


def check_print(driver, page, pdf):
    driver.get(page.as_uri())
    printed = driver.execute_cdp_cmd('Page.printToPDF', {'paperWidth': 8.27, 'paperHeight': 11.69,
                                                         'preferCSSPageSize': True, 'printBackground': True})
    pdf.write_bytes(base64.b64decode(printed['data']))
    tables = driver.execute_script(TABLES_SCRIPT)
    text = squeeze(driver.execute_script('return document.body.innerText'))
    pages = pages_of(pdf)
    whole = '\n'.join(pages)
    failures, split = [], False
    for table in tables:
        header = re.compile(r'\s+'.join(re.escape(cell) for cell in table['head']))
        # A row is known by a cell whose text stands nowhere else in the page,
        # and is printed on one line
        keys = []
        for row in table['rows']:
            unique = [squeeze(cell) for cell in row if len(squeeze(cell)) > 3 and text.count(squeeze(cell)) == 1
                      and squeeze(whole).count(squeeze(cell)) == 1]
            keys += unique[:1]
        on_pages = [n for n, text in enumerate(pages) if any(key in squeeze(text) for key in keys)]
        split = split or len(on_pages) > 1
        for n in on_pages:
            if not header.search(pages[n]):
                found = [key for key in keys if key in squeeze(pages[n])]
                failures.append("%s: page %d has rows of table %s without its header (%s)" % (pdf.name, n + 1, table["id"], ", ".join(found)))
    if len(pages) < 2 or not split:
        failures.append('%s: %d pages, no table across two: the check checks nothing' % (pdf.name, len(pages)))
    return failures


def screenshot(driver, page, png):
    driver.get(page.as_uri())
    height = driver.execute_script('return document.documentElement.scrollHeight')
    driver.set_window_size(900, height + 40)
    shot = driver.execute_cdp_cmd('Page.captureScreenshot', {'format': 'png', 'captureBeyondViewport': True})
    png.write_bytes(base64.b64decode(shot['data']))


def main():
    toch_calc = sys.argv[1]
    shots = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 and sys.argv[2] == '--screenshots' else None
    if not shots and not (shutil.which('pdftotext') and shutil.which('pdfinfo')):
        skip('no pdftotext (poppler-utils)')
    try:
        import selenium  # noqa: F401
    except ImportError:
        skip('no python3-selenium')
    folder = pathlib.Path(tempfile.mkdtemp(prefix='toch-trace-print-'))
    traces = {'ordinary-job': JOB, 'failed-job': FAILED_JOB}
    for name, job in traces.items():
        subprocess.run([toch_calc, *job, '--trace', str(folder / (name + '.html'))], capture_output=True)
    driver = browser(folder, 900, 1200)
    try:
        if shots:
            for name in traces:
                screenshot(driver, folder / (name + '.html'), shots / ('trace-%s.png' % name))
            return 0
        failures = []
        for name in traces:
            failures += check_print(driver, folder / (name + '.html'), folder / (name + '.pdf'))
        for failure in failures:
            print(failure)
        print('trace print: %s' % ('failed' if failures else 'held'))
        return 1 if failures else 0
    finally:
        driver.quit()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
