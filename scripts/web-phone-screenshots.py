#!/usr/bin/python3
"""The browser's calculator on a 360 px phone, the example job filled in by
taps: the input page and the results page as one column, saved whole as
docs/web-phone-input-page.png and docs/web-phone-results-page.png. Needs
the web build (cmake --build --preset web).
Usage: scripts/web-phone-screenshots.py [FOLDER]"""
import importlib.util
import pathlib
import sys
import tempfile
import time

root = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(root / 'tests' / 'web'))
from webpage import browser, serve  # noqa: E402

found = importlib.util.spec_from_file_location('phone_checks', root / 'tests' / 'web' / 'phone-checks.py')
checks = importlib.util.module_from_spec(found)
found.loader.exec_module(checks)


def shoot(phone, out):
    """The whole page: the screen made as tall as the page for the picture."""
    height = phone.driver.execute_script('window.scrollTo(0, 0); return document.documentElement.scrollHeight')
    phone.turn(checks.PHONE[0], height)
    phone.driver.save_screenshot(str(out))
    phone.turn(*checks.PHONE)
    print('saved', out)


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / 'docs')
    server = serve(root / 'build' / 'web' / 'site')
    downloads = pathlib.Path(tempfile.mkdtemp(prefix='toch-web-shot-'))
    driver = browser(downloads, *checks.PHONE)
    try:
        phone = checks.Phone(driver, server.server_port, downloads)
        phone.fill_example_job()
        driver.execute_script('document.activeElement.blur()')
        shoot(phone, folder / 'web-phone-input-page.png')
        phone.tap(phone.control(checks.WIZARD_BAR, checks.WIZARD_NEXT))
        time.sleep(0.5)
        shoot(phone, folder / 'web-phone-results-page.png')
    finally:
        driver.quit()
        server.shutdown()


if __name__ == '__main__':
    main()
