// The system control classes the templates hold: button (push, radio,
// check, group box), edit, static and combo box.
#include "Internal.h"
#include "PlatformBackend.h"

#include "text/Cp1251.h"

#include <algorithm>
#include <cstring>

namespace platform {

// Window procedures here look up the Window object behind a handle, change its fields, tell the
// backend through Changed and tell the parent through Notify. A notification runs the parent's
// code before it returns, so several paths look the handle up again before using the object
// further. A combo box and its dropped list are two windows that point at each other through their
// list fields: the combo box keeps the items and the selection, the list keeps a highlight and a
// scroll position. RegisterSystemClasses binds the procedures to their class names.
const char* const RefusedCharacterTitle = "Недопустимый символ"_cp1251;
const char* const RefusedCharacterText = "Здесь можно вводить только цифры."_cp1251;

static void Changed(HWND window, Change change) { CurrentBackend().WindowChanged(window, change); }

// Sends rather than posts, so the parent's handler has finished when this returns and may have
// destroyed the control; a caller holding a Window pointer must look it up again. The id goes in
// the low word and the code in the high one: id 5 with EN_CHANGE (0x0300) gives 0x03000005.
void Notify(HWND control, int code)
{
    Window* w = FindWindowObject(control);
    if (!w || !(w->style & WS_CHILD)) return;
    SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(control));
}

// The class is tested along with the type because the low style bits mean other things elsewhere:
// an edit with ES_CENTER | ES_UPPERCASE has 1 | 8 = 9, the value of BS_AUTORADIOBUTTON.
static bool IsRadio(const Window& w)
{
    DWORD type = w.style & BS_TYPEMASK;
    return w.windowClass->kind == ControlKind::Button && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// Walks back from the control to the nearest sibling with WS_GROUP, or to the first child, then
// forward to the next one with WS_GROUP. With children A (WS_GROUP), B and C (WS_GROUP), asking
// for B gives A and B if both are radio buttons. The result is in child order and includes the
// control itself; without a parent it is empty. The children must be live handles, as their
// lookups are dereferenced directly.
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
        // The first member usually carries WS_GROUP itself, so it is exempt; otherwise the loop
        // would end before collecting anything.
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
    // An unchanged state returns before the tab stop is touched, so clearing a radio button that
    // is already clear leaves its WS_TABSTOP as it was.
    if (!w || w->checkState == check) return;
    w->checkState = check;
    if (IsRadio(*w)) {
        if (check == BST_CHECKED) w->style |= WS_TABSTOP;
        else w->style &= ~static_cast<DWORD>(WS_TABSTOP);
    }
    Changed(control, Change::State);
}

