// The system control classes the templates hold: button (push, radio,
// check, group box), edit, static and combo box.
#include "Internal.h"
#include "PlatformBackend.h"

#include <algorithm>
#include <cstring>

namespace platform {

static void Changed(HWND window, Change change) { CurrentBackend().WindowChanged(window, change); }

void Notify(HWND control, int code)
{
    Window* w = FindWindowObject(control);
    if (!w || !(w->style & WS_CHILD)) return;
    SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(control));
}

static bool IsRadio(const Window& w)
{
    DWORD type = w.style & BS_TYPEMASK;
    return w.windowClass->kind == ControlKind::Button && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

std::vector<HWND> GroupOf(HWND control)
{
    std::vector<HWND> group;
    Window* w = FindWindowObject(control);
    Window* parent = w ? FindWindowObject(w->parent) : nullptr;
    if (!parent) return group;
    const std::vector<HWND>& order = parent->children;
    auto at = std::find(order.begin(), order.end(), control);
    auto first = at;
    while (first != order.begin() && !(FindWindowObject(*first)->style & WS_GROUP)) --first;
    for (auto it = first; it != order.end(); ++it) {
        if (it != first && (FindWindowObject(*it)->style & WS_GROUP)) break;
        if (IsRadio(*FindWindowObject(*it))) group.push_back(*it);
    }
    return group;
}

// A radio button is a tab stop while it is checked, so Tab reaches a
// group at its checked button.
static void SetCheck(HWND control, int check)
{
    Window* w = FindWindowObject(control);
    if (!w || w->checkState == check) return;
    w->checkState = check;
    if (IsRadio(*w)) {
        if (check == BST_CHECKED) w->style |= WS_TABSTOP;
        else w->style &= ~static_cast<DWORD>(WS_TABSTOP);
    }
    Changed(control, Change::State);
}

static void Click(HWND control)
{
    Window* w = FindWindowObject(control);
    if (!w) return;
    switch (w->style & BS_TYPEMASK) {
    case BS_AUTORADIOBUTTON:
        SetCheck(control, BST_CHECKED);
        for (HWND other : GroupOf(control))
            if (other != control && (FindWindowObject(other)->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) SetCheck(other, BST_UNCHECKED);
        break;
    case BS_AUTOCHECKBOX:
        SetCheck(control, w->checkState == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_GROUPBOX:
        return;
    default:
        break;
    }
    Notify(control, BN_CLICKED);
}

LRESULT CALLBACK ButtonProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowObject(control);
    if (!w) return 0;
    DWORD type = w->style & BS_TYPEMASK;
    switch (message) {
    case WM_GETDLGCODE:
        switch (type) {
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
        }
    case BM_GETCHECK:
        return w->checkState;
    case BM_SETCHECK:
        if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX)
            SetCheck(control, static_cast<int>(wParam) & 3);
        return 0;
    case BM_GETSTATE:
        return w->checkState | (TheState().focus == control ? 0x0008 : 0);
    case BM_SETSTYLE:
        w->style = (w->style & ~static_cast<DWORD>(BS_TYPEMASK)) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        Changed(control, Change::State);
        return 0;
    case BM_CLICK:
        // As the mouse clicks: the button takes the focus.
        if (IsWindowEnabled(control)) {
            SendMessageA(control, WM_LBUTTONDOWN, 0, 0);
            SendMessageA(control, WM_LBUTTONUP, 0, 0);
        }
        return 0;
    case WM_LBUTTONDOWN:
        if (type != BS_GROUPBOX) SetFocus(control);
        return 0;
    case WM_LBUTTONUP:
        Click(control);
        return 0;
    case WM_KEYUP:
        if (wParam == ' ') Click(control);
        return 0;
    case WM_SETFOCUS:
        if (w->style & BS_NOTIFY) Notify(control, 6);    // BN_SETFOCUS
        return 0;
    default:
        return DefWindowProcA(control, message, wParam, lParam);
    }
}

static void SetEditText(Window& w, const std::string& text)
{
    w.text = text;
    w.selectionStart = w.selectionEnd = static_cast<DWORD>(text.size());
    Changed(w.handle, Change::Text);
}

static void ChangeEdit(HWND control, const std::string& text, DWORD caret)
{
    Window* w = FindWindowObject(control);
    w->text = text;
    w->selectionStart = w->selectionEnd = caret;
    Changed(control, Change::Text);
    Notify(control, EN_UPDATE);
    Notify(control, EN_CHANGE);
}

static void TypeIntoEdit(HWND control, unsigned char c)
{
    Window* w = FindWindowObject(control);
    if (!w || (w->style & ES_READONLY)) return;
    DWORD from = std::min(w->selectionStart, w->selectionEnd), to = std::max(w->selectionStart, w->selectionEnd);
    from = std::min<DWORD>(from, static_cast<DWORD>(w->text.size()));
    to = std::min<DWORD>(to, static_cast<DWORD>(w->text.size()));
    if (c == VK_BACK) {
        if (from == to && from == 0) return;
        if (from == to) --from;
        std::string text = w->text;
        text.erase(from, to - from);
        ChangeEdit(control, text, from);
        return;
    }
    if (c < 0x20) return;
    if ((w->style & ES_NUMBER) && (c < '0' || c > '9')) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    if (w->text.size() - (to - from) >= w->textLimit) {
        Notify(control, EN_MAXTEXT);
        return;
    }
    std::string text = w->text;
    text.replace(from, to - from, 1, static_cast<char>(c));
    ChangeEdit(control, text, from + 1);
}

LRESULT CALLBACK EditProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowObject(control);
    if (!w) return 0;
    DWORD length = static_cast<DWORD>(w->text.size());
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT:
        SetEditText(*w, lParam ? reinterpret_cast<const char*>(lParam) : "");
        Notify(control, EN_UPDATE);
        Notify(control, EN_CHANGE);
        return TRUE;
    case WM_CHAR:
        TypeIntoEdit(control, static_cast<unsigned char>(wParam));
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_LEFT: if (w->selectionEnd > 0) --w->selectionEnd; w->selectionStart = w->selectionEnd; break;
        case VK_RIGHT: if (w->selectionEnd < length) ++w->selectionEnd; w->selectionStart = w->selectionEnd; break;
        case VK_HOME: w->selectionStart = w->selectionEnd = 0; break;
        case VK_END: w->selectionStart = w->selectionEnd = length; break;
        case VK_DELETE: {
            DWORD from = std::min(w->selectionStart, w->selectionEnd), to = std::max(w->selectionStart, w->selectionEnd);
            if (from == to && to < length) ++to;
            if (from == to || (w->style & ES_READONLY)) break;
            std::string text = w->text;
            text.erase(from, to - from);
            ChangeEdit(control, text, from);
            return 0;
        }
        default: return 0;
        }
        Changed(control, Change::State);
        return 0;
    case EM_LIMITTEXT:
        w->textLimit = wParam ? static_cast<UINT>(wParam) : 0x7FFFFFFE;
        return 0;
    case EM_GETLIMITTEXT:
        return w->textLimit;
    case EM_SETSEL: {
        auto clamp = [&](LPARAM v) { return v < 0 || static_cast<DWORD>(v) > length ? length : static_cast<DWORD>(v); };
        long start = static_cast<long>(static_cast<std::intptr_t>(wParam));
        w->selectionStart = start < 0 ? w->selectionEnd : clamp(start);
        w->selectionEnd = start < 0 ? w->selectionEnd : clamp(lParam);
        Changed(control, Change::State);
        return 0;
    }
    case EM_GETSEL:
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = std::min(w->selectionStart, w->selectionEnd);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = std::max(w->selectionStart, w->selectionEnd);
        return MAKELONG(std::min(w->selectionStart, w->selectionEnd), std::max(w->selectionStart, w->selectionEnd));
    case WM_LBUTTONDOWN:
        SetFocus(control);
        w = FindWindowObject(control);
        if (w) w->selectionStart = w->selectionEnd = static_cast<DWORD>(w->text.size());
        return 0;
    case WM_SETFOCUS:
        Notify(control, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        Notify(control, EN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProcA(control, message, wParam, lParam);
    }
}

