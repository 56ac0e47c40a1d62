#!/usr/bin/python3
"""The input page of the browser's calculator, filled in with the mouse and
the keyboard as a user would, saved as a picture (docs/web-input-page.png
by default). Needs the web build (cmake --build --preset web).
Usage: scripts/web-screenshot.py [OUT.png]"""
import pathlib
import sys
import tempfile
import time

root = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(root / 'tests' / 'web'))
from webpage import browser, fill_example_job, input_control, serve  # noqa: E402

from selenium.webdriver.common.by import By  # noqa: E402


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / 'docs' / 'web-input-page.png')
    server = serve(root / 'build' / 'web' / 'site')
    driver = browser(tempfile.mkdtemp(prefix='toch-web-shot-'), 800, 700)
    try:
        driver.get('http://127.0.0.1:%d/' % server.server_port)
        time.sleep(0.5)
        fill_example_job(driver)
        input_control(driver, 1043).click()
        time.sleep(0.3)
        driver.find_element(By.CSS_SELECTOR, '.window.main').screenshot(str(out))
        print('saved', out)
    finally:
        driver.quit()
        server.shutdown()


if __name__ == '__main__':
    main()
