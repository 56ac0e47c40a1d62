// The page side of the browser backend: one element for each window of the
// layer, made and changed as the program says; the user's input queued for
// the program, which takes it when it waits. Handlers never call into the
// program: it may be suspended in its wait. Texts are set as text, never
// as markup.
var TochPage = (function () {
    'use strict';

    // The numbers WebBackend.cpp reads.
    var Ev = { PointerDown: 1, PointerUp: 2, Characters: 3, EraseBack: 4, EraseForward: 5, EditSelection: 6,
               Paste: 7, Cut: 8, Pick: 9, Key: 10, AltLetter: 11, Command: 12, CloseBox: 13 };
    var VK = { Tab: 9, Enter: 13, Escape: 27, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, F1: 112 };
    var BS_DEFPUSHBUTTON = 1, SS_CENTER = 1, SS_RIGHT = 2, SS_LEFTNOWORDWRAP = 0xC, SS_NOPREFIX = 0x80, SS_CENTERIMAGE = 0x200;
    var ES_NUMBER = 0x2000, ES_READONLY = 0x800, ES_PASSWORD = 0x20;
    var WS_EX_CLIENTEDGE = 0x200, WS_EX_STATICEDGE = 0x20000, WS_EX_DLGMODALFRAME = 1;
    // Below this width the window is not scaled but laid out as one column
    // (the phone layout): scaled to fit, its labels would be 7 px high.
    // The width the media query reads is the layout viewport's, which on
    // a phone stays the screen's when a wider window is shown.
    var PhoneWidth = 600;
    var phoneScreen = typeof window !== 'undefined' ? window.matchMedia('(max-width: ' + (PhoneWidth - 0.02) + 'px)') : null;
    // Controls whose tops are this close, in pixels, stand on one row.
    var RowSlack = 8;
    // The row a group box's legend takes in the one-column layout.
    var LegendRow = '36px';
    // The Russian letter on the key of a Latin one, for Alt with a letter
    // whatever layout is active.
    var LatinKeys = 'qwertyuiop[]asdfghjkl;\'zxcvbnm,.`';
    var RussianLetters = 'йцукенгшщзхъфывапролджэячсмитьбюё';

    var windows = new Map();
    var queue = [];
    var wake = null;
    var desktop = null;
    var mainId = 0;
    var focusedId = 0;   // the window the program gave the keyboard focus
    var phone = false;   // the one-column layout is on

    function push(kind, window, a, b, text) {
        queue.push({ kind: kind, window: window, a: a | 0, b: b | 0, text: text || '' });
        if (wake) {
            var resume = wake;
            wake = null;
            resume();
        }
    }

    function theDesktop() {
        if (!desktop) {
            desktop = document.getElementById('desktop');
            if (!desktop) {
                desktop = document.createElement('div');
                desktop.id = 'desktop';
                document.body.appendChild(desktop);
            }
        }
        return desktop;
    }

    // A label with its '&' mnemonic underlined; '&&' is one '&'.
    function setLabel(el, text, noPrefix) {
        el.textContent = '';
        if (noPrefix) {
            el.textContent = text;
            return;
        }
        var plain = '';
        for (var i = 0; i < text.length; ++i) {
            var c = text[i];
            if (c === '&' && i + 1 < text.length) {
                ++i;
                if (text[i] === '&') { plain += '&'; continue; }
                if (plain) el.appendChild(document.createTextNode(plain));
                plain = '';
                var u = document.createElement('u');
                u.textContent = text[i];
                el.appendChild(u);
                continue;
            }
            plain += c;
        }
        if (plain) el.appendChild(document.createTextNode(plain));
    }

    function rectOf(el) { return el.getBoundingClientRect(); }

    function pointIn(w, event) {
        var r = rectOf(w.el);
        var scale = r.width / (w.width || r.width || 1) || 1;
        return [Math.round((event.clientX - r.left) / scale), Math.round((event.clientY - r.top) / scale)];
    }

    function clickHandler(w) {
        return function (event) {
            event.preventDefault();
            if (w.input.disabled) return;
            push(Ev.PointerDown, w.id, w.width >> 1, w.height >> 1);
            push(Ev.PointerUp, w.id, w.width >> 1, w.height >> 1);
        };
    }

    // A check box or radio button shows what the program holds: the
    // browser's own toggling is undone at once and the program's answer
    // (BM_SETCHECK) sets the box. The click is not cancelled: a user's click
    // lets the program run before the browser finishes it, and a cancelled
    // click would then be undone after the program had set the check.
    function checkClickHandler(w) {
        return function () {
            w.input.checked = w.checked;
            if (w.input.disabled) return;
            push(Ev.PointerDown, w.id, w.width >> 1, w.height >> 1);
            push(Ev.PointerUp, w.id, w.width >> 1, w.height >> 1);
        };
    }

    function editSelection(w) {
        var from = w.input.selectionStart | 0, to = w.input.selectionEnd | 0;
        if (w.input.selectionDirection === 'backward') { var t = from; from = to; to = t; }
        if (w.selection && w.selection[0] === from && w.selection[1] === to) return;
        w.selection = [from, to];
        push(Ev.EditSelection, w.id, from, to);
    }

    function editHandlers(w) {
        var input = w.input;
        input.addEventListener('beforeinput', function (event) {
            event.preventDefault();
            var type = event.inputType;
            if (type === 'insertText' || type === 'insertReplacementText') {
                var data = event.data;
                if (!data && event.dataTransfer) data = event.dataTransfer.getData('text/plain');
                if (!data) return;
                editSelection(w);
                push(Ev.Characters, w.id, 0, 0, data);
            } else if (type.indexOf('deleteContentBackward') === 0 || type.indexOf('deleteWordBackward') === 0) {
                editSelection(w);
                push(Ev.EraseBack, w.id);
            } else if (type.indexOf('delete') === 0 && type !== 'deleteByCut' && type !== 'deleteByDrag') {
                editSelection(w);
                push(Ev.EraseForward, w.id);
            }
        });
        input.addEventListener('paste', function (event) {
            event.preventDefault();
            var text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
            editSelection(w);
            push(Ev.Paste, w.id, 0, 0, text);
        });
        input.addEventListener('cut', function (event) {
            event.preventDefault();
            var from = Math.min(input.selectionStart, input.selectionEnd), to = Math.max(input.selectionStart, input.selectionEnd);
            if (event.clipboardData && from !== to) event.clipboardData.setData('text/plain', input.value.slice(from, to));
            editSelection(w);
            push(Ev.Cut, w.id);
        });
        input.addEventListener('drop', function (event) { event.preventDefault(); });
        input.addEventListener('mousedown', function (event) {
            if (event.button !== 0) return;
            var p = pointIn(w, event);
            push(Ev.PointerDown, w.id, p[0], p[1]);
        });
        input.addEventListener('mouseup', function (event) {
            if (event.button !== 0) return;
            var p = pointIn(w, event);
            push(Ev.PointerUp, w.id, p[0], p[1]);
            w.selection = null;
            editSelection(w);
        });
        input.addEventListener('select', function () { editSelection(w); });
        input.addEventListener('keyup', function () { editSelection(w); });
    }

    function comboHandlers(w) {
        w.input.addEventListener('mousedown', function (event) {
            if (event.button === 0) push(Ev.PointerDown, w.id, w.width >> 1, w.height >> 1);
        });
        w.input.addEventListener('change', function () {
            var picked = w.input.selectedIndex;
            w.input.selectedIndex = w.selected;   // the program's selection stands until it answers
            push(Ev.Pick, w.id, picked);
        });
    }

    function makeTopLevel(w, kind) {
        var el = document.createElement('div');
        el.className = 'window ' + kind;
        var title = document.createElement('div');
        title.className = 'title';
        var caption = document.createElement('span');
        caption.className = 'caption';
        title.appendChild(caption);
        if (kind === 'main') {
            var close = document.createElement('button');
            close.type = 'button';
            close.className = 'close-box';
            close.setAttribute('aria-label', 'Закрыть');
            close.textContent = '\u00d7';
            close.addEventListener('click', function () { push(Ev.CloseBox, w.id); });
            title.appendChild(close);
            w.menuBar = document.createElement('nav');
            w.menuBar.className = 'menu-bar';
            w.menuBar.setAttribute('role', 'menubar');
            el.appendChild(w.menuBar);
        } else {
            el.setAttribute('role', 'alertdialog');
            el.setAttribute('aria-modal', 'true');
        }
        el.appendChild(title);
        w.client = document.createElement('div');
        w.client.className = 'client';
        el.appendChild(w.client);
        w.caption = caption;
        w.title = title;
        return el;
    }

    function create(id, parent, kind, ctlId, templateId, style, exStyle) {
        var w = { id: id, parent: parent, kind: kind, style: style, exStyle: exStyle, width: 0, height: 0, selected: -1,
                  selection: null, checked: false };
        var el, input = null;
        switch (kind) {
        case 'main':
        case 'box':
            el = makeTopLevel(w, kind);
            break;
        case 'dialog':
            el = document.createElement('div');
            el.className = 'dialog';
            if (templateId) el.dataset.dlg = String(templateId);
            el.setAttribute('role', 'group');
            w.client = el;
            break;
        case 'push':
            el = input = document.createElement('button');
            input.type = 'button';
            if ((style & 0xF) === BS_DEFPUSHBUTTON) el.classList.add('default');
            input.addEventListener('click', clickHandler(w));
            break;
        case 'radio':
        case 'check':
            el = document.createElement('label');
            input = document.createElement('input');
            input.type = kind === 'radio' ? 'radio' : 'checkbox';
            w.label = document.createElement('span');
            el.appendChild(input);
            el.appendChild(w.label);
            input.addEventListener('click', checkClickHandler(w));
            break;
        case 'groupbox':
            el = document.createElement('fieldset');
            w.label = document.createElement('legend');
            el.appendChild(w.label);
            break;
        case 'edit':
            el = input = document.createElement('input');
            input.type = (style & ES_PASSWORD) ? 'password' : 'text';
            input.autocomplete = 'off';
            input.spellcheck = false;
            if (style & ES_NUMBER) input.inputMode = 'numeric';
            if (style & ES_READONLY) input.readOnly = true;
            break;
        case 'combo':
            el = input = document.createElement('select');
            break;
        default:
            el = document.createElement('span');
            if ((style & 0xF) === SS_LEFTNOWORDWRAP) el.classList.add('nowrap');
            if ((style & 3) === SS_CENTER) el.classList.add('center');
            if ((style & 3) === SS_RIGHT) el.classList.add('right');
            if (style & SS_CENTERIMAGE) el.classList.add('middle');
            break;
        }
        el.classList.add(kind);
        if (exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) el.classList.add('sunken');
        if (exStyle & WS_EX_DLGMODALFRAME) el.classList.add('framed');
        el.dataset.hwnd = String(id);
        el.id = 'toch-' + id;
        if (kind === 'groupbox') w.label.id = el.id + '-legend';
        if (kind !== 'main' && kind !== 'box' && kind !== 'dialog') el.dataset.ctl = String(ctlId);
        w.el = el;
        w.input = input;
        if (kind === 'edit') editHandlers(w);
        if (kind === 'combo') comboHandlers(w);
        windows.set(id, w);
        var parentWindow = windows.get(parent);
        if (parentWindow) {
            (parentWindow.client || parentWindow.el).appendChild(el);
        } else {
            theDesktop().appendChild(el);
            if (kind === 'main' && !mainId) mainId = id;
            if (kind === 'box') updateBackdrop();
        }
    }

    function destroy(id) {
        var w = windows.get(id);
        if (!w) return;
        w.el.remove();
        windows.forEach(function (other, otherId) { if (!document.contains(other.el)) windows.delete(otherId); });
        windows.delete(id);
        if (id === mainId) mainId = 0;
        updateBackdrop();
        showFocus();
    }

    function updateBackdrop() {
        var anyBox = false;
        windows.forEach(function (w) { if (w.kind === 'box') anyBox = true; });
        theDesktop().classList.toggle('modal', anyBox);
    }

    function setText(id, text) {
        var w = windows.get(id);
        if (!w) return;
        var noPrefix = (w.style & SS_NOPREFIX) !== 0;
        switch (w.kind) {
        case 'main':
            w.caption.textContent = text;
            document.title = text;
            break;
        case 'box':
            w.caption.textContent = text;
            break;
        case 'edit':
            if (w.input.value !== text) w.input.value = text;
            break;
        case 'combo':
        case 'dialog':
            break;
        case 'radio':
        case 'check':
        case 'groupbox':
            setLabel(w.label, text, false);
            break;
        case 'push':
            setLabel(w.el, text, false);
            break;
        default:
            setLabel(w.el, text, noPrefix);
        }
        fitText(w);
    }

    // The templates were laid out in MS Sans Serif, narrower than the
    // browser's fonts: a one-line text that would leave its box is set
    // smaller until it fits. Measured on a canvas, as hidden pages have no
    // layout yet.
    var textMeasure = null;
    var TextInset = { static: 0, push: 6, radio: 16, check: 16, groupbox: 14 };
    function fitText(w) {
        var inset = TextInset[w.kind];
        if (inset === undefined) return;
        if (phone) {
            (w.label || w.el).style.fontSize = '';
            return;
        }
        if (!w.width || (w.kind === 'static' && w.height >= 20 && !w.el.classList.contains('nowrap'))) return;
        var holder = w.label || w.el;
        holder.style.fontSize = '';
        var text = holder.textContent;
        if (!text) return;
        if (w.el.classList.contains('sunken')) inset += 8;
        if (w.el.classList.contains('framed')) inset += 4;
        var style = getComputedStyle(holder);
        textMeasure = textMeasure || document.createElement('canvas').getContext('2d');
        textMeasure.font = style.fontSize + ' ' + style.fontFamily;
        var wide = textMeasure.measureText(text).width, room = w.width - inset - 0.5;
        if (wide > room) holder.style.fontSize = Math.floor(parseFloat(style.fontSize) * room / wide * 10) / 10 + 'px';
    }

    function setBoxTexts(id, caption, text, icon) {
        var w = windows.get(id);
        if (!w) return;
        w.el.dataset.caption = caption;
        w.el.dataset.text = text;
        w.el.dataset.icon = icon;
        w.el.setAttribute('aria-label', caption);
    }

    function setVisible(id, visible) {
        var w = windows.get(id);
        if (!w) return;
        w.el.hidden = !visible;
        if (visible) showFocus();
    }

    function setEnabled(id, enabled) {
        var w = windows.get(id);
        if (!w) return;
        if (w.input) w.input.disabled = !enabled;
        else if (w.kind === 'main' || w.kind === 'dialog' || w.kind === 'box') w.el.inert = !enabled;
        w.el.classList.toggle('disabled', !enabled);
        if (enabled) showFocus();
    }

    function setPlace(id, x, y, width, height) {
        var w = windows.get(id);
        if (!w) return;
        w.width = width;
        w.height = height;
        w.x = x;
        w.y = y;
        var left = x, top = y;
        if (w.kind === 'main' || w.kind === 'box') {
            var main = windows.get(mainId);
            if (w.kind === 'main' || !main) left = top = 0;
            else { left = x - main.x; top = y - main.y; }
        }
        var s = w.el.style;
        s.left = left + 'px';
        s.top = top + 'px';
        s.width = width + 'px';
        s.height = height + 'px';
        // a one-line label shows whole in the browser's font, which may be
        // wider than the one the template was laid out in
        if (w.kind === 'static') w.el.classList.toggle('one-line', height < 20);
        fitText(w);
        if (id === mainId) fitToViewport();
        arrangeSoon();
    }

    function setClient(id, x, y, width, height) {
        var w = windows.get(id);
        if (!w) return;
        if (w.kind === 'dialog') {
            // the frame of a page is its border
            w.el.style.borderWidth = y + 'px ' + Math.max(w.width - x - width, 0) + 'px ' +
                Math.max(w.height - y - height, 0) + 'px ' + x + 'px';
            return;
        }
        if (!w.client) return;
        w.clientPlace = [x, y, width, height];
        layOutFrame(w);
    }

    // The title bar and the menu bar above the client area.
    function layOutFrame(w) {
        if (!w.clientPlace) return;
        var x = w.clientPlace[0], y = w.clientPlace[1];
        var s = w.client.style;
        s.left = x + 'px';
        s.top = y + 'px';
        s.width = w.clientPlace[2] + 'px';
        s.height = w.clientPlace[3] + 'px';
        var menuHeight = w.menuBar && w.menuBar.childElementCount ? 19 : 0;
        if (w.menuBar) {
            w.menuBar.style.top = (y - menuHeight) + 'px';
            w.menuBar.style.left = x + 'px';
            w.menuBar.style.width = w.clientPlace[2] + 'px';
        }
        w.title.style.height = Math.max(y - menuHeight - 2, 0) + 'px';
    }

    function setTemplate(id, templateId) {
        var w = windows.get(id);
        if (w && w.kind === 'dialog') w.el.dataset.dlg = String(templateId);
    }

    function setChecked(id, checked) {
        var w = windows.get(id);
        if (!w || !w.input) return;
        w.checked = !!checked;
        w.input.checked = w.checked;
    }

    function setItems(id, items, selected) {
        var w = windows.get(id);
        if (!w) return;
        var list = items.split('\n');
        list.pop();
        var select = w.input;
        var same = select.options.length === list.length;
        for (var i = 0; same && i < list.length; ++i) same = select.options[i].text === list[i];
        if (!same) {
            select.textContent = '';
            list.forEach(function (item) {
                var option = document.createElement('option');
                option.text = item;
                select.appendChild(option);
            });
        }
        w.selected = selected;
        select.selectedIndex = selected;
    }

    function setEditSelection(id, from, to) {
        var w = windows.get(id);
        if (!w || !w.input) return;
        w.selection = [from, to];
        var start = Math.min(from, to), end = Math.max(from, to);
        try {
            w.input.setSelectionRange(start, end, from > to ? 'backward' : 'forward');
        } catch (e) { /* not a text input */ }
    }

    function focusElement(w) { return w.input || w.el; }

    // The keyboard on the element of the window the program gave the focus.
    // The browser refuses it to an element that is hidden, disabled or
    // behind a box, so it is given again whenever one of those changes: the
    // program may set the focus in a page before it shows the page.
    function showFocus() {
        var w = windows.get(focusedId);
        if (!w) return;
        var el = focusElement(w);
        if (document.activeElement === el) return;
        if (!el.hasAttribute('tabindex') && !w.input) el.tabIndex = -1;
        // the window stays put on a desktop; the column scrolls to the field
        el.focus({ preventScroll: !phone });
    }

    function focus(id) {
        focusedId = id;
        showFocus();
    }

    function caretOf(id) {
        var w = windows.get(id);
        return w && w.input ? (w.input.selectionEnd | 0) : 0;
    }

    function closeMenus(except) {
        document.querySelectorAll('.menu-popup').forEach(function (popup) {
            if (popup !== except) popup.hidden = true;
        });
    }

    function enabledItems(popup) {
        return Array.prototype.filter.call(popup.querySelectorAll('button'), function (b) { return !b.disabled; });
    }

    // Alt with the underlined letter of a menu title opens its popup, with
    // the keyboard on its first item, as Windows does.
    function openMenuByMnemonic(letter) {
        var titles = document.querySelectorAll('.menu-bar .menu-title');
        for (var i = 0; i < titles.length; ++i) {
            var u = titles[i].querySelector('u');
            if (!u || u.textContent.toLowerCase() !== letter) continue;
            var popup = titles[i].parentElement.querySelector('.menu-popup');
            closeMenus(popup);
            popup.hidden = false;
            var items = enabledItems(popup);
            (items[0] || titles[i]).focus({ preventScroll: true });
            return true;
        }
        return false;
    }

    // Up and Down move through an open popup; Escape closes it. Enter and
    // Space press the item as the browser presses a button.
    function menuKey(event, target) {
        var popup = target.closest('.menu-popup');
        if (event.key === 'Escape') {
            event.preventDefault();
            closeMenus(null);
            showFocus();
            return;
        }
        if (!popup || (event.key !== 'ArrowDown' && event.key !== 'ArrowUp')) return;
        event.preventDefault();
        var items = enabledItems(popup);
        var at = items.indexOf(target);
        var next = items[(at + (event.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length];
        if (next) next.focus({ preventScroll: true });
    }

    // lines "depth|flags|id|text"
    function setMenu(id, lines) {
        var w = windows.get(id);
        if (!w || !w.menuBar) return;
        w.menuBar.textContent = '';
        var popup = null;
        lines.split('\n').forEach(function (line) {
            if (!line) return;
            var parts = line.split('|');
            var depth = parts[0] | 0, flags = parts[1] | 0, command = parts[2] | 0;
            var text = parts.slice(3).join('|');
            var grayed = (flags & 3) !== 0, separator = (flags & 0x800) !== 0;
            if (depth === 0) {
                var holder = document.createElement('div');
                holder.className = 'menu';
                var title = document.createElement('button');
                title.type = 'button';
                title.className = 'menu-title';
                title.setAttribute('aria-haspopup', 'true');
                setLabel(title, text, false);
                popup = document.createElement('div');
                popup.className = 'menu-popup';
                popup.setAttribute('role', 'menu');
                popup.hidden = true;
                var own = popup;
                title.addEventListener('click', function () {
                    closeMenus(own);
                    own.hidden = !own.hidden;
                });
                holder.appendChild(title);
                holder.appendChild(popup);
                w.menuBar.appendChild(holder);
                return;
            }
            if (!popup) return;
            if (separator) {
                popup.appendChild(document.createElement('hr'));
                return;
            }
            var item = document.createElement('button');
            item.type = 'button';
            item.setAttribute('role', 'menuitem');
            item.dataset.cmd = String(command);
            item.disabled = grayed;
            setLabel(item, text, false);
            item.addEventListener('click', function () {
                closeMenus(null);
                showFocus();
                push(Ev.Command, w.id, command);
            });
            popup.appendChild(item);
        });
        layOutFrame(w);
    }

    // The phone layout on or off as the screen's width asks.
    function followScreen() {
        if (phoneScreen.matches === phone) return;
        phone = phoneScreen.matches;
        document.documentElement.classList.toggle('phone', phone);
        windows.forEach(fitText);
        arrangeSoon();
    }

    // Scales the whole window to the viewport's width, never above its own
    // size; below PhoneWidth the window is laid out as one column instead.
    function fitToViewport() {
        followScreen();
        var main = windows.get(mainId);
        var d = theDesktop();
        if (phone || !main || !main.width) {
            d.style.zoom = d.style.width = d.style.height = '';
            return;
        }
        var room = document.documentElement.clientWidth || window.innerWidth;
        var scale = Math.min(1, room / main.width);
        d.style.zoom = String(scale);
        d.style.width = main.width + 'px';
        d.style.height = main.height + 'px';
    }

    // Which control each label names, by the places the program gave them,
    // in every layout: the names a screen reader reads, and the rows of the
    // one-column layout. Arranged once the program has placed a batch.
    var arrangeQueued = false;
    function arrangeSoon() {
        if (arrangeQueued) return;
        arrangeQueued = true;
        Promise.resolve().then(function () {
            arrangeQueued = false;
            windows.forEach(function (w) { if (w.kind === 'dialog' || w.kind === 'box') arrange(w); });
        });
    }

    function isField(w) {
        return w.kind === 'edit' || w.kind === 'combo' || (w.kind === 'static' && w.el.classList.contains('sunken'));
    }
    function isLabel(w) { return w.kind === 'static' && !w.el.classList.contains('sunken'); }
    function within(inner, outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }
    function sameRow(a, b) { return a.y < b.y + b.height && b.y < a.y + a.height; }
    function sameColumn(a, b) { return a.x < b.x + b.width && b.x < a.x + a.width; }
    function nearest(list, distance) {
        var best = null, bestDistance = Infinity;
        list.forEach(function (w) {
            var d = distance(w);
            if (d !== null && d < bestDistance) { best = w; bestDistance = d; }
        });
        return best;
    }

    // Each label names the field to its right on its row, or else the one
    // directly below it; a label left over with a field to its left is that
    // field's unit. Only within one group box.
    function pairUp(members) {
        members.forEach(function (w) {
            w.group = null;
            w.named = w.unit = w.pairedWith = null;
            members.forEach(function (g) {
                if (g !== w && g.kind === 'groupbox' && within(w, g) && (!w.group || within(g, w.group))) w.group = g;
            });
        });
        var fields = members.filter(isField), labels = members.filter(isLabel);
        labels.forEach(function (s) {
            var free = fields.filter(function (f) { return f.group === s.group && !f.named; });
            var field = nearest(free, function (f) {
                return sameRow(s, f) && f.x >= s.x + s.width / 2 ? f.x - s.x : null;
            }) || nearest(free, function (f) {
                var gap = f.y - (s.y + s.height);
                return sameColumn(s, f) && gap >= -2 && gap < 2 * s.height + 8 ? gap : null;
            });
            if (field) { field.named = s; s.pairedWith = field; }
        });
        labels.forEach(function (s) {
            if (s.pairedWith) return;
            var field = nearest(fields, function (f) {
                return f.group === s.group && !f.unit && sameRow(s, f) && f.x + f.width <= s.x + 2 ? s.x - f.x - f.width : null;
            });
            if (field) { field.unit = s; s.pairedWith = field; }
        });
    }

    // The accessible names of the pairing: an edit or list by its label and
    // unit, a shown value by its label, itself and its unit, a field with no
    // label by its group box, which owns what lies in it.
    function nameFields(members) {
        members.forEach(function (w) {
            if (isField(w)) {
                var by = w.named || w.group;
                var ids = [];
                if (by) ids.push((by.kind === 'groupbox' ? by.label : by.el).id);
                var shown = w.kind === 'static';
                if (shown && ids.length) {
                    w.el.setAttribute('role', 'textbox');
                    w.el.setAttribute('aria-readonly', 'true');
                    ids.push(w.el.id);
                }
                if (w.unit) ids.push(w.unit.el.id);
                var target = w.input || w.el;
                if (ids.length) target.setAttribute('aria-labelledby', ids.join(' '));
                else target.removeAttribute('aria-labelledby');
            }
            if (w.kind === 'groupbox') {
                var owned = members.filter(function (m) { return m.group === w; }).map(function (m) { return m.el.id; });
                w.el.setAttribute('aria-owns', owned.join(' '));
            }
        });
    }

    function byPlace(a, b) { return Math.abs(a.y - b.y) < RowSlack ? a.x - b.x : a.y - b.y; }

    // The rows of the one-column layout: a label above its field, its unit
    // beside the field, a group box around its rows; rows in the order of
    // their places.
    function columnRows(members, group, depth, tracks) {
        var items = members.filter(function (w) {
            return w.group === group && !(isLabel(w) && w.pairedWith);
        }).map(function (w) {
            return { w: w, x: w.named ? Math.min(w.x, w.named.x) : w.x, y: w.named ? Math.min(w.y, w.named.y) : w.y };
        });
        items.sort(byPlace);
        items.forEach(function (item) {
            var w = item.w;
            if (w.kind === 'groupbox') {
                var first = tracks.length;
                tracks.push(LegendRow);
                columnRows(members, w, depth + 1, tracks);
                tracks.push('14px');
                place(w, first, tracks.length, '1 / 3', depth);
                return;
            }
            if (w.named) {
                tracks.push('auto');
                place(w.named, tracks.length - 1, tracks.length, '1 / 3', depth);
            }
            tracks.push('auto');
            place(w, tracks.length - 1, tracks.length, w.unit ? '1 / 2' : '1 / 3', depth);
            if (w.unit) place(w.unit, tracks.length - 1, tracks.length, '2 / 3', depth);
        });
    }

    function place(w, from, to, columns, depth) {
        var s = w.el.style;
        s.gridRow = (from + 1) + ' / ' + (to + 1);
        s.gridColumn = columns;
        w.el.dataset.depth = String(depth);
    }

    // A page or box of push buttons and texts only is a button bar: in the
    // one-column layout a row at the foot of the screen, in the order of
    // the buttons' places.
    function isBar(members) {
        return members.length > 0 && members.every(function (w) { return w.kind === 'push' || w.kind === 'static'; }) &&
               members.some(function (w) { return w.kind === 'push'; });
    }

    function arrange(w) {
        var container = w.client || w.el;
        var members = [];
        windows.forEach(function (m) { if (m.parent === w.id && m.el.parentNode === container) members.push(m); });
        pairUp(members);
        nameFields(members);
        members.forEach(function (m) { if (isLabel(m)) m.el.classList.toggle('unit', !!(m.pairedWith && m.pairedWith.unit === m)); });
        var bar = w.kind === 'dialog' && isBar(members);
        w.el.classList.toggle('bar', bar);
        if (!phone) return;
        if (bar) {
            members.slice().sort(function (a, b) { return a.x - b.x; }).forEach(function (m, at) { m.el.style.order = String(at); });
            return;
        }
        var tracks = [];
        columnRows(members, null, 0, tracks);
        container.style.gridTemplateRows = tracks.join(' ');
    }

    function keyDown(event) {
        if (event.ctrlKey || event.metaKey) return;
        var target = event.target;
        var inEdit = target && target.tagName === 'INPUT' && (target.type === 'text' || target.type === 'password');
        if (event.altKey && event.key && event.key.length === 1) {
            var letter = event.key.toLowerCase();
            var onKey = event.code && event.code.indexOf('Key') === 0 ? event.code.slice(3).toLowerCase() : letter;
            var at = LatinKeys.indexOf(onKey);
            if (RussianLetters.indexOf(letter) < 0 && at >= 0) letter = RussianLetters[at];
            event.preventDefault();
            if (openMenuByMnemonic(letter)) return;
            closeMenus(null);
            push(Ev.AltLetter, 0, 0, 0, letter);
            return;
        }
        if (target && target.closest && target.closest('.menu-bar')) {
            menuKey(event, target);
            return;
        }
        var vk = VK[event.key];
        if (!vk) return;
        if (inEdit && (vk === VK.ArrowLeft || vk === VK.ArrowRight)) return;
        event.preventDefault();
        closeMenus(null);
        push(Ev.Key, 0, vk, event.shiftKey ? 1 : 0);
    }

    // The program has ended: in place of its window, a line that says so
    // and a button that starts the calculator afresh, as a new visit does.
    function closed() {
        var d = theDesktop();
        d.textContent = '';
        d.removeAttribute('style');
        d.classList.remove('modal');
        windows.clear();
        mainId = focusedId = 0;
        queue.length = 0;
        var note = document.createElement('p');
        note.id = 'closed';
        note.setAttribute('role', 'status');
        note.textContent = 'Калькулятор закрыт. ';
        var again = document.createElement('button');
        again.type = 'button';
        again.textContent = 'Запустить снова';
        again.addEventListener('click', function () { location.reload(); });
        note.appendChild(again);
        d.appendChild(note);
        again.focus({ preventScroll: true });
    }

    function bytesToBlob(bytes) { return new Blob([bytes], { type: 'text/plain; charset=windows-1251' }); }

    // The report handed to the user; 0 when the browser would not take it.
    function download(name, bytes) {
        try {
            var url = URL.createObjectURL(bytesToBlob(bytes));
            var a = document.createElement('a');
            a.href = url;
            a.download = name;
            a.hidden = true;
            document.body.appendChild(a);
            a.click();
            a.remove();
            setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
            TochPage.downloads.push({ name: name, bytes: Array.from(bytes) });
            return 1;
        } catch (e) {
            // the program has already said the report was saved
            window.alert('Браузер не принял файл ' + name + ': отчёт не сохранён.');
            return 0;
        }
    }

    function print(text) {
        var sheet = document.getElementById('print-report');
        if (!sheet) {
            sheet = document.createElement('pre');
            sheet.id = 'print-report';
            document.body.appendChild(sheet);
        }
        sheet.textContent = text;
        TochPage.printed.push(text);
        try {
            window.print();
            return 1;
        } catch (e) {
            return 0;
        }
    }

    // A page the program wrote, from its bytes, in a new tab of its own
    function openPage(bytes) {
        try {
            var url = URL.createObjectURL(new Blob([bytes], { type: 'text/html;charset=utf-8' }));
            var tab = window.open(url, '_blank');
            if (!tab) return 0;
            tab.opener = null;
            TochPage.pagesOpened.push(Array.from(bytes));
            setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
            return 1;
        } catch (e) {
            return 0;
        }
    }

    // A document beside the page (the program names it) in a new tab; 0
    // when it is not there or the browser would not open the tab.
    function openDocument(name) {
        try {
            if (!documentIsThere(name)) return 0;
            var tab = window.open(name, '_blank');
            if (!tab) return 0;
            tab.opener = null;
            TochPage.opened.push(name);
            return 1;
        } catch (e) {
            return 0;
        }
    }

    // A page the service worker controls has the documents in the worker's
    // cache, which keeps all the page's files or none; no probe is needed,
    // and offline on a busy machine the synchronous probe was seen to fail
    // while the worker would have answered. Elsewhere the server is asked.
    function documentIsThere(name) {
        if (navigator.serviceWorker && navigator.serviceWorker.controller) return true;
        var probe = new XMLHttpRequest();
        probe.open('HEAD', name, false);
        probe.send();
        if (probe.status === 405 || probe.status === 501) {   // a server that answers no HEAD
            probe.open('GET', name, false);
            probe.send();
        }
        return probe.status >= 200 && probe.status < 300;
    }

    function beep() { /* the browser has no system beep */ }

    // The balloon of a digit-only edit that refused a character, under the
    // edit, as Windows' common controls show it; gone at the next key, a
    // click or after a few seconds.
    var tip = null, tipTimer = 0, tipEdit = null;

    function hideTip() {
        if (tipTimer) clearTimeout(tipTimer);
        tipTimer = 0;
        if (tip) tip.remove();
        if (tipEdit) tipEdit.removeAttribute('aria-describedby');
        tip = tipEdit = null;
    }

    function showTip(id, title, text) {
        hideTip();
        var w = windows.get(id);
        if (!w || !w.el.parentNode) return;
        tip = document.createElement('div');
        tip.className = 'tip';
        tip.id = 'toch-tip';
        tip.setAttribute('role', 'tooltip');
        var heading = document.createElement('b');
        heading.textContent = title;
        var sentence = document.createElement('span');
        sentence.textContent = text;
        tip.appendChild(heading);
        tip.appendChild(sentence);
        tip.style.left = w.el.offsetLeft + 'px';
        tip.style.top = (w.el.offsetTop + w.el.offsetHeight + 2) + 'px';
        w.el.parentNode.appendChild(tip);
        tipEdit = w.input || w.el;
        tipEdit.setAttribute('aria-describedby', tip.id);
        tipTimer = setTimeout(hideTip, 5000);
    }

    function takeEvent(fields, text, textSize) {
        if (!queue.length) return 0;
        var e = queue.shift();
        HEAP32[fields >> 2] = e.kind;
        HEAP32[(fields >> 2) + 1] = e.window;
        HEAP32[(fields >> 2) + 2] = e.a;
        HEAP32[(fields >> 2) + 3] = e.b;
        stringToUTF8(e.text, text, textSize);
        return 1;
    }

    function nextEvent() {
        if (!TochPage.readyAt) {
            TochPage.readyAt = performance.now();
            performance.mark('toch-input-ready');
        }
        if (queue.length) return Promise.resolve();
        return new Promise(function (resolve) { wake = resolve; });
    }

    function windowOf(el) {
        var found = 0;
        windows.forEach(function (w, id) { if (w.el === el || w.input === el) found = id; });
        return found;
    }

    if (typeof document !== 'undefined') {
        document.addEventListener('keydown', hideTip, true);
        document.addEventListener('keydown', keyDown, true);
        document.addEventListener('pointerdown', hideTip, true);
        document.addEventListener('click', function (event) {
            if (!event.target.closest || !event.target.closest('.menu')) closeMenus(null);
        });
        window.addEventListener('resize', fitToViewport);
        phoneScreen.addEventListener('change', fitToViewport);
        followScreen();
    }

    return {
        create: create, destroy: destroy, setText: setText, setBoxTexts: setBoxTexts, setVisible: setVisible,
        setEnabled: setEnabled, setPlace: setPlace, setClient: setClient, setTemplate: setTemplate, setChecked: setChecked, setItems: setItems,
        setEditSelection: setEditSelection, focus: focus, caretOf: caretOf, setMenu: setMenu, beep: beep,
        showTip: showTip,
        download: download, print: print, openDocument: openDocument, openPage: openPage, closed: closed, takeEvent: takeEvent, nextEvent: nextEvent,
        windowOf: windowOf, element: function (id) { var w = windows.get(id); return w ? w.el : null; },
        input: function (id) { var w = windows.get(id); return w ? (w.input || w.el) : null; },
        downloads: [], printed: [], opened: [], pagesOpened: [], readyAt: 0,
    };
})();
