#!/usr/bin/python3
"""Loads the scenario page of the web build in headless Chromium for one
scenario file, performs the user's actions the page's interpreter hands
over, with the browser's own clicks and keys, and reports the verdict it
reached. Every report the page downloaded must arrive in the download
folder with the bytes the page handed over.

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
        verdict = act_until_verdict(driver)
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


# The Latin key under each Russian letter, as Alt with a letter is typed on
# the Russian layout (the page reads the key's code).
RUSSIAN_LETTERS = 'йцукенгшщзхъфывапролджэячсмитьбюё'
LATIN_KEYS = 'qwertyuiop[]asdfghjkl;\'zxcvbnm,.`'


def act_until_verdict(driver):
    """Performs the actions the page's interpreter hands over until it
    reaches its verdict; None when it reaches none."""
    from selenium.common.exceptions import TimeoutException
    if wait_for(lambda: driver.execute_script('return window.TochPage && TochPage.test && 1'), 30) is None:
        return None
    driver.set_script_timeout(60)
    while True:
        try:
            action = driver.execute_async_script('TochPage.test.next(arguments[arguments.length - 1])')
        except TimeoutException:
            return None
        if action['verb'] == 'verdict':
            return driver.execute_script('return TochPage.verdict')
        perform(driver, action)
        driver.execute_script('TochPage.test.done()')


def perform(driver, action):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    verb, window = action['verb'], action['window']
    if verb == 'click':
        driver.execute_script('return TochPage.input(arguments[0])', window).click()
    elif verb == 'close':
        driver.execute_script('return TochPage.element(arguments[0]).querySelector(".close-box")', window).click()
    elif verb == 'menu':
        item = driver.find_element(By.CSS_SELECTOR, '.menu-bar [data-cmd="%d"]' % action['a'])
        driver.execute_script('return arguments[0].closest(".menu").querySelector(".menu-title")', item).click()
        item.click()
    elif verb == 'key':
        key = {'Tab': Keys.TAB, 'ArrowUp': Keys.UP, 'ArrowDown': Keys.DOWN, 'Enter': Keys.ENTER, 'F1': Keys.F1}[action['text']]
        keys = ActionChains(driver)
        if action['a']:
            keys.key_down(Keys.SHIFT).send_keys(key).key_up(Keys.SHIFT)
        else:
            keys.send_keys(key)
        keys.perform()
    elif verb == 'alt':
        letter = action['text'].lower()
        at = RUSSIAN_LETTERS.find(letter)
        ActionChains(driver).key_down(Keys.ALT).send_keys(LATIN_KEYS[at] if at >= 0 else letter).key_up(Keys.ALT).perform()
    elif verb == 'type':
        driver.execute_script('TochPage.test.type(arguments[0], arguments[1])', window, action['text'])
    elif verb == 'choose':
        driver.execute_script('TochPage.test.choose(arguments[0], arguments[1])', window, action['a'])
    else:
        raise ValueError('the page asked for an unknown action: %r' % action)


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
