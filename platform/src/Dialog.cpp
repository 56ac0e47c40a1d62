// Dialogs from templates, their default procedure and the dialog keyboard
// interface (Tab, arrows, mnemonics, Enter, Escape).
#include "Internal.h"
#include "PlatformBackend.h"
#include "Resources.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace platform;

// The height Windows gives a drop-down list's selection field at the
// dialog font; the template height is the height of the dropped list.
enum { ComboFieldHeight = 21 };

namespace platform {

int DialogUnitsToPixelsX(int units) { return MulDiv(units, DialogBaseUnitX, 4); }
int DialogUnitsToPixelsY(int units) { return MulDiv(units, DialogBaseUnitY, 8); }

int DialogTemplateId(HWND dialog)
{
    Window* w = FindWindowObject(dialog);
    return w ? w->templateId : 0;
}

}

static int TemplateId(LPCSTR name)
{
    if (IS_INTRESOURCE(name)) return static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    if (name[0] == '#') return std::atoi(name + 1);
    return -1;
}

static HWND CreateDialogItem(HWND dialog, const DialogItemResource& item, HINSTANCE instance)
{
    int x = DialogUnitsToPixelsX(item.x), y = DialogUnitsToPixelsY(item.y);
    int cx = DialogUnitsToPixelsX(item.cx), cy = DialogUnitsToPixelsY(item.cy);
    bool combo = UpperName(item.className) == "COMBOBOX";
    int height = combo && (item.style & 3) != CBS_SIMPLE ? ComboFieldHeight : cy;
    HWND control = CreateWindowExA(item.exStyle, item.className, item.text, (item.style | WS_CHILD),
                                   x, y, cx, height, dialog,
                                   reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)), instance, nullptr);
    if (Window* w = FindWindowObject(control); w && combo) w->droppedHeight = cy;
    return control;
}

HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC dialogProc, LPARAM initParam)
{
    if (!templateName) return nullptr;
    const DialogResource* dialog = FindDialogResource(TemplateId(templateName));
    if (!dialog) return nullptr;

    DWORD style = dialog->style & ~WS_VISIBLE;
    DWORD exStyle = dialog->exStyle;
    if (style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
    int x = DialogUnitsToPixelsX(dialog->x), y = DialogUnitsToPixelsY(dialog->y);
    int cx = DialogUnitsToPixelsX(dialog->cx), cy = DialogUnitsToPixelsY(dialog->cy);
    HWND handle = CreateWindowExA(exStyle, "#32770", dialog->caption, style, x, y, cx, cy, parent, nullptr, instance, nullptr);
    Window* w = FindWindowObject(handle);
    if (!w) return nullptr;
    w->templateId = TemplateId(templateName);
    // The template gives the client size; the frame comes on top of it.
    w->rect.right += w->clientInset.left + w->clientInset.right;
    w->rect.bottom += w->clientInset.top + w->clientInset.bottom;
    CurrentBackend().WindowChanged(handle, Change::Place);
    w->dialogProcedure = dialogProc;

    if (dialog->style & DS_SETFONT) SendMessageA(handle, WM_SETFONT, 0, FALSE);
    for (int i = 0; i < dialog->itemCount; ++i) {
        HWND control = CreateDialogItem(handle, dialog->items[i], instance);
        if (!control) {
            DestroyWindow(handle);
            return nullptr;
        }
        if (dialog->style & DS_SETFONT) SendMessageA(control, WM_SETFONT, 0, FALSE);
    }
    HWND firstTabStop = GetNextDlgTabItem(handle, nullptr, FALSE);
    if (SendMessageA(handle, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), initParam) && IsWindow(firstTabStop))
        SetFocus(firstTabStop);
    if (!IsWindow(handle)) return nullptr;
    if (dialog->style & WS_VISIBLE) ShowWindow(handle, SW_SHOWNORMAL);
    return handle;
}

static UINT DialogCode(HWND control, const MSG* message)
{
    return static_cast<UINT>(SendMessageA(control, WM_GETDLGCODE, message ? message->wParam : 0, reinterpret_cast<LPARAM>(message)));
}

