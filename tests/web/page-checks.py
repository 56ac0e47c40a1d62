#!/usr/bin/python3
"""What only a real browser shows of the page (build/web/site), with the
browser's own input: keys typed by the driver, text pasted through the
clipboard's events, the help's new tab, the window scaled to a narrow
screen. One check per run; the scenarios cover the rest.

Usage: page-checks.py SITE CHECK
Exit status: 0 held, 1 failed, 77 skipped (no browser or web build) unless
TOCH_REQUIRE_BROWSER is set."""
import pathlib
import struct
import sys
import time
import zlib

from webpage import fill_example_job, run_check, wait_for

NEW_CALCULATION, HELP_CONTENTS, FILE_SAVE, FILE_PRINT, FILE_EXIT, CALC_TRACE = 40021, 40016, 40018, 40020, 40019, 40022
WIZARD_BAR, WIZARD_NEXT, IDOK, IDYES = 105, 1007, 1, 6
INPUT_PAGE = 106
GOLDEN = pathlib.Path(__file__).resolve().parent.parent / 'scenarios' / 'golden'
PART_DIAMETER, STRENGTH, NOSE_RADIUS, CUTTER_TYPE = 1043, 1002, 1032, 1015
# The radio groups of the input page: the material, the mode.
MATERIALS, MODES = (1003, 1056, 1004, 1057), (1018, 1019)



class Page:
    def __init__(self, driver, port, width, downloads):
        self.driver = driver
        self.downloads = downloads
        driver.set_window_size(width, 700)
        driver.get('http://127.0.0.1:%d/' % port)
        self.wait('return window.TochPage && TochPage.readyAt')

    def wait(self, script, *args, seconds=10):
        return wait_for(self.driver, script, *args, seconds=seconds)

    def settle(self):
        """Until the program has taken every queued event and waits again."""
        time.sleep(0.2)

    def menu(self, command):
        from selenium.webdriver.common.by import By
        item = self.driver.find_element(By.CSS_SELECTOR, '[data-cmd="%d"]' % command)
        self.driver.execute_script('arguments[0].closest(".menu").querySelector(".menu-title").click()', item)
        item.click()
        self.settle()

    def click(self, dialog, control):
        from selenium.webdriver.common.by import By
        self.driver.find_element(By.CSS_SELECTOR, '[data-dlg="%d"] [data-ctl="%d"]' % (dialog, control)).click()
        self.settle()

    def answer_box(self, caption, button):
        """Presses button of the box on top, which must have caption."""
        from selenium.webdriver.common.by import By
        boxes = self.driver.find_elements(By.CSS_SELECTOR, '.window.box')
        if not boxes or boxes[-1].get_attribute('data-caption') != caption:
            shown = boxes[-1].get_attribute('data-caption') + ': ' + boxes[-1].get_attribute('data-text') if boxes else 'none'
            return expect(False, 'expected the box "%s", shown: %s' % (caption, shown))
        boxes[-1].find_element(By.CSS_SELECTOR, 'button[data-ctl="%d"]' % button).click()
        self.settle()
        return True

    def control(self, dialog, control):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.CSS_SELECTOR, '[data-dlg="%d"] [data-ctl="%d"]' % (dialog, control))

    def keys(self, *keys, alt=False):
        """Keys pressed on the keyboard, to the element with the focus."""
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        chain = ActionChains(self.driver)
        if alt:
            chain.key_down(Keys.ALT)
        chain.send_keys(*keys)
        if alt:
            chain.key_up(Keys.ALT)
        chain.perform()
        self.settle()

    def focused(self):
        """(dialog, control) of the element with the keyboard focus; for
        another element its tag name and class."""
        return self.driver.execute_script(
            'var e = document.activeElement, c = e && e.closest("[data-ctl]"), d = c && c.closest("[data-dlg]");'
            'return c && d ? [d.dataset.dlg | 0, c.dataset.ctl | 0] : [e ? e.tagName : "", e ? e.className : ""]')

    def edit(self, control):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.CSS_SELECTOR, '[data-dlg="106"] [data-ctl="%d"]' % control)

    def paste(self, element, text):
        """The clipboard's paste event, as Ctrl+V raises it, carrying text."""
        self.driver.execute_script(
            'var data = new DataTransfer(); data.setData("text/plain", arguments[1]);'
            'arguments[0].dispatchEvent(new ClipboardEvent("paste", {clipboardData: data, bubbles: true, cancelable: true}));',
            element, text)
        self.settle()