// Mouse release, space and BM_CLICK all end here. The check states change before BN_CLICKED goes
// out, so the parent's handler already reads the new ones.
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
        // Whatever is not BST_CHECKED becomes checked, so an indeterminate box (2) goes to 1 and
        // from there to 0.
        SetCheck(control, w->checkState == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_GROUPBOX:
        // Returns instead of breaking, so a group box sends no BN_CLICKED.
        return;
    // Push buttons and the types that are not automatic, such as BS_RADIOBUTTON, change nothing
    // themselves; they only notify, and the parent may answer with BM_SETCHECK.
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
        // Push buttons and group boxes have no check to set. For the other types the value is cut
        // to its low two bits.
        if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX)
            SetCheck(control, static_cast<int>(wParam) & 3);
        return 0;
    case BM_GETSTATE:
        // Check state and focus share one result: a checked button with the focus gives 1 | 8 = 9.
        return w->checkState | (TheState().focus == control ? 0x0008 : 0);
    case BM_SETSTYLE:
        // Swaps just the type bits, so WS_CHILD, WS_TABSTOP and the rest survive: 0x50010001 with
        // BS_PUSHBUTTON (0) becomes 0x50010000.
        w->style = (w->style & ~static_cast<DWORD>(BS_TYPEMASK)) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        Changed(control, Change::State);
        return 0;
    case BM_CLICK:
        // As the mouse clicks: the button takes the focus.
        if (IsWindowEnabled(control)) {
            // The press moves the focus and the release does the click, so both are needed, in
            // this order.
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

// Replaces the whole text for WM_SETTEXT. Unlike ReplaceSelection it consults neither the text
// limit nor ES_READONLY, so a program can fill a read-only edit. Both selection ends move to the
// new end, and the caller sends the notifications.
static void SetEditText(Window& w, const std::string& text)
{
    w.text = text;
    w.selectionStart = w.selectionEnd = static_cast<DWORD>(text.size());
    Changed(w.handle, Change::Text);
}

// The selected characters, from and to.
static DWORD SelectionFrom(const Window& w)
{
    // selectionStart is the anchor and selectionEnd the caret, so they may be in either order:
    // anchor 5 and caret 2 mean characters 2 up to 5. The text size bounds both results, which
    // keeps substr and replace within the text.
    return std::min<DWORD>({w.selectionStart, w.selectionEnd, static_cast<DWORD>(w.text.size())});
}
static DWORD SelectionTo(const Window& w)
{
    return std::min<DWORD>(std::max(w.selectionStart, w.selectionEnd), static_cast<DWORD>(w.text.size()));
}
static std::string SelectedText(const Window& w) { return w.text.substr(SelectionFrom(w), SelectionTo(w) - SelectionFrom(w)); }

// Moves the selection, from the anchor to the caret; selected text is X's
// primary selection.
static void Select(Window& w, DWORD anchor, DWORD caret)
{
    w.selectionStart = anchor;
    w.selectionEnd = caret;
    // Follows the two assignments because SelectedText reads them. Moving a bare caret leaves the
    // primary selection alone, so text selected earlier can still be pasted.
    if (anchor != caret) CurrentBackend().SetSelectionText(Selection::Primary, SelectedText(w));
    Changed(w.handle, Change::State);
}

// Text and caret are both in place before the parent hears of the change, and w is not used after
// the first notification. The control must exist: the lookup is not tested here.
static void ChangeEdit(HWND control, const std::string& text, DWORD caret)
{
    Window* w = FindWindowObject(control);
    w->text = text;
    w->selectionStart = w->selectionEnd = caret;
    Changed(control, Change::Text);
    Notify(control, EN_UPDATE);
    Notify(control, EN_CHANGE);
}

// Puts text in place of the selection, as typing and pasting do: only as
// much as the limit leaves room for (EN_MAXTEXT tells that the rest was
// cut).
static void ReplaceSelection(HWND control, std::string text)
{
    Window* w = FindWindowObject(control);
    // This one test keeps typing, pasting, cutting and deleting from altering a read-only edit.
    if (!w || (w->style & ES_READONLY)) return;
    DWORD from = SelectionFrom(*w), to = SelectionTo(*w);
    std::size_t kept = w->text.size() - (to - from);
    // The selected characters are going away, so they count as room: limit 10, text of 8 with 3
    // selected gives kept 5 and room 5, and a paste of 7 is cut to 5. The comparison prevents an
    // unsigned wrap when WM_SETTEXT has left a text longer than the limit.
    std::size_t room = kept < w->textLimit ? w->textLimit - kept : 0;
    if (text.size() > room) {
        text.resize(room);
        Notify(control, EN_MAXTEXT);
        // The parent's EN_MAXTEXT handler has run by now and may have destroyed the control.
        w = FindWindowObject(control);
        if (!w) return;
    }
    // With nothing to insert and nothing to remove, no EN_UPDATE or EN_CHANGE is sent, for
    // instance when a character is typed into a full edit.
    if (text.empty() && from == to) return;
    std::string changed = w->text;
    changed.replace(from, to - from, text);
    // The caret lands behind the inserted text: 3 characters put in at 2 leave it at 5.
    ChangeEdit(control, changed, from + static_cast<DWORD>(text.size()));
}

// The first line of a selection's text goes in, as Windows and Wine paste
// into a single-line edit; ES_NUMBER does not filter it.
static void Paste(HWND control, Selection which)
{
    std::string text = CurrentBackend().SelectionText(which);
    // Cuts at the first line feed, then drops the carriage return of a CR LF pair: "one\r\ntwo"
    // pastes as "one".
    if (std::size_t end = text.find('\n'); end != std::string::npos) {
        text.erase(end);
        if (!text.empty() && text.back() == '\r') text.pop_back();
    }
    ReplaceSelection(control, text);
}

static void Copy(const Window& w)
{
    // With nothing selected the clipboard keeps what it had.
    if (SelectionFrom(w) != SelectionTo(w)) CurrentBackend().SetSelectionText(Selection::Clipboard, SelectedText(w));
}

// The control characters that TranslateMessage makes of Ctrl+A, Ctrl+C,
// Ctrl+V and Ctrl+X.
enum { CtrlA = 0x01, CtrlC = 0x03, CtrlV = 0x16, CtrlX = 0x18 };

// The Ctrl shortcuts come before the read-only test so that selecting and copying work in a
// read-only edit; cutting and pasting there are stopped in ReplaceSelection.
static void TypeIntoEdit(HWND control, unsigned char c)
{
    Window* w = FindWindowObject(control);
    if (!w) return;
    switch (c) {
    case CtrlA: Select(*w, 0, static_cast<DWORD>(w->text.size())); return;
    // Sent as messages, so the shortcuts take the same path through EditProc as a WM_COPY,
    // WM_PASTE or WM_CUT from the program.
    case CtrlC: SendMessageA(control, WM_COPY, 0, 0); return;
    case CtrlV: SendMessageA(control, WM_PASTE, 0, 0); return;
    case CtrlX: SendMessageA(control, WM_CUT, 0, 0); return;
    default: break;
    }
    if (w->style & ES_READONLY) return;
    if (c == VK_BACK) {
        DWORD from = SelectionFrom(*w);
        if (from == SelectionTo(*w)) {       // no selection: the character before the caret
            if (from == 0) return;
            // Marks the character to remove: caret 4 gives 3 to 4, and the caret ends at 3. The
            // fields are set directly because Select would put that character into the primary
            // selection.
            w->selectionStart = from - 1;
            w->selectionEnd = from;
        }
        ReplaceSelection(control, "");
        return;
    }
    // Keeps Enter, Tab and Escape out of the text. It must follow the backspace case, whose code 8
    // is also below 0x20.
    if (c < 0x20) return;
    if ((w->style & ES_NUMBER) && (c < '0' || c > '9')) {
        MessageBeep(0xFFFFFFFF);
        CurrentBackend().CharacterRefused(control);
        return;
    }
    ReplaceSelection(control, std::string(1, static_cast<char>(c)));
}

// The character boundary under the mouse of a mouse message.
static DWORD CharacterAt(const Window& w, LPARAM lParam)
{
    // The coordinate is signed: during a drag past the left edge the low word may be 0xFFFB, which
    // must read as -5 and not as 65531.
    int at = CurrentBackend().EditCharacterAt(w.handle, static_cast<short>(LOWORD(lParam)));
    // Boundaries run from 0 to the length inclusive, so a text of 4 characters has 5 of them.
    return static_cast<DWORD>(std::clamp(at, 0, static_cast<int>(w.text.size())));
}

// What a double click selects: the run of blanks, or of other characters,
// that the character after the boundary (at the end, before it) is in.
static void SelectWord(Window& w, DWORD at)
{
    const std::string& text = w.text;
    // There is no character to look at, and at - 1 below would wrap around.
    if (text.empty()) return;
    auto blank = [&](DWORD i) { return text[i] == ' ' || text[i] == '\t'; };
    // In "ab cd", boundary 5 is the end, so character 4 is probed and 3 to 5 ("cd") is selected;
    // boundary 2 probes the blank and selects 2 to 3.
    DWORD probe = at < text.size() ? at : at - 1;
    DWORD from = probe, to = probe + 1;
    while (from > 0 && blank(from - 1) == blank(probe)) --from;
    while (to < text.size() && blank(to) == blank(probe)) ++to;
    Select(w, from, to);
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
    case WM_KEYDOWN: {
        // Shift moves the caret away from the anchor; without it both go.
        DWORD caret = std::min(w->selectionEnd, length);
        switch (wParam) {
        case VK_LEFT: if (caret > 0) --caret; break;
        case VK_RIGHT: if (caret < length) ++caret; break;
        case VK_HOME: caret = 0; break;
        case VK_END: caret = length; break;
        case VK_DELETE:                          // the selection, or the character after the caret
            if (w->style & ES_READONLY) return 0;
            if (SelectionFrom(*w) == SelectionTo(*w)) {
                if (caret == length) return 0;
                // Selects the one character after the caret so that ReplaceSelection removes it;
                // caret 2 gives 2 to 3 and stays at 2.
                w->selectionStart = caret;
                w->selectionEnd = caret + 1;
            }
            ReplaceSelection(control, "");
            return 0;
        // Returns before the Select below, which would otherwise collapse the selection on keys
        // that do not move the caret.
        default: return 0;
        }
        // With anchor 1 and caret 3, Shift+Right gives 1 and 4, while Right alone gives 4 and 4.
        Select(*w, TheState().shiftDown ? w->selectionStart : caret, caret);
        return 0;
    }
    case WM_COPY:
        Copy(*w);
        return 0;
    case WM_CUT:
        // Copies first, since ReplaceSelection destroys the selection. In a read-only edit the
        // copy still happens and the text stays.
        Copy(*w);
        ReplaceSelection(control, "");
        return 0;
    case WM_CLEAR:
        ReplaceSelection(control, "");
        return 0;
    case WM_PASTE:
        Paste(control, Selection::Clipboard);
        return 0;
    case PastePrimaryMessage:
        SetFocus(control);
        // SetFocus sends messages whose handlers may destroy the control, hence the new lookup.
        if ((w = FindWindowObject(control))) {
            DWORD at = std::min(static_cast<DWORD>(wParam), length);
            // Collapsing the selection makes the paste insert at the point instead of replacing.
            // An empty selection does not write to the primary selection either, so the text about
            // to be pasted is still there.
            Select(*w, at, at);
            Paste(control, Selection::Primary);
        }
        return 0;
    case EM_LIMITTEXT:
        // Zero asks for the largest limit. A text already longer than a new limit is not cut; only
        // later insertions are.
        w->textLimit = wParam ? static_cast<UINT>(wParam) : 0x7FFFFFFE;
        return 0;
    case EM_GETLIMITTEXT:
        return w->textLimit;
    case EM_SETSEL: {
        // A negative or too large position means the end of the text, so 0 and -1 select
        // everything: with length 5, clamp(-1) is 5.
        auto clamp = [&](LPARAM v) { return v < 0 || static_cast<DWORD>(v) > length ? length : static_cast<DWORD>(v); };
        long start = static_cast<long>(static_cast<std::intptr_t>(wParam));
        // A start of -1 drops the selection and leaves the caret where it is.
        if (start < 0) Select(*w, w->selectionEnd, w->selectionEnd);
        else Select(*w, clamp(start), clamp(lParam));
        return 0;
    }
    case EM_GETSEL:
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = SelectionFrom(*w);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = SelectionTo(*w);
        // MAKELONG keeps 16 bits of each position; beyond 65535 the full values come through the
        // two pointers.
        return MAKELONG(SelectionFrom(*w), SelectionTo(*w));
    // The mouse selects from where the button went down to where it is;
    // with Shift from the anchor; a double click selects a word.
    case WM_LBUTTONDOWN:
        SetFocus(control);
        if ((w = FindWindowObject(control))) {
            DWORD at = CharacterAt(*w, lParam);
            // Lets WM_MOUSEMOVE tell a drag begun in this edit from one that enters with the
            // button already down.
            w->mouseSelecting = true;
            Select(*w, (wParam & MK_SHIFT) ? w->selectionStart : at, at);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (w->mouseSelecting && (wParam & MK_LBUTTON)) Select(*w, w->selectionStart, CharacterAt(*w, lParam));
        return 0;
    case WM_LBUTTONUP:
        w->mouseSelecting = false;
        return 0;
    case WM_LBUTTONDBLCLK:
        SelectWord(*w, CharacterAt(*w, lParam));
        return 0;
    case WM_SETFOCUS:
        Notify(control, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Ends a drag whose button release may go to another window.
        w->mouseSelecting = false;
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
        // The strict comparison puts a new text behind its equals: "b" added to "a", "b", "c" goes
        // to position 2. The items are taken to be in order already.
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

// Looks from the item after start, wraps around and tries start itself last: with 4 items and
// start 2 the order is 3, 0, 1, 2. A start of -1 or out of range begins at item 0. Even an exact
// match ignores case, as it is a prefix match of equal length.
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

// For choices made by the user: CBN_SELCHANGE goes out here, whereas CB_SETCURSEL changes the
// selection silently. The range test lets the key handling pass selection + 1 unchecked, and
// choosing the current item again sends nothing.
static void UserSelects(HWND control, int index)
{
    Window* w = FindWindowObject(control);
    if (!w || index < 0 || index >= static_cast<int>(w->items.size()) || index == w->selection) return;
    w->selection = index;
    w->text = w->items[static_cast<std::size_t>(index)];
    Changed(control, Change::State);
    Notify(control, CBN_SELCHANGE);
}

static void DropList(HWND control);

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
        // CBS_SORT applies to CB_ADDSTRING alone; CB_INSERTSTRING puts the text at the index
        // given, and a negative index appends.
        if (message == CB_ADDSTRING && (w->style & CBS_SORT)) at = SortedPosition(*w, text);
        else if (message == CB_INSERTSTRING && index >= 0) {
            if (index > count) return CB_ERR;
            at = index;
        }
        w->items.insert(w->items.begin() + at, text);
        // Keeps the same text selected when items shift: selection 2 becomes 3 after an insertion
        // at 1. No selection (-1) stays -1.
        if (w->selection >= at) ++w->selection;
        Changed(control, Change::State);
        return at;
    }
    case CB_DELETESTRING:
        if (index < 0 || index >= count) return CB_ERR;
        w->items.erase(w->items.begin() + index);
        // Deleting the selected item leaves nothing selected; deleting an earlier one moves the
        // index down so that it still names the same text.
        if (w->selection == index) {
            w->selection = -1;
            w->text.clear();
        } else if (w->selection > index) {
            --w->selection;
        }
        Changed(control, Change::State);
        // count was taken before the erase, so this is the number of items left.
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
        // Also the regular way to clear the selection: -1 does so and still returns CB_ERR.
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
        // The message carries no buffer size, so the caller must provide CB_GETLBTEXTLEN plus one
        // byte for the terminating zero.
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
        // Asking for the state it is already in sends no second CBN_DROPDOWN or CBN_CLOSEUP, so
        // closing may be requested repeatedly.
        if (w->dropped == (wParam != 0)) return TRUE;
        w->dropped = wParam != 0;
        if (w->dropped) DropList(control);
        else ShowWindow(w->list, SW_HIDE);
        w = FindWindowObject(control);
        if (!w) return TRUE;
        Changed(control, Change::State);
        Notify(control, w->dropped ? CBN_DROPDOWN : CBN_CLOSEUP);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return w->dropped;
    // The dropped list is as wide as the combo box, or wider when asked.
    case CB_SETDROPPEDWIDTH:
        if (static_cast<int>(wParam) < 0) return CB_ERR;
        w->droppedWidth = static_cast<int>(wParam);
        Changed(control, Change::State);
        return std::max<LRESULT>(w->droppedWidth, w->rect.right - w->rect.left);
    case CB_GETDROPPEDWIDTH:
        return std::max<LRESULT>(w->droppedWidth, w->rect.right - w->rect.left);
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
    // The dropped list is a window of its own, owned by the combo box's
    // top-level window, shown while the list is dropped.
    case WM_CREATE:
        w->list = CreateWindowExA(0, "ComboLBox", "", WS_POPUP | WS_BORDER, 0, 0, 0, 0, control, nullptr, nullptr, nullptr);
        // The link back to the combo box; ListCount, CloseList and PickListItem depend on it.
        if (Window* list = FindWindowObject(w->list)) list->list = control;
        return 0;
    case WM_DESTROY:
        // The list belongs to the top-level window and may already be gone.
        if (IsWindow(w->list)) DestroyWindow(w->list);
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        // From no selection (-1) this picks item 0; on the last item the index equals count and
        // UserSelects ignores it.
        case VK_DOWN: case VK_RIGHT: UserSelects(control, w->selection + 1); break;
        case VK_UP: case VK_LEFT: if (w->selection > 0) UserSelects(control, w->selection - 1); break;
        case VK_HOME: UserSelects(control, 0); break;
        case VK_END: UserSelects(control, count - 1); break;
        default: break;
        }
        return 0;
    case WM_CHAR: {
        std::string prefix(1, static_cast<char>(wParam));
        // Searching from behind the current item makes a repeated letter step through its matches:
        // in "Alpha", "Beta", "Apple" with item 0 selected, "a" goes to 2 and then back to 0.
        int found = FindItem(*w, static_cast<WPARAM>(w->selection), prefix.c_str(), false);
        if (found != CB_ERR) UserSelects(control, found);
        return 0;
    }
    case WM_SETFOCUS:
        Notify(control, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Closes first, so the parent gets CBN_CLOSEUP before CBN_KILLFOCUS.
        if (w->dropped) ComboBoxProc(control, CB_SHOWDROPDOWN, FALSE, 0);
        Notify(control, CBN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProcA(control, message, wParam, lParam);
    }
}

// The user picks item index from the dropped list: the selection changes,
// the choice is confirmed and the list closes.
static void PickListItem(HWND control, int index)
{
    // The parent sees CBN_SELCHANGE, CBN_SELENDOK and CBN_CLOSEUP in that order; picking the item
    // already selected leaves out the first.
    UserSelects(control, index);
    Notify(control, CBN_SELENDOK);
    ComboBoxProc(control, CB_SHOWDROPDOWN, FALSE, 0);
}

static int ListRows(HWND list)
{
    RECT client{};
    GetClientRect(list, &client);
    // Counts whole rows, and at least one, so that paging and scrolling still move in a very low
    // list.
    return std::max(1, static_cast<int>(client.bottom) / ListItemHeight);
}

static int ListCount(const Window& list)
{
    Window* combo = FindWindowObject(list.list);
    return combo ? static_cast<int>(combo->items.size()) : 0;
}

// The first item shown, so that first stays shown and the list full.
static void ListScrollTo(Window& list, int first)
{
    // With 10 items and 4 rows, 9 becomes 6. With 3 items the difference is -1, which the outer
    // max raises to 0.
    list.topIndex = std::max(0, std::min(first, ListCount(list) - ListRows(list.handle)));
    Changed(list.handle, Change::State);
}

static void ListShowHighlighted(Window& list)
{
    int rows = ListRows(list.handle), first = list.topIndex;
    if (list.selection >= 0 && list.selection < first) first = list.selection;
    // Scrolls no further than needed: 4 rows from 0 and highlight 6 give first 3, showing 3 to 6.
    if (list.selection >= first + rows) first = list.selection - rows + 1;
    ListScrollTo(list, first);
}

// Under the combo box, as wide as CB_GETDROPPEDWIDTH says, as many rows as
// the template's height holds (the selection field and the list) and the
// items need, the selected item highlighted and shown.
static void DropList(HWND control)
{
    Window* w = FindWindowObject(control);
    Window* list = w ? FindWindowObject(w->list) : nullptr;
    if (!list) return;
    RECT field{}, dropped{};
    GetWindowRect(control, &field);
    ComboBoxProc(control, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    int fieldHeight = field.bottom - field.top;
    // The 2 taken off here is added back to the window's height below. If ListItemHeight were 16,
    // a field of 20 and a dropped height of 120 would give 98 / 16 = 6 rows. Without a template
    // height the result is one row.
    int templateRows = std::max(1, static_cast<int>(dropped.bottom - dropped.top - fieldHeight - 2) / ListItemHeight);
    int rows = std::max(1, std::min(static_cast<int>(w->items.size()), templateRows));
    int width = static_cast<int>(ComboBoxProc(control, CB_GETDROPPEDWIDTH, 0, 0));
    MoveWindow(w->list, field.left, field.bottom, width, rows * ListItemHeight + 2, FALSE);
    // The list gets its own copy, so moving the highlight leaves the combo box's selection alone
    // until an item is picked.
    list->selection = w->selection;
    list->topIndex = 0;
    // Must follow MoveWindow, because the number of rows is read from the list's new client area.
    ListShowHighlighted(*list);
    // Shows the list without activating it; if the combo box lost the focus, its WM_KILLFOCUS
    // would close the list again.
    ShowWindow(w->list, SW_SHOWNA);
}

// Goes through the combo box, which keeps the dropped flag and sends CBN_CLOSEUP; hiding the list
// directly would leave both undone.
static void CloseList(const Window& list) { ComboBoxProc(list.list, CB_SHOWDROPDOWN, FALSE, 0); }

// A press in the dropped list: an item picks, the scroll bar scrolls a row
// at its arrows and a page above or below them; one outside the list (the
// list holds the mouse while dropped) closes it.
static void ListPress(Window& list, int x, int y)
{
    RECT client{};
    GetClientRect(list.handle, &client);
    if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) {
        CloseList(list);
        return;
    }
    int rows = ListRows(list.handle), count = ListCount(list), bar = GetSystemMetrics(SM_CXVSCROLL);
    // The scroll bar strip counts only when there are more items than rows; otherwise a press
    // there picks an item. ListScrollTo bounds each step, so the arrows and pages need no checks
    // of their own.
    if (count > rows && x >= client.right - bar) {
        if (y < bar) ListScrollTo(list, list.topIndex - 1);
        else if (y >= client.bottom - bar) ListScrollTo(list, list.topIndex + 1);
        else ListScrollTo(list, list.topIndex + (y < client.bottom / 2 ? -rows : rows));
        return;
    }
    int index = list.topIndex + y / ListItemHeight;
    // A press on blank space below the last item does nothing.
    if (index < count) PickListItem(list.list, index);
}

// Keys while the list is dropped (the combo box hands them on): the arrows
// move the highlight, Enter picks it, Escape and Tab close the list.
static void ListKey(Window& list, WPARAM key)
{
    switch (key) {
    case VK_UP: list.selection = std::max(0, list.selection - 1); break;
    case VK_DOWN: list.selection = std::min(ListCount(list) - 1, list.selection + 1); break;
    case VK_RETURN:
        if (list.selection >= 0) PickListItem(list.list, list.selection);
        else CloseList(list);
        return;
    case VK_ESCAPE: case VK_TAB:
        CloseList(list);
        return;
    default:
        return;
    }
    ListShowHighlighted(list);
}

// Posts the pick as a user would make it, so it happens when the messages are dispatched, after
// this returns. The order matters: dropping the list resets its highlight to the current
// selection, then LB_SETCURSEL moves it and Enter picks it.
void PostListPick(HWND comboBox, int index)
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(comboBox, &info)) return;
    PostMessageA(comboBox, CB_SHOWDROPDOWN, TRUE, 0);
    PostMessageA(info.hwndList, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessageA(info.hwndList, WM_KEYDOWN, VK_RETURN, 0);
}

LRESULT CALLBACK ComboListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowObject(list);
    if (!w) return 0;
    int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    switch (message) {
    case LB_GETCOUNT: return ListCount(*w);
    case LB_GETCURSEL: return w->selection;
    case LB_SETCURSEL:
        // An index of -1 is accepted and removes the highlight.
        if (index < -1 || index >= ListCount(*w)) return LB_ERR;
        w->selection = index;
        ListShowHighlighted(*w);
        return index;
    case LB_GETTOPINDEX: return w->topIndex;
    case LB_SETTOPINDEX:
        // The lower bound of 1 lets index 0 pass for an empty list.
        if (index < 0 || index >= std::max(1, ListCount(*w))) return LB_ERR;
        ListScrollTo(*w, index);
        return 0;
    case WM_LBUTTONDOWN:
        // Both words are signed, as presses outside the list also arrive here and ListPress
        // recognises them by negative coordinates.
        ListPress(*w, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_MOUSEWHEEL:
        // Turning the wheel forward is positive and scrolls up: 120 / 120 moves the top from 5 to
        // 4. A turn smaller than WHEEL_DELTA divides to 0 and moves nothing.
        ListScrollTo(*w, w->topIndex - static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA);
        return 0;
    case WM_KEYDOWN:
        ListKey(*w, wParam);
        return 0;
    default:
        return DefWindowProcA(list, message, wParam, lParam);
    }
}

}

