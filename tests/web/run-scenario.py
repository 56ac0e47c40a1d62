#!/usr/bin/python3
"""Loads the scenario page of the web build in headless Chromium for one
scenario file, and reports the verdict the page's interpreter reached.
Every report the page downloaded must arrive in the download folder with
the bytes the page handed over.

Usage: run-scenario.py SCENARIO_SITE FILE.scn
Exit status: 0 held, 1 failed, 77 skipped (no browser, no web build, or a
file a browser cannot run) unless TOCH_REQUIRE_BROWSER is set.
"""
import os
import pathlib
import shutil
import sys
import tempfile
import time

from webpage import browser, require_browser, serve

def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value is not None:
            return value
        time.sleep(0.05)
    return None



def main():
    site, scenario = pathlib.Path(sys.argv[1]), sys.argv[2]
    require_browser(site)

    server = serve(site)
    downloads = pathlib.Path(tempfile.mkdtemp(prefix='toch-web-downloads-'))
    driver = browser(downloads)
    try:
        driver.get('http://127.0.0.1:%d/index.html?scenario=%s' % (server.server_port, scenario))
        verdict = wait_for(lambda: driver.execute_script('return window.TochPage && TochPage.verdict'), 60)
        if verdict is None:
            errors = driver.execute_script('return document.body.innerText.slice(0, 2000)')
            print('%s: the page reached no verdict\n%s' % (scenario, errors))
            return 1
        if verdict.startswith('skip: '):
            print('%s: skipped, steps without meaning in a browser: %s' % (scenario, verdict[6:]))
            return 77
        if verdict:
            print(verdict)
            return 1
        handed = driver.execute_script('return TochPage.downloads')
        last = {d['name']: bytes(d['bytes']) for d in handed}
        for name, expected in last.items():
            arrived = wait_for(lambda: latest_download(downloads, name, len(handed)), 20)
            if arrived is None:
                print('%s: the download of %s did not arrive' % (scenario, name))
                return 1
            if arrived != expected:
                print('%s: the downloaded %s differs from the bytes the page handed over' % (scenario, name))
                return 1
        print('%s: held in the browser%s' % (scenario, ''.join(', %s downloaded' % n for n in last)))
        return 0
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(downloads, ignore_errors=True)


def latest_download(folder, name, count):
    """The bytes of the last of count downloads of name: Chromium names
    the later ones "stem (N).ext"; None while any is still arriving."""
    if any(p.suffix == '.crdownload' for p in folder.iterdir()):
        return None
    stem, ext = os.path.splitext(name)
    files = sorted(folder.glob(glob_escape(stem) + '*' + glob_escape(ext)), key=lambda p: p.stat().st_mtime_ns)
    if len(files) < count:
        return None
    return files[-1].read_bytes()


def glob_escape(text):
    return ''.join('[%s]' % c if c in '*?[' else c for c in text)


if __name__ == '__main__':
    sys.exit(main())