def typed_digits_only(page):
    page.menu(NEW_CALCULATION)
    strength = page.edit(STRENGTH)
    strength.click()
    strength.send_keys('7a5б-0')
    page.settle()
    return expect_value(strength, '750')


def limit_holds_for_pasted_text(page):
    # Windows lets pasted non-digits into a digit-only edit; the limit holds for both
    page.menu(NEW_CALCULATION)
    diameter, radius, strength = page.edit(PART_DIAMETER), page.edit(NOSE_RADIUS), page.edit(STRENGTH)
    for element, pasted, kept in ((diameter, '123.4567', '123.456'), (radius, '1.25', '1.2'), (strength, '7a5', '7a5')):
        element.click()
        page.paste(element, pasted)
        if not expect_value(element, kept):
            return False
    return True


def typed_markup_stays_text(page):
    page.menu(NEW_CALCULATION)
    diameter = page.edit(PART_DIAMETER)
    diameter.click()
    page.paste(diameter, '<b>1')
    diameter.send_keys('<i>')
    page.settle()
    markup = page.driver.execute_script('return document.querySelectorAll("#desktop b, #desktop i").length')
    return expect_value(diameter, '<b>1<i>') and expect(markup == 0, 'typed markup became elements')


def help_opens_in_a_new_tab(page):
    page.menu(HELP_CONTENTS)
    if not page.wait('return TochPage.opened.length'):
        return expect(False, 'the help did not open')
    tabs = page.driver.window_handles
    if not expect(len(tabs) == 2, 'no second tab'):
        return False
    page.driver.switch_to.window(tabs[1])
    opened = page.wait('return document.readyState == "complete" && location.pathname')
    return expect(opened == '/toch.html', 'the new tab shows %s' % opened)


def trace_opens_in_a_new_tab(page):
    grayed = page.driver.execute_script(
        'return document.querySelector(\'[data-cmd="%d"]\').disabled' % CALC_TRACE)
    fill_example_job(page.driver)
    page.click(WIZARD_BAR, WIZARD_NEXT)
    page.menu(CALC_TRACE)
    if not page.wait('return TochPage.pagesOpened.length'):
        return expect(False, 'the trace did not open')
    opened = bytes(page.driver.execute_script('return TochPage.pagesOpened[0]'))
    golden = (GOLDEN / 'trace-through-turning-roughing-steel-16K20.html').read_bytes()
    tabs = page.driver.window_handles
    if not (expect(grayed, 'the trace was offered before the results') and expect(len(tabs) == 2, 'no second tab')
            and expect(opened == golden, 'the trace differs from toch-calc --trace')):
        return False
    page.driver.switch_to.window(tabs[1])
    title = page.wait('return document.readyState == "complete" && document.title')
    return expect(title == 'Ход расчёта — toch', 'the new tab shows %s' % title)


def f1_opens_help(page):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    page.menu(NEW_CALCULATION)
    page.edit(PART_DIAMETER).click()
    ActionChains(page.driver).send_keys(Keys.F1).perform()
    return expect(page.wait('return TochPage.opened.length') == 1, 'F1 opened no help')