// Refuses other window classes and a cbSize that is not exactly the structure's, so callers must
// set that field first. The rectangles are in client coordinates, the button taking a scroll bar's
// width at the right.
BOOL WINAPI GetComboBoxInfo(HWND comboBox, PCOMBOBOXINFO info)
{
    using namespace platform;
    Window* w = FindWindowObject(comboBox);
    if (!w || w->windowClass->kind != ControlKind::ComboBox || !info || info->cbSize != sizeof(COMBOBOXINFO)) return FALSE;
    RECT client{};
    GetClientRect(comboBox, &client);
    LONG button = client.right - GetSystemMetrics(SM_CXVSCROLL);
    info->rcItem = RECT{0, 0, button, client.bottom};
    info->rcButton = RECT{button, 0, client.right, client.bottom};
    info->stateButton = 0;
    info->hwndCombo = comboBox;
    info->hwndItem = comboBox;     // a drop-down list has no edit
    info->hwndList = w->list;
    return TRUE;
}

namespace platform {

int Backend::EditCharacterAt(HWND edit, int x)
{
    Window* w = FindWindowObject(edit);
    int length = w ? static_cast<int>(w->text.size()) : 0;
    // Half a character is added to round to the nearest boundary: if the unit were 8, x 11 would
    // give 15 / 8 = 1 and x 12 would give 2. An unknown window has length 0 and so gives 0.
    return std::clamp((x + DialogBaseUnitX / 2) / DialogBaseUnitX, 0, length);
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
        {"COMBOLBOX", ComboListProc, ControlKind::None, IDC_ARROW},
        {"#32770", DialogClassProc, ControlKind::None, IDC_ARROW},
    };
    State& s = TheState();
    for (const SystemClass& c : systemClasses) {
        WindowClass wc;
        wc.name = c.name;
        wc.procedure = c.procedure;
        wc.kind = c.kind;
        wc.cursor = LoadCursorA(nullptr, c.cursor);
        // Keyed by name, so running this again replaces the entries instead of adding to them.
        s.classes[c.name] = wc;
    }
}

}
