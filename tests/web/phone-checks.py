#!/usr/bin/python3
"""The page on a phone (360 x 740, mobile emulation, touch) and on a desktop
(1280 x 800) in Chromium: a whole job typed, calculated and saved by taps,
nothing wider than the screen, tap targets and text sizes measured, the
desktop's window as it was, rotating that keeps what was typed, and the
names Chromium's accessibility tree gives every control. One check per run.

Usage: phone-checks.py SITE CHECK
Exit status: 0 held, 1 failed, 77 skipped (no browser or web build) unless
TOCH_REQUIRE_BROWSER is set."""
import pathlib
import shutil
import sys
import tempfile
import time

from webpage import (CARBON_STEEL, EXAMPLE_EDITS, EXAMPLE_LISTS, LABELS_OUT_OF_THEIR_BOXES, NEW_CALCULATION,
                     ROUGHING, browser, fill_example_job, require_browser, serve)

FILE_SAVE = 40018
INPUT_PAGE, RESULTS_PAGE, WIZARD_BAR, WIZARD_NEXT = 106, 108, 105, 1007
PART_DIAMETER, CLEARANCE_ANGLE, NOSE_RADIUS, DEPTH_OF_CUT, IDOK, IDYES = 1043, 1027, 1032, 1047, 1, 6
GOLDEN = pathlib.Path(__file__).resolve().parent.parent / 'scenarios' / 'golden'
PHONE, PHONE_TURNED, DESKTOP = (360, 740), (740, 360), (1280, 800)
TAP_HEIGHT_PX, TEXT_PX = 44, 14

# What the user can see of the shown page lying off the screen's width,
# tap targets below TAP_HEIGHT_PX and text below TEXT_PX.
LAYOUT_FAULTS = r'''
var room = document.documentElement.clientWidth, faults = [], minTap = arguments[0], minText = arguments[1];
if (document.documentElement.scrollWidth > room)
    faults.push('the page scrolls sideways: ' + document.documentElement.scrollWidth + ' px in ' + room);
function shown(el) { var r = el.getBoundingClientRect(); return r.width > 0 && r.height > 0 && !el.closest('[hidden]'); }
function name(el) { return el.tagName + '.' + el.className + (el.dataset.ctl ? ' ' + el.dataset.ctl : '') + ' "' + el.textContent.trim().slice(0, 30) + '"'; }
var taps = '.window .edit, .window .combo, .window .push, .window .radio, .window .check, .menu-title, ' +
           '.menu-popup:not([hidden]) button, .close-box';
document.querySelectorAll(taps).forEach(function (el) {
    if (!shown(el)) return;
    var r = el.getBoundingClientRect();
    if (r.left < -0.5 || r.right > room + 0.5) faults.push(name(el) + ' lies at ' + r.left.toFixed(0) + '..' + r.right.toFixed(0));
    if (r.height < minTap - 0.5) faults.push(name(el) + ' is ' + r.height.toFixed(1) + ' px tall');
});
var walker = document.createTreeWalker(document.getElementById('desktop'), NodeFilter.SHOW_TEXT), node;
while ((node = walker.nextNode())) {
    var el = node.parentElement;
    if (!node.data.trim() || !shown(el)) continue;
    var size = parseFloat(getComputedStyle(el).fontSize);
    if (size < minText - 0.01) faults.push(name(el) + ': text ' + size + ' px');
}
return faults;
'''