// Visible and enabled by its own styles.
static bool Reachable(HWND window)
{
    Window* w = FindWindowObject(window);
    return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

static bool IsPushButton(HWND control)
{
    return control && (DialogCode(control, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

// The default push button of dialog, in the controls of its visible and
// enabled WS_EX_CONTROLPARENT children too; 0 when there is none.
static HWND DefaultButton(HWND dialog)
{
    Window* d = FindWindowObject(dialog);
    if (!d) return nullptr;
    for (HWND child : d->children) {
        if (DialogCode(child, nullptr) & DLGC_DEFPUSHBUTTON) return child;
        if ((GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) && Reachable(child))
            if (HWND found = DefaultButton(child)) return found;
    }
    return nullptr;
}

// The focus moves to control, an edit with its whole text selected.
static void FocusControl(HWND control)
{
    SetFocus(control);
    if (DialogCode(control, nullptr) & DLGC_HASSETSEL) SendMessageA(control, EM_SETSEL, 0, -1);
}

// A push button that takes the focus in a dialog becomes its default one;
// when the focus goes to another kind of control, the default stays.
static void MoveDefaultButton(HWND dialog, HWND focus)
{
    if (!IsPushButton(focus)) return;
    HWND old = DefaultButton(dialog);
    if (old && old != focus) SendMessageA(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (DialogCode(focus, nullptr) & DLGC_UNDEFPUSHBUTTON) SendMessageA(focus, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowObject(dialog);
    if (!w) return 0;
    if (w->dialogProcedure) {
        INT_PTR handled = w->dialogProcedure(dialog, message, wParam, lParam);
        if (message == WM_INITDIALOG) return handled;
        // A handled message gives 0, the DWLP_MSGRESULT no program here sets.
        w = FindWindowObject(dialog);
        if (!w || handled) return 0;
    }
    switch (message) {
    case WM_INITDIALOG:
        return 0;
    case WM_CLOSE:
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case DM_GETDEFID: {
        HWND button = DefaultButton(dialog);
        return button ? MAKELONG(GetDlgCtrlID(button), DC_HASDEFID) : 0;
    }
    // A dialog keeps the control that had the focus when it loses
    // activation and gives it back when it is activated again (the first
    // tab stop when that control is gone).
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            w->focusWhileInactive = IsChild(dialog, focus) ? focus : nullptr;
        } else if (!w->iconic) {
            HWND control = w->focusWhileInactive;
            if (!IsChild(dialog, control) || !Reachable(control)) control = GetNextDlgTabItem(dialog, nullptr, FALSE);
            SetFocus(control ? control : dialog);
        }
        return 0;
    case WM_NEXTDLGCTL: {
        // lParam: wParam is the control; otherwise the tab stop after the
        // focus, or before it when wParam is not 0.
        HWND next = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
        if (next) FocusControl(next);
        MoveDefaultButton(dialog, next);
        return 0;
    }
    default:
        return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

namespace platform {

LRESULT CALLBACK DialogClassProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProcA(dialog, message, wParam, lParam);
}

}

HWND WINAPI GetDlgItem(HWND dialog, int id)
{
    Window* w = FindWindowObject(dialog);
    if (!w) return nullptr;
    for (HWND child : w->children)
        if (Window* c = FindWindowObject(child); c && c->id == id) return child;
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND control)
{
    Window* w = FindWindowObject(control);
    return w ? w->id : 0;
}

BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text)
{
    HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowTextA(control, text) : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size)
{
    if (text && size > 0) text[0] = 0;
    HWND control = GetDlgItem(dialog, id);
    if (!control || !text || size <= 0) return 0;
    return static_cast<UINT>(SendMessageA(control, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(text)));
}

// As Wine reads it (tests/platform/GetDlgItemIntCases.h): the first 29
// bytes of the text, as the C library's strtol (signed) or strtoul reads
// them: blanks, a sign of either kind, decimal digits up to the first
// other character. No digit, or a number out of range, is not translated;
// unsigned, an overflow gives 4294967295 before the sign is applied and
// fails only when it stays so.
UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    if (translated) *translated = FALSE;
    char text[30];
    if (!GetDlgItemTextA(dialog, id, text, sizeof text)) return 0;
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (*p < '0' || *p > '9') return 0;
    const unsigned long long largest = 0xFFFFFFFF;
    unsigned long long magnitude = 0;
    bool overflow = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
        if (magnitude > largest) {
            overflow = true;
            magnitude = largest;
        }
    }
    UINT value = negative ? 0u - static_cast<UINT>(magnitude) : static_cast<UINT>(magnitude);
    bool outOfRange = isSigned ? overflow || magnitude > (negative ? 0x80000000ull : 0x7FFFFFFFull)
                               : overflow && value == largest;
    if (outOfRange) return 0;
    if (translated) *translated = TRUE;
    return value;
}

BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control) return FALSE;
    SendMessageA(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    return control ? static_cast<UINT>(SendMessageA(control, BM_GETCHECK, 0, 0)) : 0;
}

// The controls of dialog in tab order: its children in template order,
// each visible and enabled WS_EX_CONTROLPARENT child giving its own
// controls in its place.
static void CollectControls(HWND parent, std::vector<HWND>& controls)
{
    Window* p = FindWindowObject(parent);
    if (!p) return;
    for (HWND child : p->children) {
        if (!(GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) controls.push_back(child);
        else if (Reachable(child)) CollectControls(child, controls);
    }
}

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> order;
    CollectControls(dialog, order);
    if (order.empty()) return nullptr;
    int count = static_cast<int>(order.size());
    int start = -1;
    for (int i = 0; i < count; ++i)
        if (order[i] == control) start = i;
    for (int step = 1; step <= count; ++step) {
        int i;
        if (start < 0) i = previous ? count - step : step - 1;
        else i = ((previous ? start - step : start + step) % count + count) % count;
        if ((GetWindowLongA(order[i], GWL_STYLE) & WS_TABSTOP) && Reachable(order[i])) return order[i];
    }
    return control;
}

// The group of a control of a WS_EX_CONTROLPARENT child is in that child.
HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    Window* d = FindWindowObject(IsChild(dialog, control) ? GetParent(control) : dialog);
    if (!d) return nullptr;
    const std::vector<HWND>& order = d->children;
    int count = static_cast<int>(order.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (order[i] == control) at = i;
    if (at < 0) return count ? order[0] : nullptr;
    auto starts = [&](int i) { return (FindWindowObject(order[i])->style & WS_GROUP) != 0; };
    int first = at;
    while (first > 0 && !starts(first)) --first;
    int last = at;
    while (last + 1 < count && !starts(last + 1)) ++last;
    int size = last - first + 1;
    for (int step = 1; step < size; ++step) {
        int offset = ((at - first + (previous ? -step : step)) % size + size) % size;
        if (Reachable(order[first + offset])) return order[first + offset];
    }
    return control;
}

// The mnemonic of a text: the character after a single '&', upper case.
static unsigned char Mnemonic(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return UpperCp1251(static_cast<unsigned char>(text[i + 1]));
    }
    return 0;
}

// The windows under window in template order, down into every one, or
// only into those visible and enabled.
static void CollectDescendants(HWND window, bool onlyIntoReachable, std::vector<HWND>& windows)
{
    Window* w = FindWindowObject(window);
    if (!w) return;
    for (HWND child : w->children) {
        windows.push_back(child);
        if (!onlyIntoReachable || Reachable(child)) CollectDescendants(child, onlyIntoReachable, windows);
    }
}

// Acts on the button or label whose mnemonic is key, looking from the
// window the key came to onwards, round through everything under dialog:
// a button is clicked, a label hands the focus to the tab stop after it.
static bool ActOnMnemonic(HWND dialog, HWND from, unsigned char key)
{
    unsigned char wanted = UpperCp1251(key);
    if (!wanted) return false;
    std::vector<HWND> order;
    CollectDescendants(dialog, true, order);
    auto at = std::find(order.begin(), order.end(), from);
    if (at != order.end()) std::rotate(order.begin(), at, order.end());
    for (HWND control : order) {
        Window* c = FindWindowObject(control);
        if (!c || !Reachable(control)) continue;
        UINT code = DialogCode(control, nullptr);
        if (!(code & (DLGC_BUTTON | DLGC_STATIC))) continue;
        if (c->windowClass->kind == ControlKind::Static && (c->style & SS_NOPREFIX)) continue;
        if (Mnemonic(c->text) != wanted) continue;
        if (code & DLGC_STATIC) {
            SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
            SendMessageA(dialog, WM_NEXTDLGCTL, 0, FALSE);
        } else {
            SendMessageA(control, BM_CLICK, 0, 0);
        }
        return true;
    }
    return false;
}

// Whether window is a dialog (a template's or a message box): it moves its
// own focus on WM_NEXTDLGCTL.
static bool IsDialog(HWND window)
{
    Window* w = FindWindowObject(window);
    return w && w->windowClass->procedure == DialogClassProc;
}

// Dialog units to pixels at the dialog's base units; as in Wine, a window
// that is no dialog maps nothing.
BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect)
{
    if (!rect || !IsDialog(dialog)) return FALSE;
    rect->left = DialogUnitsToPixelsX(rect->left);
    rect->right = DialogUnitsToPixelsX(rect->right);
    rect->top = DialogUnitsToPixelsY(rect->top);
    rect->bottom = DialogUnitsToPixelsY(rect->bottom);
    return TRUE;
}

