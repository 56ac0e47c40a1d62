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
from webpage import browser, serve  # noqa: E402

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import Select  # noqa: E402

JOB_LISTS = {1015: 'проходной', 1016: 'Т15К6', 1017: '16К20', 1067: 'прокат'}
JOB_EDITS = {1043: '40', 1044: '46', 1045: '120', 1002: '750', 1028: '10', 1027: '8', 1029: '0', 1030: '45',
             1031: '15', 1032: '1.0'}
CARBON_STEEL, ROUGHING, NEW_CALCULATION = 1003, 1018, 40021


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / 'docs' / 'web-input-page.png')
    server = serve(root / 'build' / 'web' / 'site')
    driver = browser(tempfile.mkdtemp(prefix='toch-web-shot-'), 800, 700)
    try:
        driver.get('http://127.0.0.1:%d/' % server.server_port)
        time.sleep(0.5)
        driver.find_elements(By.CSS_SELECTOR, '.menu-title')[1].click()
        driver.find_element(By.CSS_SELECTOR, '[data-cmd="%d"]' % NEW_CALCULATION).click()
        time.sleep(0.2)
        ctl = lambda id: driver.find_element(By.CSS_SELECTOR, '[data-dlg="106"] [data-ctl="%d"]' % id)  # noqa: E731
        Select(ctl(1015)).select_by_visible_text(JOB_LISTS[1015])
        ctl(CARBON_STEEL).click()
        for id in (1016, 1017):
            Select(ctl(id)).select_by_visible_text(JOB_LISTS[id])
        for id, text in JOB_EDITS.items():
            ctl(id).click()
            ctl(id).send_keys(text)
        ctl(ROUGHING).click()
        Select(ctl(1067)).select_by_visible_text(JOB_LISTS[1067])
        ctl(1043).click()
        time.sleep(0.3)
        driver.find_element(By.CSS_SELECTOR, '.window.main').screenshot(str(out))
        print('saved', out)
    finally:
        driver.quit()
        server.shutdown()


if __name__ == '__main__':
    main()