def saved_report_downloads(page):
    fill_example_job(page.driver)
    page.click(WIZARD_BAR, WIZARD_NEXT)
    page.menu(FILE_SAVE)
    if not (page.answer_box('Сохранение', IDYES) and page.answer_box('Сообщение', IDOK)):
        return False
    report = page.downloads / 'Result.txt'
    deadline = time.monotonic() + 10
    while not report.is_file() or any(p.suffix == '.crdownload' for p in page.downloads.iterdir()):
        if time.monotonic() > deadline:
            return expect(False, 'no Result.txt downloaded')
        time.sleep(0.05)
    golden = (GOLDEN / 'through-turning-roughing-steel-16K20.txt').read_bytes()
    return expect(report.read_bytes() == golden, 'Result.txt differs from the report the window writes')


def printed_report_reaches_the_print_dialog(page):
    page.driver.execute_script('window.print = function () { TochPage.printDialogs = (TochPage.printDialogs || 0) + 1; }')
    fill_example_job(page.driver)
    page.click(WIZARD_BAR, WIZARD_NEXT)
    page.menu(FILE_PRINT)
    if not page.answer_box('Печать', IDYES):
        return False
    boxes = page.driver.execute_script('return document.querySelectorAll(".window.box").length')
    dialogs = page.driver.execute_script('return TochPage.printDialogs')
    sheet = page.driver.execute_script('return document.getElementById("print-report").textContent')
    golden = (GOLDEN / 'through-turning-roughing-steel-16K20.txt').read_bytes().decode('cp1251')
    return (expect(boxes == 0, 'a box after printing') and expect(dialogs == 1, 'print dialogs: %s' % dialogs)
            and expect(sheet == golden, 'the printed text is not the report')
            and expect(not any(page.downloads.iterdir()), 'a report printed only was downloaded too'))


def alt_letter_opens_the_menu(page):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    # Alt+Р (the key of H in the Latin layout) opens "Расчёт", whose first item is " Новый"
    ActionChains(page.driver).key_down(Keys.ALT).send_keys('h').key_up(Keys.ALT).perform()
    focused = page.driver.execute_script('return document.activeElement.dataset.cmd')
    if not expect(focused == str(NEW_CALCULATION), 'the keyboard is on %s' % focused):
        return False
    ActionChains(page.driver).send_keys(Keys.ENTER).perform()
    page.settle()
    shown = page.driver.execute_script('var p = document.querySelector(\'[data-dlg="106"]\'); return p && !p.hidden')
    return expect(shown, 'the input page did not open')


def narrow_screen_scales_the_window(page):
    zoom = float(page.driver.execute_script('return document.getElementById("desktop").style.zoom'))
    room = page.driver.execute_script('return document.documentElement.clientWidth')
    main = page.driver.execute_script('return document.querySelector(".window.main").offsetWidth')
    return expect(abs(zoom - room / main) < 0.001 and 0.85 < zoom < 1, 'zoom %.3f for %d of %d pixels' % (zoom, room, main))


def radio_buttons_show_the_choice(page):
    # every button of both groups, by the button and by its label, then by
    # the keyboard: one checked after each, in the page and on the screen
    page.menu(NEW_CALCULATION)
    held = True
    for group in (MATERIALS, MODES):
        for by in ('button', 'label'):
            for control in group[1:] + group[:1]:
                holder = page.control(INPUT_PAGE, control)
                target = holder.find_element('css selector', 'input' if by == 'button' else 'span')
                target.click()
                page.settle()
                held &= expect_one_checked(page, group, control, 'a click on the %s of %d' % (by, control))
        from selenium.webdriver.common.keys import Keys
        page.control(INPUT_PAGE, group[0]).find_element('css selector', 'input').click()
        page.settle()
        for key, control in ((Keys.DOWN, group[1]), (Keys.UP, group[0]), (Keys.SPACE, group[0])):
            page.keys(key)
            held &= expect_one_checked(page, group, control, 'the key %r' % key)
            held &= expect(page.focused() == [INPUT_PAGE, control],
                           'after the key %r the focus is on %s, not %d' % (key, page.focused(), control))
    return held