LRESULT CALLBACK StaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETDLGCODE) return DLGC_STATIC;
    return DefWindowProcA(control, message, wParam, lParam);
}

// Where CBS_SORT puts a new text: after every item that sorts before or
// equal to it.
static int SortedPosition(const Window& w, const std::string& text)
{
    int at = 0;
    for (const std::string& item : w.items) {
        if (CompareListTexts(item, text) > 0) break;
        ++at;
    }
    return at;
}

static bool StartsWithNoCase(const std::string& item, const std::string& prefix)
{
    if (prefix.size() > item.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (UpperCp1251(static_cast<unsigned char>(item[i])) != UpperCp1251(static_cast<unsigned char>(prefix[i]))) return false;
    return true;
}

static int FindItem(const Window& w, WPARAM start, const char* text, bool exact)
{
    if (!text) return CB_ERR;
    std::string wanted = text;
    int count = static_cast<int>(w.items.size());
    int first = static_cast<int>(static_cast<std::intptr_t>(start));
    if (first < -1 || first >= count) first = -1;
    for (int step = 1; step <= count; ++step) {
        int i = (first + step) % count;
        const std::string& item = w.items[static_cast<std::size_t>(i)];
        if (exact ? (item.size() == wanted.size() && StartsWithNoCase(item, wanted)) : StartsWithNoCase(item, wanted)) return i;
    }
    return CB_ERR;
}

static void UserSelects(HWND control, int index)
{
    Window* w = FindWindowObject(control);
    if (!w || index < 0 || index >= static_cast<int>(w->items.size()) || index == w->selection) return;
    w->selection = index;
    w->text = w->items[static_cast<std::size_t>(index)];
    Changed(control, Change::State);
    Notify(control, CBN_SELCHANGE);
}

LRESULT CALLBACK ComboBoxProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowObject(control);
    if (!w) return 0;
    int count = static_cast<int>(w->items.size());
    int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        if (!lParam) return CB_ERR;
        std::string text = reinterpret_cast<const char*>(lParam);
        int at = count;
        if (message == CB_ADDSTRING && (w->style & CBS_SORT)) at = SortedPosition(*w, text);
        else if (message == CB_INSERTSTRING && index >= 0) {
            if (index > count) return CB_ERR;
            at = index;
        }
        w->items.insert(w->items.begin() + at, text);
        if (w->selection >= at) ++w->selection;
        Changed(control, Change::State);
        return at;
    }
    case CB_DELETESTRING:
        if (index < 0 || index >= count) return CB_ERR;
        w->items.erase(w->items.begin() + index);
        if (w->selection == index) {
            w->selection = -1;
            w->text.clear();
        } else if (w->selection > index) {
            --w->selection;
        }
        Changed(control, Change::State);
        return count - 1;
    case CB_RESETCONTENT:
        w->items.clear();
        w->selection = -1;
        w->text.clear();
        Changed(control, Change::State);
        return CB_OKAY;
    case CB_GETCOUNT:
        return count;
    case CB_GETCURSEL:
        return w->selection;
    case CB_SETCURSEL:
        if (index < 0 || index >= count) {
            w->selection = -1;
            w->text.clear();
            Changed(control, Change::State);
            return CB_ERR;
        }
        w->selection = index;
        w->text = w->items[static_cast<std::size_t>(index)];
        Changed(control, Change::State);
        return index;
    case CB_GETLBTEXT:
        if (index < 0 || index >= count || !lParam) return CB_ERR;
        std::strcpy(reinterpret_cast<char*>(lParam), w->items[static_cast<std::size_t>(index)].c_str());
        return static_cast<LRESULT>(w->items[static_cast<std::size_t>(index)].size());
    case CB_GETLBTEXTLEN:
        if (index < 0 || index >= count) return CB_ERR;
        return static_cast<LRESULT>(w->items[static_cast<std::size_t>(index)].size());
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
        return FindItem(*w, wParam, reinterpret_cast<const char*>(lParam), message == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
        int found = FindItem(*w, wParam, reinterpret_cast<const char*>(lParam), false);
        if (found != CB_ERR) ComboBoxProc(control, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
        return found;
    }
    case CB_SHOWDROPDOWN:
        if (w->dropped == (wParam != 0)) return TRUE;
        w->dropped = wParam != 0;
        Changed(control, Change::State);
        Notify(control, w->dropped ? CBN_DROPDOWN : CBN_CLOSEUP);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return w->dropped;
    case CB_GETDROPPEDCONTROLRECT: {
        // In screen coordinates; a template's combo box drops to the
        // template's height.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || !GetWindowRect(control, rect)) return FALSE;
        if (w->droppedHeight) rect->bottom = rect->top + w->droppedHeight;
        return TRUE;
    }
    case WM_SETTEXT:
        return CB_ERR;           // a drop-down list shows only its items
    case WM_LBUTTONDOWN:
        SetFocus(control);
        return 0;
    case PickListItemMessage:
        ComboBoxProc(control, CB_SHOWDROPDOWN, TRUE, 0);
        PickListItem(control, index);
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_DOWN: case VK_RIGHT: UserSelects(control, w->selection + 1); break;
        case VK_UP: case VK_LEFT: if (w->selection > 0) UserSelects(control, w->selection - 1); break;
        case VK_HOME: UserSelects(control, 0); break;
        case VK_END: UserSelects(control, count - 1); break;
        default: break;
        }
        return 0;
    case WM_CHAR: {
        std::string prefix(1, static_cast<char>(wParam));
        int found = FindItem(*w, static_cast<WPARAM>(w->selection), prefix.c_str(), false);
        if (found != CB_ERR) UserSelects(control, found);
        return 0;
    }
    case WM_SETFOCUS:
        Notify(control, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (w->dropped) ComboBoxProc(control, CB_SHOWDROPDOWN, FALSE, 0);
        Notify(control, CBN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProcA(control, message, wParam, lParam);
    }
}

