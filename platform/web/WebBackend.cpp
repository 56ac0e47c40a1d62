// The browser backend: every window of the layer is an element of the page
// (page/toch-page.js makes and updates them); what the user does there is
// queued by the page's event handlers and becomes, one event at a time,
// the messages Windows would post. Texts cross into the page as UTF-8 and
// come back as Windows-1251.
#include "WebBackend.h"

#include "PlatformBackend.h"
#include "text/Cp1251.h"

#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace web {

// What the page's handlers queue (toch-page.js has the same numbers).
enum EventKind {
    PointerDown = 1,   // on a control: the left button goes down
    PointerUp,         // and up again
    Characters,        // typed into an edit: the text
    EraseBack,         // Backspace in an edit
    EraseForward,      // Delete in an edit
    EditSelection,     // the edit's selection as the browser shows it: a to b
    Paste,             // the clipboard's text pasted into an edit
    Cut,               // Ctrl+X in an edit
    Pick,              // item a picked from a drop-down list
    Key,               // virtual key a pressed, b: Shift held
    AltLetter,         // Alt with a letter: the text
    Command,           // menu command a
    CloseBox,          // the close box of a top-level window
};

struct Event {
    int kind;
    int window;
    int a;
    int b;
    std::string text;   // UTF-8
};

}

// The page's side; each returns at once.
EM_JS(void, TochCreate, (int window, int parent, const char* kind, int id, int templateId, int style, int exStyle), {
    TochPage.create(window, parent, UTF8ToString(kind), id, templateId, style, exStyle);
});
EM_JS(void, TochDestroy, (int window), { TochPage.destroy(window); });
EM_JS(void, TochText, (int window, const char* text), { TochPage.setText(window, UTF8ToString(text)); });
EM_JS(void, TochBoxTexts, (int window, const char* caption, const char* text, const char* icon), {
    TochPage.setBoxTexts(window, UTF8ToString(caption), UTF8ToString(text), UTF8ToString(icon));
});
EM_JS(void, TochVisible, (int window, int visible), { TochPage.setVisible(window, visible); });
EM_JS(void, TochEnabled, (int window, int enabled), { TochPage.setEnabled(window, enabled); });
EM_JS(void, TochPlace, (int window, int x, int y, int width, int height), {
    TochPage.setPlace(window, x, y, width, height);
});
EM_JS(void, TochClient, (int window, int x, int y, int width, int height), {
    TochPage.setClient(window, x, y, width, height);
});
EM_JS(void, TochTemplate, (int window, int templateId), { TochPage.setTemplate(window, templateId); });
EM_JS(void, TochChecked, (int window, int checked), { TochPage.setChecked(window, checked); });
EM_JS(void, TochItems, (int window, const char* items, int selected), {
    TochPage.setItems(window, UTF8ToString(items), selected);
});
EM_JS(void, TochEditSelection, (int window, int from, int to), { TochPage.setEditSelection(window, from, to); });
EM_JS(void, TochFocus, (int window), { TochPage.focus(window); });
EM_JS(void, TochMenu, (int window, const char* menu), { TochPage.setMenu(window, UTF8ToString(menu)); });
EM_JS(int, TochCaretOf, (int window), { return TochPage.caretOf(window); });
EM_JS(void, TochBeep, (), { TochPage.beep(); });
EM_JS(void, TochShowTip, (int window, const char* title, const char* text), {
    TochPage.showTip(window, UTF8ToString(title), UTF8ToString(text));
});
// The width of a text in the font the page gives the input page's controls.
EM_JS(int, TochTextWidth, (const char* text), {
    var measure = Module.tochMeasure || (Module.tochMeasure = document.createElement('canvas').getContext('2d'));
    var sample = document.querySelector('#desktop .combo') || document.getElementById('desktop') || document.body;
    measure.font = getComputedStyle(sample).font;
    return Math.ceil(measure.measureText(UTF8ToString(text)).width);
});
EM_JS(int, TochDownload, (const char* name, const char* bytes, int size), {
    return TochPage.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(int, TochPrint, (const char* text), { return TochPage.print(UTF8ToString(text)); });
EM_JS(int, TochOpenDocument, (const char* name), { return TochPage.openDocument(UTF8ToString(name)); });
EM_JS(int, TochOpenPage, (const char* bytes, int size), {
    return TochPage.openPage(HEAPU8.slice(bytes, bytes + size));
});
// The next queued event into fields and text; 0 when none is queued.
EM_JS(int, TochTakeEvent, (int* fields, char* text, int textSize), {
    return TochPage.takeEvent(fields, text, textSize);
});
// Suspends the program until the page queues an event.
EM_ASYNC_JS(void, TochWaitForEvent, (), { await TochPage.nextEvent(); });

namespace web {

static std::string Utf8(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }

static int Id(HWND window) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(window)); }
static HWND Handle(int id) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(id)); }

