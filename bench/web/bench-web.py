#!/usr/bin/python3
"""Prints the browser page's figures (see bench-web.sh).
Usage: bench-web.py WEB_BUILD_DIR NATIVE_PASS_BENCHMARK"""
import gzip
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tests' / 'web'))
from webpage import browser, serve  # noqa: E402


def wait_for(driver, script, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.02)
    raise SystemExit('the page did not answer: ' + script)


def page_figures(site):
    server = serve(site)
    driver = browser(tempfile.mkdtemp(prefix='toch-web-bench-'))
    try:
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        # every start a first visit: the page's service worker would serve the later ones
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        url = 'http://127.0.0.1:%d/' % server.server_port
        starts, loaded = [], None
        for _ in range(5):
            driver.get('about:blank')
            driver.get(url)
            starts.append(wait_for(driver, 'return window.TochPage && TochPage.readyAt'))
            loaded = driver.execute_script(
                'return performance.getEntries().filter(e => e.entryType == "navigation" || e.entryType == "resource")'
                '.map(e => [e.name, e.transferSize])')
        return starts, loaded
    finally:
        driver.quit()
        server.shutdown()


def browser_pass(site):
    server = serve(site)
    driver = browser(tempfile.mkdtemp(prefix='toch-web-bench-'))
    try:
        times = []
        for _ in range(3):
            driver.get('http://127.0.0.1:%d/' % server.server_port)
            figures = wait_for(driver, 'return window.tochPass', 120)
            if figures['errorBoxes']:
                raise SystemExit('every benchmark job should pass the final check')
            times.append(figures['nanoseconds'])
        return statistics.median(times)
    finally:
        driver.quit()
        server.shutdown()


def native_pass(program):
    out = subprocess.run([program, '--benchmark_format=json'], check=True, capture_output=True, text=True).stdout
    for b in json.loads(out)['benchmarks']:
        if b['name'].endswith('_median'):
            return b['cpu_time'] if b['time_unit'] == 'ns' else None
    raise SystemExit('no median in the native pass benchmark')


def main():
    web, native = pathlib.Path(sys.argv[1]), sys.argv[2]
    site = web / 'site'
    starts, loaded = page_figures(site)
    print('Navigation to the first page that takes input (headless Chromium, local server, no cache):')
    print('  median of 5: %.1f ms   (each: %s)' % (statistics.median(starts), ', '.join('%.1f' % s for s in starts)))

    names = [urllib.parse.urlparse(name).path.lstrip('/') or 'index.html' for name, _ in loaded]
    transferred = sum(size for _, size in loaded)
    raw = sum((site / n).stat().st_size for n in names)
    packed = sum(len(gzip.compress((site / n).read_bytes(), 9)) for n in names)
    print('Everything transferred: %s' % ', '.join(names))
    print('  %.1f KB over the wire (headers included), %.1f KB of files, %.1f KB gzip-compressed'
          % (transferred / 1000, raw / 1000, packed / 1000))
    help_page = site / 'toch.html'
    print('  the help page, fetched only when opened: %.1f KB, %.1f KB gzip-compressed'
          % (help_page.stat().st_size / 1000, len(gzip.compress(help_page.read_bytes(), 9)) / 1000))

    in_browser, natively = browser_pass(web / 'bench-site'), native_pass(native)
    print('One calculation pass: %.0f ns in the browser, %.0f ns natively (pass_benchmark): %.2f times'
          % (in_browser, natively, in_browser / natively))


if __name__ == '__main__':
    main()
