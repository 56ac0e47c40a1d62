"""Debian's headless Chromium, driven by chromium-driver, over a static
server of a folder of the web build on 127.0.0.1: what the browser tests,
the benchmark and the screenshot share."""
import functools
import http.server
import os
import sys
import threading

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'


def skip(reason):
    """Exits as a skipped test (77), or as a failed one when
    TOCH_REQUIRE_BROWSER says the browser and the web build must be there."""
    print('skipped: ' + reason)
    if os.environ.get('TOCH_REQUIRE_BROWSER'):
        print('TOCH_REQUIRE_BROWSER is set: a missing browser or web build fails')
        sys.exit(1)
    sys.exit(77)


def require_browser(site):
    """Skips unless Chromium, its driver, selenium and the page in site are there."""
    if not (os.access(CHROMIUM, os.X_OK) and os.access(CHROMEDRIVER, os.X_OK)):
        skip('no chromium or chromium-driver')
    try:
        import selenium  # noqa: F401
    except ImportError:
        skip('no python3-selenium')
    if not (site / 'toch.js').is_file():
        skip('no web build in %s (cmake --preset web && cmake --build --preset web)' % site)


def serve(folder):
    """A static server of folder on 127.0.0.1, on a free port."""
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm'}

    def log_message(self, *args):
        pass


def browser(downloads, width=1000, height=700):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                     '--disable-popup-blocking', '--window-size=%d,%d' % (width, height)):
        options.add_argument(argument)
    options.add_experimental_option('prefs', {
        'download.default_directory': str(downloads), 'download.prompt_for_download': False,
        'profile.default_content_setting_values.automatic_downloads': 1})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': str(downloads)})
    return driver


# The through-turning job of tests/scenarios/through-turning-roughing-steel-16K20.scn
EXAMPLE_LISTS = {1015: 'проходной', 1016: 'Т15К6', 1017: '16К20', 1067: 'прокат'}
EXAMPLE_EDITS = {1043: '40', 1044: '46', 1045: '120', 1002: '750', 1028: '10', 1027: '8', 1029: '0', 1030: '45',
                 1031: '15', 1032: '1.0'}
CARBON_STEEL, ROUGHING, NEW_CALCULATION = 1003, 1018, 40021


def input_control(driver, control):
    from selenium.webdriver.common.by import By
    return driver.find_element(By.CSS_SELECTOR, '[data-dlg="106"] [data-ctl="%d"]' % control)


def choose_menu(driver, command):
    from selenium.webdriver.common.by import By
    item = driver.find_element(By.CSS_SELECTOR, '[data-cmd="%d"]' % command)
    driver.execute_script('arguments[0].closest(".menu").querySelector(".menu-title").click()', item)
    item.click()


def fill_example_job(driver):
    """The example job typed, clicked and chosen with the browser's own input."""
    import time
    from selenium.webdriver.support.ui import Select
    choose_menu(driver, NEW_CALCULATION)
    time.sleep(0.2)
    ctl = lambda control: input_control(driver, control)  # noqa: E731
    Select(ctl(1015)).select_by_visible_text(EXAMPLE_LISTS[1015])
    ctl(CARBON_STEEL).click()
    for control in (1016, 1017):
        Select(ctl(control)).select_by_visible_text(EXAMPLE_LISTS[control])
    for control, text in EXAMPLE_EDITS.items():
        ctl(control).click()
        ctl(control).send_keys(text)
    ctl(ROUGHING).click()
    Select(ctl(1067)).select_by_visible_text(EXAMPLE_LISTS[1067])
    time.sleep(0.2)


# Every label-like element of the shown pages whose text is wider than the
# room its box gives it, or whose text lies over another control.
LABELS_OUT_OF_THEIR_BOXES = r'''
var faults = [];
var pages = document.querySelectorAll('.dialog:not([hidden])');
// the words' extent: a wrapping label's spaces hang past its edge unseen
function textRect(el) {
    var left = Infinity, right = -Infinity, top = Infinity, bottom = -Infinity;
    var walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT), node, word, range = document.createRange();
    while ((node = walker.nextNode())) {
        var words = /\S+/g;
        while ((word = words.exec(node.data))) {
            range.setStart(node, word.index);
            range.setEnd(node, word.index + word[0].length);
            var r = range.getBoundingClientRect();
            left = Math.min(left, r.left); right = Math.max(right, r.right);
            top = Math.min(top, r.top); bottom = Math.max(bottom, r.bottom);
        }
    }
    return {left: left, right: right, top: top, bottom: bottom};
}
function name(el) { return (el.closest('[data-dlg]') || {dataset: {}}).dataset.dlg + '/' + el.dataset.ctl + ' "' + el.textContent + '"'; }
pages.forEach(function (page) {
    var controls = page.querySelectorAll('.edit, .combo, .push, .radio, .check');
    page.querySelectorAll('.static, .push, .radio, .check, .groupbox').forEach(function (el) {
        if (el.closest('[hidden]') || !el.textContent.trim()) return;
        var box = el.getBoundingClientRect();
        var style = getComputedStyle(el);
        var left = box.left + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft);
        var right = box.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight);
        var holder = el.classList.contains('groupbox') ? el.querySelector('legend')
                   : el.classList.contains('radio') || el.classList.contains('check') ? el.querySelector('span') : el;
        var text = textRect(holder);
        if (text.left < left - 0.5 || text.right > right + 0.5)
            faults.push(name(el) + ': text ' + text.left.toFixed(1) + '..' + text.right.toFixed(1) +
                        ' in a box ' + left.toFixed(1) + '..' + right.toFixed(1));
        if (!el.classList.contains('static')) return;
        controls.forEach(function (control) {
            var c = control.getBoundingClientRect();
            if (control.closest('[hidden]') || c.width === 0) return;
            if (text.left < c.right - 0.5 && c.left < text.right - 0.5 && text.top < c.bottom - 0.5 && c.top < text.bottom - 0.5)
                faults.push(name(el) + ' lies over ' + name(control));
        });
    });
});
return faults;
'''