static std::string ClassOf(HWND window)
{
    char name[64] = {0};
    GetClassNameA(window, name, sizeof name);
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return upper;
}

static std::string TextOf(HWND window)
{
    int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), length + 1)));
    return text;
}

static DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

// What element the page makes of a window.
static const char* KindOf(HWND window)
{
    std::string className = ClassOf(window);
    DWORD style = StyleOf(window);
    // a top-level dialog is a message box; its texts are known once it shows
    if (className == "#32770") return (style & WS_CHILD) ? "dialog" : "box";
    if (className == "BUTTON") {
        switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX: return "groupbox";
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return "radio";
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: return "check";
        default: return "push";
        }
    }
    if (className == "EDIT") return "edit";
    if (className == "STATIC") return "static";
    if (className == "COMBOBOX") return "combo";
    return (style & WS_CHILD) ? "static" : "main";
}

static const char* IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return "error";
    case MB_ICONWARNING: return "warning";
    case MB_ICONINFORMATION: return "information";
    case MB_ICONQUESTION: return "question";
    default: return "none";
    }
}

// A child's place in its parent's client area; a top-level window's on
// the screen. The client area of either lies inside its frame.
static void SendPlace(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    HWND parent = (StyleOf(window) & WS_CHILD) ? GetParent(window) : nullptr;
    if (parent) {
        POINT origin{0, 0};
        ClientToScreen(parent, &origin);
        rect.left -= origin.x;
        rect.right -= origin.x;
        rect.top -= origin.y;
        rect.bottom -= origin.y;
    }
    TochPlace(Id(window), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // a dialog learns its template once it is made, before it is placed
    if (int templateId = platform::DialogTemplateId(window)) TochTemplate(Id(window), templateId);
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    GetWindowRect(window, &rect);
    TochClient(Id(window), origin.x - rect.left, origin.y - rect.top, client.right, client.bottom);
}

static void SendItems(HWND combo)
{
    std::string items;
    int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        int length = static_cast<int>(SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
        std::string item(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
        if (length >= 0) SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
        item.resize(std::char_traits<char>::length(item.c_str()));
        items += Utf8(item) + '\n';
    }
    TochItems(Id(combo), items.c_str(), static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)));
}

static void SendEditSelection(HWND edit)
{
    DWORD from = 0, to = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    TochEditSelection(Id(edit), static_cast<int>(from), static_cast<int>(to));
}

static void SendState(HWND window)
{
    std::string kind = KindOf(window);
    if (kind == "radio" || kind == "check") TochChecked(Id(window), SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED);
    else if (kind == "combo") SendItems(window);
    else if (kind == "edit") SendEditSelection(window);
}

// The menu bar as lines "depth|flags|id|text": depth 0 for the bar's
// items, 1 for those of their popups.
static void AppendMenu(std::string& out, HMENU menu, int depth)
{
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[256] = {0};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        HMENU popup = GetSubMenu(menu, i);
        UINT id = popup ? 0 : GetMenuItemID(menu, i);
        out += std::to_string(depth) + '|' + std::to_string(state & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) + '|' +
               std::to_string(id) + '|' + Utf8(text) + '\n';
        if (popup) AppendMenu(out, popup, depth + 1);
    }
}