class Phone:
    """The page in an emulated phone, used by taps."""

    def __init__(self, driver, port, downloads):
        self.driver = driver
        self.downloads = downloads
        self.cdp = driver.execute_cdp_cmd
        self.turn(*PHONE)
        self.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        driver.get('http://127.0.0.1:%d/' % port)
        self.wait('return window.TochPage && TochPage.readyAt')

    def turn(self, width, height):
        self.cdp('Emulation.setDeviceMetricsOverride',
                 {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': True})
        time.sleep(0.2)

    def wait(self, script):
        return wait_for(self.driver, script)

    def element(self, css):
        return self.driver.find_element('css selector', css)

    def control(self, dialog, control):
        return self.element('[data-dlg="%d"] [data-ctl="%d"]' % (dialog, control))

    def tap(self, element):
        """A finger on the middle of element, scrolled to the screen's middle
        as the user scrolls it there."""
        x, y = self.driver.execute_script(
            'arguments[0].scrollIntoView({block: "center"}); var r = arguments[0].getBoundingClientRect();'
            'return [r.left + r.width / 2, r.top + r.height / 2]', element)
        self.cdp('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        self.cdp('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        time.sleep(0.15)

    def type(self, text):
        """Text from the screen keyboard, into the element with the focus."""
        self.cdp('Input.insertText', {'text': text})
        time.sleep(0.1)

    def pick(self, dialog, control, item):
        """The list tapped, and item taken in the phone's picker."""
        from selenium.webdriver.support.ui import Select
        self.tap(self.control(dialog, control))
        Select(self.control(dialog, control)).select_by_visible_text(item)
        time.sleep(0.1)

    def menu(self, command):
        item = self.element('[data-cmd="%d"]' % command)
        self.tap(self.driver.execute_script('return arguments[0].closest(".menu").querySelector(".menu-title")', item))
        faults = self.layout_faults()
        self.tap(item)
        time.sleep(0.2)
        return faults

    def answer_box(self, caption, button):
        boxes = self.driver.find_elements('css selector', '.window.box')
        if not boxes or boxes[-1].get_attribute('data-caption') != caption:
            return expect(False, 'expected the box "%s", shown: %s' % (
                caption, [b.get_attribute('data-caption') for b in boxes]))
        faults = self.layout_faults()
        self.tap(boxes[-1].find_element('css selector', 'button[data-ctl="%d"]' % button))
        time.sleep(0.2)
        return expect(not faults, 'the box "%s": %s' % (caption, faults))

    def layout_faults(self):
        return self.driver.execute_script(LAYOUT_FAULTS, TAP_HEIGHT_PX, TEXT_PX)

    def shown(self, page):
        return self.driver.execute_script('var p = document.querySelector(\'[data-dlg="%d"]\'); return !!p && !p.hidden' % page)

    def fill_example_job(self):
        faults = self.menu(NEW_CALCULATION)
        self.pick(INPUT_PAGE, 1015, EXAMPLE_LISTS[1015])
        self.tap(self.control(INPUT_PAGE, CARBON_STEEL))
        for control in (1016, 1017):
            self.pick(INPUT_PAGE, control, EXAMPLE_LISTS[control])
        for control, text in EXAMPLE_EDITS.items():
            self.tap(self.control(INPUT_PAGE, control))
            self.type(text)
        self.tap(self.control(INPUT_PAGE, ROUGHING))
        self.pick(INPUT_PAGE, 1067, EXAMPLE_LISTS[1067])
        time.sleep(0.2)
        return faults


def wait_for(driver, script, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.02)
    return None


def expect(condition, what):
    if not condition:
        print(what)
    return condition


def job_by_taps_on_a_phone(driver, port, downloads):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    phone = Phone(driver, port, downloads)
    faults = ['the menu: ' + f for f in phone.fill_example_job()]
    faults += ['the input page: ' + f for f in phone.layout_faults()]
    # the tip of a refused letter, and a Tab to a field off the screen
    phone.tap(phone.control(INPUT_PAGE, CLEARANCE_ANGLE))
    phone.type('x')
    faults += ['the tip of a refused letter: ' + f for f in phone.layout_faults()]
    under = driver.execute_script(
        'var tip = document.querySelector("[role=tooltip]"), edit = arguments[0].getBoundingClientRect();'
        'if (!tip) return false; var r = tip.getBoundingClientRect();'
        'return r.top >= edit.bottom - 1 && r.top <= edit.bottom + 12 && Math.abs(r.left - edit.left) <= 4',
        phone.control(INPUT_PAGE, CLEARANCE_ANGLE))
    faults += [] if under else ['no tip under the clearance angle']
    phone.tap(phone.control(INPUT_PAGE, NOSE_RADIUS))
    tapped = driver.execute_script('var c = document.activeElement.closest("[data-ctl]"); return c && c.dataset.ctl | 0')
    faults += [] if tapped == NOSE_RADIUS else ['a tap on the nose radius, with the tip shown, went to %s' % tapped]
    driver.execute_script('window.scrollTo(0, 0)')
    ActionChains(driver).send_keys(Keys.TAB).perform()
    time.sleep(0.2)
    seen = driver.execute_script(
        'var e = document.activeElement, r = e.getBoundingClientRect(), bar = document.querySelector(".dialog.bar");'
        'return [e.closest("[data-ctl]") && e.closest("[data-ctl]").dataset.ctl | 0,'
        '        r.top >= 0 && r.bottom <= bar.getBoundingClientRect().top]')
    faults += [] if seen == [ROUGHING, True] else ['after a Tab from the nose radius: control %d, on the screen: %s' % tuple(seen)]
    typed = driver.execute_script('return arguments[0].value', phone.control(INPUT_PAGE, PART_DIAMETER))
    phone.tap(phone.control(WIZARD_BAR, WIZARD_NEXT))
    if not expect(phone.wait('return !!document.querySelector(\'[data-dlg="%d"]:not([hidden])\')' % RESULTS_PAGE),
                  'the results page did not open; part diameter %r' % typed):
        return False
    time.sleep(0.2)
    faults += ['the results page: ' + f for f in phone.layout_faults()]
    faults += ['the menu: ' + f for f in phone.menu(FILE_SAVE)]
    saved = phone.answer_box('Сохранение', IDYES) and phone.answer_box('Сообщение', IDOK)
    for fault in faults:
        print(fault)
    if not saved:
        return False
    report = downloads / 'Result.txt'
    deadline = time.monotonic() + 10
    while not report.is_file() or any(p.suffix == '.crdownload' for p in downloads.iterdir()):
        if time.monotonic() > deadline:
            return expect(False, 'no Result.txt downloaded')
        time.sleep(0.05)
    golden = (GOLDEN / 'through-turning-roughing-steel-16K20.txt').read_bytes()
    return expect(report.read_bytes() == golden, 'Result.txt differs from the report the window writes') and not faults


# The window laid out at its controls' places: each control where the
# program put it in its page, at the scale of 1.
AT_WIN32_PLACES = r'''
var faults = [], main = document.querySelector('.window.main');
if (document.documentElement.classList.contains('phone')) faults.push('the phone layout at the desktop size');
if (main.offsetWidth !== parseFloat(main.style.width)) faults.push('the window is ' + main.offsetWidth + ' px, not ' + main.style.width);
document.querySelectorAll('.dialog:not([hidden]) > [data-ctl]').forEach(function (el) {
    if (el.closest('[hidden]')) return;
    var page = el.parentElement.getBoundingClientRect(), r = el.getBoundingClientRect(), s = getComputedStyle(el.parentElement);
    var x = r.left - page.left - parseFloat(s.borderLeftWidth), y = r.top - page.top - parseFloat(s.borderTopWidth);
    if (Math.abs(x - parseFloat(el.style.left)) > 0.5 || Math.abs(y - parseFloat(el.style.top)) > 0.5 ||
        Math.abs(r.width - parseFloat(el.style.width)) > 0.5)
        faults.push(el.dataset.ctl + ' at ' + x + ',' + y + ' ' + r.width + ' wide, not at ' + el.style.left + ',' + el.style.top +
                    ' ' + el.style.width);
});
return faults;
'''


def todays_window_on_a_desktop(driver, port, downloads):
    driver.set_window_size(*DESKTOP)
    driver.get('http://127.0.0.1:%d/' % port)
    wait = lambda script: wait_for(driver, script)  # noqa: E731
    wait('return window.TochPage && TochPage.readyAt')
    fill_example_job(driver)
    faults = driver.execute_script(AT_WIN32_PLACES) + driver.execute_script(LABELS_OUT_OF_THEIR_BOXES)
    driver.find_element('css selector', '[data-dlg="%d"] [data-ctl="%d"]' % (WIZARD_BAR, WIZARD_NEXT)).click()
    if not expect(wait('return !!document.querySelector(\'[data-dlg="%d"]:not([hidden])\')' % RESULTS_PAGE),
                  'the results page did not open'):
        return False
    time.sleep(0.2)
    faults += driver.execute_script(AT_WIN32_PLACES) + driver.execute_script(LABELS_OUT_OF_THEIR_BOXES)
    for fault in faults:
        print(fault)
    return not faults


def turning_keeps_what_was_typed(driver, port, downloads):
    phone = Phone(driver, port, downloads)
    phone.fill_example_job()
    diameter = phone.control(INPUT_PAGE, PART_DIAMETER)
    phone.tap(diameter)
    phone.type('.5')
    held = True
    for size, layout in ((PHONE_TURNED, False), (PHONE, True), (PHONE_TURNED, False)):
        phone.turn(*size)
        state = driver.execute_script(
            'return [document.documentElement.classList.contains("phone"), arguments[0].value,'
            ' document.activeElement === arguments[0]]', diameter)
        held &= expect(state == [layout, '40.5', True], 'at %dx%d: phone layout, the diameter, its focus: %s' % (size + (state,)))
    phone.tap(phone.control(WIZARD_BAR, WIZARD_NEXT))
    depth = phone.wait('var v = document.querySelector(\'[data-dlg="%d"]:not([hidden]) [data-ctl="%d"]\');'
                       'return v && v.textContent' % (RESULTS_PAGE, DEPTH_OF_CUT))
    # (46 - 40.5) / 2
    return held and expect(depth == '2.750', 'after turning the program calculated a depth of cut of %r' % depth)


CONTROLS = ('.dialog:not([hidden]) [data-ctl]:not([hidden]):is(.edit, .combo, .push), '
            '.dialog:not([hidden]) :is(.radio, .check):not([hidden]) input, .menu-title, .close-box')


def accessible_names(driver, css):
    """{backend node id: (role, name, its parent's id)} of Chromium's
    accessibility tree, and the backend ids of the elements css selects."""
    tree = driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
    by_id = {node['nodeId']: node for node in tree}
    nodes = {}
    for node in tree:
        if node.get('ignored') or 'backendDOMNodeId' not in node:
            continue
        parent = by_id.get(node.get('parentId'))
        while parent and parent.get('ignored'):
            parent = by_id.get(parent.get('parentId'))
        nodes[node['backendDOMNodeId']] = (node.get('role', {}).get('value'), node.get('name', {}).get('value', ''),
                                           parent.get('backendDOMNodeId') if parent else None)
    document = driver.execute_cdp_cmd('DOM.getDocument', {'depth': 0})['root']['nodeId']
    found = driver.execute_cdp_cmd('DOM.querySelectorAll', {'nodeId': document, 'selector': css})['nodeIds']
    elements = [driver.execute_cdp_cmd('DOM.describeNode', {'nodeId': n})['node']['backendNodeId'] for n in found]
    return nodes, elements


def ax_of(driver, css):
    nodes, elements = accessible_names(driver, css)
    return [nodes.get(e) for e in elements]


def group_of(nodes, backend_id):
    """The name of the nearest group around a node of the tree."""
    node = nodes.get(backend_id)
    while node and node[2] in nodes:
        node = nodes[node[2]]
        if node[0] in ('group', 'radiogroup') and node[1]:
            return node[1]
    return None


def every_control_named(driver, where):
    nodes, elements = accessible_names(driver, CONTROLS)
    faults = []
    for element in elements:
        node = nodes.get(element)
        if not node or not node[1].strip():
            faults.append('%s: a control %s without a name' % (where, node))
        elif '&' in node[1]:
            faults.append('%s: %r keeps its "&"' % (where, node[1]))
    return faults


# What the tree must say of some controls: (selector, role, name).
INPUT_NAMES = (
    ('[data-dlg="106"] [data-ctl="1043"]', 'textbox', 'Диаметр детали: мм'),
    ('[data-dlg="106"] [data-ctl="1016"]', 'combobox', 'Марка инструментального материала:'),
    ('[data-dlg="106"] [data-ctl="1031"]', 'textbox', 'Вспомогательный угол в плане:'),
    ('[data-dlg="106"] [data-ctl="1002"]', 'textbox', 'Sigma'),
    ('[data-dlg="106"] [data-ctl="1067"]', 'combobox', 'Заготовка'),
    ('[data-dlg="105"] [data-ctl="1007"]', 'button', 'Далее >>'),
)
RESULTS_NAMES = (
    ('[data-dlg="108"] [data-ctl="1047"]', 'textbox', 'Глубина резания: 3.000 мм'),
    ('[data-dlg="108"] [data-ctl="1075"]', 'textbox', 'Подача: 0.400 мм/об'),
    ('[data-dlg="108"] [data-ctl="1067"]', 'textbox', 'Основное время: 0.315 мин'),
)
GROUPS = (('[data-dlg="106"] [data-ctl="1003"] input', 'Обрабатываемый материал'),
          ('[data-dlg="106"] [data-ctl="1019"] input', 'Характер обработки'),
          ('[data-dlg="106"] [data-ctl="1030"]', 'Геометрические параметры резца'))


def names_as_expected(driver, where, table):
    faults = []
    for css, role, name in table:
        node = ax_of(driver, css)
        if not node or node[0] is None or node[0][:2] != (role, name):
            faults.append('%s: %s reads as %s, not %s %r' % (where, css, node and node[0], role, name))
    return faults


def the_tree_names_every_control(driver, port, downloads):
    faults = []
    for size in (PHONE, DESKTOP):
        phone = Phone(driver, port, downloads)
        phone.turn(*size)
        where = '%dx%d' % size
        fill_example_job(driver) if size == DESKTOP else phone.fill_example_job()
        faults += every_control_named(driver, where + ' input page')
        faults += names_as_expected(driver, where, INPUT_NAMES)
        for css, group in GROUPS:
            nodes, elements = accessible_names(driver, css)
            if group_of(nodes, elements[0]) != group:
                faults.append('%s: %s lies in the group %r, not %r' % (where, css, group_of(nodes, elements[0]), group))
        # a box: an alert dialog named by its caption, with the focus, which
        # it gives back to the field
        diameter = phone.control(INPUT_PAGE, PART_DIAMETER)
        driver.execute_script('arguments[0].scrollIntoView({block: "center"})', diameter)
        diameter.click()
        driver.execute_script('arguments[0].setSelectionRange(0, 9)', diameter)
        phone.type('40,5')
        driver.find_element('css selector', '[data-dlg="%d"] [data-ctl="%d"]' % (WIZARD_BAR, WIZARD_NEXT)).click()
        time.sleep(0.3)
        box = ax_of(driver, '.window.box')[0]
        focused = ax_of(driver, '.window.box button:focus')
        if not (box and box[0] == 'alertdialog' and box[1] == 'Ошибка' and focused and focused[0]):
            faults.append('%s: the comma warning reads as %s, its focus on %s' % (where, box, focused))
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        ActionChains(driver).send_keys(Keys.ENTER).perform()
        time.sleep(0.3)
        back = ax_of(driver, '[data-dlg="106"] [data-ctl="1043"]:focus')
        if not (back and back[0] and back[0][1] == 'Диаметр детали: мм'):
            faults.append('%s: after the box the focus is not on the diameter: %s' % (where, back))
        driver.execute_script('arguments[0].setSelectionRange(0, 9)', diameter)
        phone.type('40')
        driver.find_element('css selector', '[data-dlg="%d"] [data-ctl="%d"]' % (WIZARD_BAR, WIZARD_NEXT)).click()
        if not phone.wait('return !!document.querySelector(\'[data-dlg="%d"]:not([hidden])\')' % RESULTS_PAGE):
            faults.append('%s: the results page did not open' % where)
            continue
        time.sleep(0.2)
        faults += every_control_named(driver, where + ' results page')
        faults += names_as_expected(driver, where, RESULTS_NAMES)
    for fault in faults:
        print(fault)
    return not faults


CHECKS = {
    'job-by-taps-on-a-phone': job_by_taps_on_a_phone,
    'todays-window-on-a-desktop': todays_window_on_a_desktop,
    'turning-keeps-what-was-typed': turning_keeps_what_was_typed,
    'the-tree-names-every-control': the_tree_names_every_control,
}


def main():
    site, name = pathlib.Path(sys.argv[1]), sys.argv[2]
    check = CHECKS[name]
    require_browser(site)
    server = serve(site)
    downloads = pathlib.Path(tempfile.mkdtemp(prefix='toch-web-phone-'))
    driver = browser(downloads)
    try:
        held = check(driver, server.server_port, downloads)
        print('%s: %s' % (name, 'held' if held else 'failed'))
        return 0 if held else 1
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(downloads, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