// Tab: a dialog moves its focus itself. In another window the focus moves
// here, and a push button it lands on becomes the one default button under
// the window, as Wine has it.
static void MoveToTabStop(HWND dialog, bool back)
{
    if (IsDialog(dialog)) {
        SendMessageA(dialog, WM_NEXTDLGCTL, back, FALSE);
        return;
    }
    HWND focus = GetFocus();
    HWND next = GetNextDlgTabItem(dialog, focus == dialog ? nullptr : focus, back);
    if (!next) return;
    FocusControl(next);
    std::vector<HWND> under;
    CollectDescendants(dialog, false, under);
    for (HWND control : under)
        if (control != next && (DialogCode(control, nullptr) & DLGC_DEFPUSHBUTTON)) SendMessageA(control, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (DialogCode(next, nullptr) & DLGC_UNDEFPUSHBUTTON) SendMessageA(next, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// An arrow: the next radio button of the group takes the focus and its
// check; to any other control the dialog moves the focus itself.
static void MoveInGroup(HWND dialog, HWND from, bool back)
{
    HWND next = GetNextDlgGroupItem(dialog, from, back);
    if (next && DialogCode(next, nullptr) == (DLGC_BUTTON | DLGC_RADIOBUTTON)) {
        SetFocus(next);
        if ((GetWindowLongA(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON && SendMessageA(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
            SendMessageA(next, BM_CLICK, 0, 0);
    } else {
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
    }
}

static void SendCommand(HWND dialog, int id, HWND control)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// Enter: the focused default push button, else the dialog's default
// button when it is enabled, else IDOK.
static void PressDefault(HWND dialog)
{
    HWND focus = GetFocus();
    if (IsChild(dialog, focus) && (DialogCode(focus, nullptr) & DLGC_DEFPUSHBUTTON)) {
        SendCommand(dialog, GetDlgCtrlID(focus), focus);
        return;
    }
    LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(defaultId) != DC_HASDEFID) {
        SendCommand(dialog, IDOK, GetDlgItem(dialog, IDOK));
        return;
    }
    HWND button = GetDlgItem(dialog, LOWORD(defaultId));
    if (!button || IsWindowEnabled(button)) SendCommand(dialog, LOWORD(defaultId), button);
}

static void Dispatch(LPMSG message)
{
    TranslateMessage(message);
    DispatchMessageA(message);
}

// The dialog keyboard for dialog and everything under it, dialog or not.
BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG message)
{
    if (!message || !FindWindowObject(dialog)) return FALSE;
    if (message->hwnd != dialog && !IsChild(dialog, message->hwnd)) return FALSE;
    HWND focus = GetFocus();
    HWND target = (focus && (focus == dialog || IsChild(dialog, focus))) ? focus : message->hwnd;

    switch (message->message) {
    case WM_KEYDOWN: {
        UINT code = DialogCode(target, message);
        if (code & DLGC_WANTALLKEYS) break;
        switch (message->wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) break;
            MoveToTabStop(dialog, TheState().shiftDown);
            return TRUE;
        case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
            if (code & DLGC_WANTARROWS) break;
            MoveInGroup(dialog, target, message->wParam == VK_LEFT || message->wParam == VK_UP);
            return TRUE;
        case VK_RETURN:
            PressDefault(dialog);
            return TRUE;
        case VK_ESCAPE:
            SendCommand(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
            return TRUE;
        default:
            break;
        }
        break;
    }
    case WM_CHAR: {
        UINT code = DialogCode(target, message);
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) break;
        if (message->wParam == '\t' && !(code & DLGC_WANTTAB)) return TRUE;
        if (ActOnMnemonic(dialog, target, static_cast<unsigned char>(message->wParam))) return TRUE;
        break;
    }
    case WM_SYSCHAR:
        if (ActOnMnemonic(dialog, target, static_cast<unsigned char>(message->wParam))) return TRUE;
        break;
    default:
        break;
    }
    Dispatch(message);
    return TRUE;
}
