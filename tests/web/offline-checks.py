#!/usr/bin/python3
"""The page around the window (build/web/site) in Chromium: labels that fit
their boxes at the desktop size, the page and its help opened again after
the server has gone, the help on a phone's width, the line that says how
to begin. One check per run.

Usage: offline-checks.py SITE CHECK
Exit status: 0 held, 1 failed, 77 skipped (no browser or web build) unless
TOCH_REQUIRE_BROWSER is set."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

from webpage import LABELS_OUT_OF_THEIR_BOXES, browser, choose_menu, fill_example_job, require_browser, serve

NEW_CALCULATION, HELP_CONTENTS, FILE_EXIT, IDYES = 40021, 40016, 40019, 6
PAGE_SOURCES = pathlib.Path(__file__).resolve().parents[2] / 'platform' / 'web'
INPUT_PAGE, RESULTS_PAGE, WIZARD_BAR, WIZARD_NEXT = 106, 108, 105, 1007

def wait(driver, script, *args, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = driver.execute_script(script, *args)
        if value:
            return value
        time.sleep(0.05)
    return None


def open_page(driver, port, width, height):
    driver.set_window_size(width, height)
    driver.get('http://127.0.0.1:%d/' % port)
    return wait(driver, 'return window.TochPage && TochPage.readyAt')


def shown(driver, page):
    return driver.execute_script('var p = document.querySelector(\'[data-dlg="%d"]\'); return !!p && !p.hidden' % page)


def calculate_example(driver, check_input_page=lambda: []):
    """The example job typed (check_input_page looks at the page then) and
    the results page asked for; what the check found, and whether the
    results page shows."""
    fill_example_job(driver)
    found = check_input_page()
    driver.find_element('css selector', '[data-dlg="%d"] [data-ctl="%d"]' % (WIZARD_BAR, WIZARD_NEXT)).click()
    return found, wait(driver, 'return !!document.querySelector(\'[data-dlg="%d"]:not([hidden])\')' % RESULTS_PAGE)


def labels_fit_their_boxes(driver, server):
    open_page(driver, server.server_port, 1280, 800)
    faults, results = calculate_example(driver, lambda: driver.execute_script(LABELS_OUT_OF_THEIR_BOXES))
    if not expect(results, 'the results page did not open'):
        return False
    time.sleep(0.2)
    faults += driver.execute_script(LABELS_OUT_OF_THEIR_BOXES)
    for fault in faults:
        print(fault)
    return not faults


def works_without_the_server(driver, server):
    open_page(driver, server.server_port, 1280, 800)
    # the first visit caches the page and its help
    if not expect(wait(driver, 'return !!navigator.serviceWorker.controller', seconds=20),
                  'no service worker controls the page'):
        return False
    server.shutdown()
    server.server_close()
    driver.refresh()
    if not expect(wait(driver, 'return window.TochPage && TochPage.readyAt'), 'the page did not start without its server'):
        return False
    if not expect(calculate_example(driver)[1], 'no results without the server'):
        return False
    choose_menu(driver, HELP_CONTENTS)
    if not wait(driver, 'return TochPage.opened.length'):
        boxes = driver.execute_script('return Array.from(document.querySelectorAll(".window.box"), b => b.dataset.text)')
        return expect(False, 'the help did not open without the server; boxes: %s; console: %s'
                      % (boxes, [entry['message'] for entry in driver.get_log('browser')]))
    driver.switch_to.window(driver.window_handles[-1])
    heading = wait(driver, 'var h = document.querySelector("h1"); return document.readyState == "complete" && h && h.textContent')
    return expect(heading and 'резания' in heading, 'the help tab shows %r' % heading)


CACHES = 'var done = arguments[0]; caches.keys().then(done, function () { done(null); })'
CACHED_HELP = ('var done = arguments[0]; caches.match("toch.html").then(function (r) { return r.text(); })'
               '.then(done, function () { done(""); })')


def a_new_build_replaces_the_cache(driver, server):
    """A copy of the site visited, then rebuilt with a changed help: the
    next visit brings the new worker, whose cache alone is left."""
    site = pathlib.Path(server.site)
    copy = pathlib.Path(tempfile.mkdtemp(prefix='toch-web-site-'))
    try:
        shutil.copytree(site, copy, dirs_exist_ok=True)
        copied = serve(copy)
        open_page(driver, copied.server_port, 1280, 800)
        wait(driver, 'return !!navigator.serviceWorker.controller', seconds=20)
        first = driver.execute_async_script(CACHES)
        with open(copy / 'toch.html', 'a', encoding='utf-8') as help_page:
            help_page.write('<!-- a new build -->\n')
        files = re.search(r"var FILES = \[(.*)\];", (site / 'sw.js').read_text()).group(1)
        files = [name.strip(" '") for name in files.split(',')][1:]
        version = re.search(r"var CACHE = 'toch-([^-]+)-", (site / 'sw.js').read_text()).group(1)
        subprocess.run(['cmake', '-DSITE=%s' % copy, '-DTEMPLATE=%s' % (PAGE_SOURCES / 'page' / 'sw.js.in'),
                        '-DVERSION=%s' % version, '-DFILES=%s' % ';'.join(files),
                        '-P', str(PAGE_SOURCES / 'ServiceWorker.cmake')], check=True)
        driver.refresh()
        deadline, now = time.monotonic() + 20, first
        while time.monotonic() < deadline and (now == first or len(now) != 1):
            time.sleep(0.1)
            now = driver.execute_async_script(CACHES)
        help_text = driver.execute_async_script(CACHED_HELP)
        copied.shutdown()
        return (expect(first and len(first) == 1 and first[0].startswith('toch-' + version + '-'), 'first caches: %s' % first)
                and expect(now != first and len(now) == 1, 'caches after the new build: %s, before: %s' % (now, first))
                and expect('a new build' in help_text, 'the cache keeps the old help'))
    finally:
        shutil.rmtree(copy, ignore_errors=True)


def help_fits_a_phone(driver, server):
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
    driver.get('http://127.0.0.1:%d/toch.html' % server.server_port)
    wait(driver, 'return document.readyState == "complete"')
    scroll, inner = driver.execute_script('return [document.documentElement.scrollWidth, innerWidth]')
    return expect(scroll <= inner == 390, 'the help lays out %d px wide in a %d px viewport' % (scroll, inner))


def begin_line_until_new(driver, server):
    open_page(driver, server.server_port, 1280, 800)
    line = driver.execute_script('var p = document.getElementById("begin"); return p && p.offsetParent && p.textContent')
    if not expect(line and 'Расчёт → Новый' in line, 'before Новый the page says %r' % line):
        return False
    choose_menu(driver, NEW_CALCULATION)
    gone = wait(driver, 'var p = document.getElementById("begin"); return !p.offsetParent')
    if not expect(gone and shown(driver, INPUT_PAGE), 'the begin line stays beside the input page'):
        return False
    # closed before any page: the line goes with the window
    open_page(driver, server.server_port, 1280, 800)
    choose_menu(driver, FILE_EXIT)
    answer = wait(driver, 'return document.querySelector(\'.window.box button[data-ctl="%d"]\')' % IDYES, seconds=2)
    if answer:
        answer.click()
    closed = wait(driver, 'return !!document.getElementById("closed")')
    gone = wait(driver, 'var p = document.getElementById("begin"); return !p.offsetParent')
    return expect(closed and gone, 'the begin line stays on the closed page')


def expect(condition, what):
    if not condition:
        print(what)
    return condition


CHECKS = {
    'labels-fit-their-boxes': labels_fit_their_boxes,
    'works-without-the-server': works_without_the_server,
    'a-new-build-replaces-the-cache': a_new_build_replaces_the_cache,
    'help-fits-a-phone': help_fits_a_phone,
    'begin-line-until-new': begin_line_until_new,
}


def main():
    site, name = pathlib.Path(sys.argv[1]), sys.argv[2]
    check = CHECKS[name]
    require_browser(site)
    server = serve(site)
    server.site = site
    downloads = pathlib.Path(tempfile.mkdtemp(prefix='toch-web-offline-'))
    driver = browser(downloads)
    try:
        held = check(driver, server)
        print('%s: %s' % (name, 'held' if held else 'failed'))
        return 0 if held else 1
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(downloads, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