static void SendMenu(HWND window)
{
    HMENU menu = GetMenu(window);
    std::string lines;
    if (menu) AppendMenu(lines, menu, 0);
    TochMenu(Id(window), lines.c_str());
}

static void SendCreated(HWND window)
{
    DWORD style = StyleOf(window);
    HWND parent = (style & WS_CHILD) ? GetParent(window) : nullptr;
    std::string kind = KindOf(window);
    TochCreate(Id(window), Id(parent), kind.c_str(), GetDlgCtrlID(window), platform::DialogTemplateId(window),
               static_cast<int>(style), static_cast<int>(GetWindowLongA(window, GWL_EXSTYLE)));
    TochText(Id(window), Utf8(TextOf(window)).c_str());
    SendPlace(window);
    SendState(window);
    if (kind == "main") SendMenu(window);
    TochEnabled(Id(window), !(style & WS_DISABLED));
    TochVisible(Id(window), (style & WS_VISIBLE) != 0);
}

static void Post(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    PostMessageA(window, message, wParam, lParam);
}

// The window keys go to: the one with the focus, else the active top-level
// window, where the message loop meets them.
static HWND KeyWindow()
{
    HWND focus = GetFocus();
    return focus ? focus : GetForegroundWindow();
}

static void SelectInEdit(HWND edit, int from, int to)
{
    Post(edit, EM_SETSEL, static_cast<WPARAM>(from), static_cast<LPARAM>(to));
}

static void TakeEvent(const Event& event)
{
    HWND window = Handle(event.window);
    switch (event.kind) {
    case PointerDown: Post(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(event.a, event.b)); break;
    case PointerUp: Post(window, WM_LBUTTONUP, 0, MAKELPARAM(event.a, event.b)); break;
    case Characters:
        for (char c : platform::ProgramText(event.text)) Post(window, WM_CHAR, static_cast<unsigned char>(c));
        break;
    case EraseBack:
        Post(window, WM_KEYDOWN, VK_BACK);
        Post(window, WM_CHAR, VK_BACK);
        Post(window, WM_KEYUP, VK_BACK);
        break;
    case EraseForward:
        Post(window, WM_KEYDOWN, VK_DELETE);
        Post(window, WM_KEYUP, VK_DELETE);
        break;
    case EditSelection: SelectInEdit(window, event.a, event.b); break;
    case Paste:
        platform::CurrentBackend().SetSelectionText(platform::Selection::Clipboard, platform::ProgramText(event.text));
        Post(window, WM_PASTE);
        break;
    case Cut: Post(window, WM_CUT); break;
    case Pick: platform::PostListPick(window, event.a); break;
    case Key: {
        HWND target = KeyWindow();
        if (event.b) Post(target, WM_KEYDOWN, VK_SHIFT);
        Post(target, WM_KEYDOWN, static_cast<WPARAM>(event.a));
        Post(target, WM_KEYUP, static_cast<WPARAM>(event.a));
        if (event.b) Post(target, WM_KEYUP, VK_SHIFT);
        break;
    }
    case AltLetter: {
        std::string letter = platform::ProgramText(event.text);
        if (letter.size() == 1) Post(KeyWindow(), WM_SYSCHAR, static_cast<unsigned char>(letter[0]));
        break;
    }
    case Command: Post(window, WM_COMMAND, static_cast<WPARAM>(event.a)); break;
    case CloseBox: Post(window, WM_SYSCOMMAND, SC_CLOSE); break;
    default: break;
    }
}

bool TakeQueuedEvent()
{
    int fields[4];
    char text[4096];
    if (!TochTakeEvent(fields, text, sizeof text)) return false;
    TakeEvent({fields[0], fields[1], fields[2], fields[3], text});
    return true;
}