// The user picks item index from the dropped list: the selection changes,
// the choice is confirmed and the list closes.
void PickListItem(HWND control, int index)
{
    UserSelects(control, index);
    Notify(control, CBN_SELENDOK);
    ComboBoxProc(control, CB_SHOWDROPDOWN, FALSE, 0);
}

void RegisterSystemClasses()
{
    // Their cursors as Wine gives them: the text beam over edits, the arrow
    // over the others.
    struct SystemClass {
        const char* name;
        WNDPROC procedure;
        ControlKind kind;
        LPCSTR cursor;
    };
    static const SystemClass systemClasses[] = {
        {"BUTTON", ButtonProc, ControlKind::Button, IDC_ARROW},
        {"EDIT", EditProc, ControlKind::Edit, IDC_IBEAM},
        {"STATIC", StaticProc, ControlKind::Static, IDC_ARROW},
        {"COMBOBOX", ComboBoxProc, ControlKind::ComboBox, IDC_ARROW},
        {"#32770", DialogClassProc, ControlKind::None, IDC_ARROW},
    };
    State& s = TheState();
    for (const SystemClass& c : systemClasses) {
        WindowClass wc;
        wc.name = c.name;
        wc.procedure = c.procedure;
        wc.kind = c.kind;
        wc.cursor = LoadCursorA(nullptr, c.cursor);
        s.classes[c.name] = wc;
    }
}

}