def expect_one_checked(page, group, control, after):
    """Only control of group is checked: the page says so, and the screen
    shows the dot of a checked radio button on it and on no other."""
    wanted = [c == control for c in group]
    inputs = [page.control(INPUT_PAGE, c).find_element('css selector', 'input') for c in group]
    checked = [i.is_selected() for i in inputs]
    drawn = [shows_check_mark(i.screenshot_as_png) for i in inputs]
    return (expect(checked == wanted, 'after %s the page has checked %s of %s' % (after, checked, group))
            and expect(drawn == wanted, 'after %s the screen shows checked %s of %s' % (after, drawn, group)))


def shows_check_mark(png):
    """The middle of a radio button's picture is dark: its dot is drawn."""
    rows = png_rows(png)
    h, w = len(rows), len(rows[0])
    middle = [rows[y][x] for y in (h // 2 - 1, h // 2) for x in (w // 2 - 1, w // 2)]
    return sum(sum(p) for p in middle) / len(middle) < 600


def png_rows(png):
    """The RGB pixels of an 8-bit, not interlaced PNG (as Chromium's
    screenshots are), row by row."""
    pos, data = 8, b''
    while pos < len(png):
        length, kind = struct.unpack('>I4s', png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, _, color = struct.unpack('>IIBB', body[:10])
        elif kind == b'IDAT':
            data += body
        pos += 12 + length
    channels = {2: 3, 6: 4}[color]
    raw, stride = zlib.decompress(data), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 4:
                p = a + b - c
                a = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c
            line[i] = (line[i] + (0, a, b, (a + b) // 2, a)[kind]) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def new_calculation_focuses_the_cutter_list(page):
    # the first time, and after a calculation begun, " Новый" again and "Да"
    page.menu(NEW_CALCULATION)
    held = expect(page.focused() == [INPUT_PAGE, CUTTER_TYPE], 'after the first New the focus is on %s' % page.focused())
    page.edit(PART_DIAMETER).click()
    page.edit(PART_DIAMETER).send_keys('40')
    page.menu(NEW_CALCULATION)
    if not page.answer_box('', IDYES):
        return False
    return held and expect(page.focused() == [INPUT_PAGE, CUTTER_TYPE], 'after New again the focus is on %s' % page.focused())


def focus_returns_after_the_comma_warning(page):
    # Next by Alt with its letter, then by a click; the box closed with Enter.
    # The page gives the element the focus the program sets; that the
    # program sets it on the field after the box is the main window's own
    # doing (ui/), without which this fails.
    from selenium.webdriver.common.keys import Keys
    fill_example_job(page.driver)
    held = True
    for way in ('Alt+а', 'a click on Далее'):
        diameter = page.edit(PART_DIAMETER)
        diameter.click()
        page.keys(Keys.CONTROL, 'a')
        diameter.send_keys('40,5')
        page.settle()
        if way == 'Alt+а':
            page.keys('f', alt=True)   # the key of "а" on the Russian layout
        else:
            page.click(WIZARD_BAR, WIZARD_NEXT)
        boxes = page.driver.execute_script('return Array.from(document.querySelectorAll(".window.box"), b => b.dataset.text)')
        if not expect(boxes == ['Вместо запятых нужно ввести точки'], 'after %s the boxes shown: %s' % (way, boxes)):
            return False
        page.keys(Keys.ENTER)
        held &= expect(page.focused() == [INPUT_PAGE, PART_DIAMETER],
                       'after %s and the comma warning the focus is on %s' % (way, page.focused()))
    return held


def closed_page_starts_afresh(page):
    # Выход, and the close box; "Да": the closing line, and its button
    # starts a fresh calculator
    from selenium.webdriver.common.by import By
    held = True
    page.menu(NEW_CALCULATION)
    for way in ('menu', 'close box'):
        if way == 'menu':
            page.menu(FILE_EXIT)
        else:
            page.driver.find_element(By.CSS_SELECTOR, '.window.main .close-box').click()
            page.settle()
        if not page.answer_box('Выход', IDYES):
            return False
        shown = page.driver.execute_script('return document.getElementById("desktop").innerText.trim()')
        windows = page.driver.execute_script('return document.querySelectorAll("#desktop .window").length')
        if not expect(shown == 'Калькулятор закрыт. Запустить снова' and windows == 0,
                      'after %s and "Да" the page shows %r and %d windows' % (way, shown, windows)):
            return False
        page.driver.find_element(By.CSS_SELECTOR, '#closed button').click()
        if not expect(page.wait('return window.TochPage && TochPage.readyAt && !document.getElementById("closed")'),
                      'the button started no calculator'):
            return False
        page.menu(NEW_CALCULATION)
        held &= expect(page.focused() == [INPUT_PAGE, CUTTER_TYPE], 'the fresh calculator\'s New: the focus is on %s' % page.focused())
    return held


def expect(condition, what):
    if not condition:
        print(what)
    return condition


def expect_value(element, wanted):
    value = element.get_attribute('value')
    return expect(value == wanted, 'the edit shows %r, expected %r' % (value, wanted))


def refused_letter_is_told(page):
    # a letter typed into a digit-only edit: a tip under the edit says so, until the next key
    page.menu(NEW_CALCULATION)
    strength = page.edit(STRENGTH)
    strength.click()
    strength.send_keys('90x')
    page.settle()
    told = page.driver.execute_script(
        'var edit = arguments[0], tips = document.querySelectorAll("[role=tooltip]");'
        'for (var i = 0; i < tips.length; ++i) {'
        '  var tip = tips[i].getBoundingClientRect(), box = edit.getBoundingClientRect();'
        '  if (tip.width > 0 && tips[i].textContent.indexOf(arguments[1]) >= 0 && tip.top >= box.bottom - 1 &&'
        '      tip.top <= box.bottom + 12 && Math.abs(tip.left - box.left) <= 4) return true;'
        '}'
        'return false;', strength, 'Здесь можно вводить только цифры.')
    if not expect(told, 'no tip "Здесь можно вводить только цифры." under the strength edit'):
        return False
    strength.send_keys('5')
    page.settle()
    gone = page.driver.execute_script('return document.querySelectorAll("[role=tooltip]").length === 0')
    return expect(gone, 'the tip stays after the next key') and expect_value(strength, '905')


# name: (check, window width)
CHECKS = {
    'typed-digits-only': (typed_digits_only, 1000),
    'limit-holds-for-pasted-text': (limit_holds_for_pasted_text, 1000),
    'typed-markup-stays-text': (typed_markup_stays_text, 1000),
    'help-opens-in-a-new-tab': (help_opens_in_a_new_tab, 1000),
    'f1-opens-help': (f1_opens_help, 1000),
    'trace-opens-in-a-new-tab': (trace_opens_in_a_new_tab, 1000),
    'alt-letter-opens-the-menu': (alt_letter_opens_the_menu, 1000),
    'saved-report-downloads': (saved_report_downloads, 1000),
    'printed-report-reaches-the-print-dialog': (printed_report_reaches_the_print_dialog, 1000),
    'narrow-screen-scales-the-window': (narrow_screen_scales_the_window, 640),
    'radio-buttons-show-the-choice': (radio_buttons_show_the_choice, 1000),
    'new-calculation-focuses-the-cutter-list': (new_calculation_focuses_the_cutter_list, 1000),
    'focus-returns-after-the-comma-warning': (focus_returns_after_the_comma_warning, 1000),
    'closed-page-starts-afresh': (closed_page_starts_afresh, 1000),
    'refused-letter-is-told': (refused_letter_is_told, 1000),
}


def main():
    site, name = pathlib.Path(sys.argv[1]), sys.argv[2]
    check, width = CHECKS[name]
    return run_check(name, site, lambda driver, server, downloads: check(Page(driver, server.server_port, width, downloads)),
                     'toch-web-page-')


if __name__ == '__main__':
    sys.exit(main())