static std::string ReadFile(const std::string& name)
{
    std::ifstream file(name, std::ios::binary);
    if (!file) return "";
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A file the program saved, handed over as a download under its own name
// and taken out of the page's file system, so the next save is seen afresh.
// One printed in the meantime is gone already: it is not offered.
static void Deliver(const std::string& file)
{
    std::ifstream probe(file, std::ios::binary);
    if (!probe) return;
    probe.close();
    std::string bytes = ReadFile(file);
    std::remove(file.c_str());
    std::string name = file.substr(file.find_last_of("\\/") + 1);
    TochDownload(Utf8(name).c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

void WebBackend::WindowChanged(HWND window, platform::Change change)
{
    using platform::Change;
    // the page drops a combo box's list itself
    if (ClassOf(window) == "COMBOLBOX") return;
    switch (change) {
    case Change::Created:
        SendCreated(window);
        if (std::string(KindOf(window)) == "main") mainWindows_.push_back(window);
        break;
    case Change::Destroyed:
        std::erase(mainWindows_, window);
        TochDestroy(Id(window));
        break;
    case Change::Text:
        TochText(Id(window), Utf8(TextOf(window)).c_str());
        if (std::string(KindOf(window)) == "edit") SendEditSelection(window);
        break;
    case Change::Visibility: {
        platform::MessageBoxInfo box;
        if (platform::GetMessageBoxInfo(window, box))
            TochBoxTexts(Id(window), Utf8(box.caption).c_str(), Utf8(box.text).c_str(), IconOf(box.type));
        TochVisible(Id(window), (StyleOf(window) & WS_VISIBLE) != 0);
        break;
    }
    case Change::Enabled: TochEnabled(Id(window), !(StyleOf(window) & WS_DISABLED)); break;
    case Change::Place: SendPlace(window); break;
    case Change::State: SendState(window); break;
    case Change::Focus: TochFocus(Id(GetFocus())); break;
    case Change::Foreground: break;
    }
}

// The page shows the menu bars of top-level windows.
void WebBackend::MenuChanged(HMENU)
{
    for (HWND window : mainWindows_) SendMenu(window);
}

void WebBackend::FileMovedIntoPlace(const std::string& file) { savedFiles_.push_back(file); }

// Files saved since the last wait are delivered once the program's handler
// has done with them (printing one, say).
bool WebBackend::WaitForInput()
{
    for (const std::string& file : savedFiles_) Deliver(file);
    savedFiles_.clear();
    if (TakeQueuedEvent()) return true;
    if (driver_) return driver_();
    while (!TakeQueuedEvent()) TochWaitForEvent();
    return true;
}

void WebBackend::Beep(UINT) { TochBeep(); }

void WebBackend::CharacterRefused(HWND edit)
{
    TochShowTip(Id(edit), Utf8(platform::RefusedCharacterTitle).c_str(), Utf8(platform::RefusedCharacterText).c_str());
}

int WebBackend::TextWidth(const std::string& text) { return TochTextWidth(Utf8(text).c_str()); }

// The caret where the browser put it under the pointer.
int WebBackend::EditCharacterAt(HWND edit, int) { return TochCaretOf(Id(edit)); }

// A page the program wrote (its name ends in .html: the trace) opens from
// its bytes in a new tab; opening hands any other document beside the page
// to a new tab by the name the program gave; printing hands a text file (in
// the layer's code page) to the browser's print dialog. A file saved only
// to be printed is not also offered as a download, unless printing failed:
// then the program tells the user it was saved.
bool WebBackend::ShellExecute(HWND, const std::string& verb, const std::string& file)
{
    if (verb == "open" && file.size() > 5 && file.compare(file.size() - 5, 5, ".html") == 0) {
        std::ifstream probe(file, std::ios::binary);
        if (probe) {
            probe.close();
            std::string page = ReadFile(file);
            return TochOpenPage(page.data(), static_cast<int>(page.size())) != 0;
        }
    }
    if (verb == "open") return TochOpenDocument(Utf8(file).c_str()) != 0;
    if (verb == "print") {
        std::ifstream probe(file, std::ios::binary);
        if (!probe) return false;
        probe.close();
        if (!TochPrint(Utf8(ReadFile(file)).c_str())) return false;
        std::remove(file.c_str());
        return true;
    }
    return false;
}

}
