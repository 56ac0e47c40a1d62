"""Debian's headless Chromium, driven by chromium-driver, over a static
server of a folder of the web build on 127.0.0.1: what the browser tests,
the benchmark and the screenshot share."""
import functools
import http.server
import threading

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'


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
