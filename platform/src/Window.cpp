// Window classes, windows, focus and the message queue.
#include "Internal.h"
#include "PlatformBackend.h"

#include <algorithm>
#include <cstring>

namespace platform {

// Keeps a Win32-style window manager inside one process: registered classes, a tree of parents,
// children and owners, activation, focus and a message queue, all held in one State made on first
// use. Handles are keys into its registries, and SendMessageA runs a window's procedure
// synchronously, with DefWindowProcA supplying default text, closing and focus behaviour. A
// procedure may destroy windows or move the focus while it runs, so a Window pointer can dangle
// after a send and the handle is what stays usable for a new lookup. Changes are reported to the
// backend, and some calls pass handles of other processes to the Remote functions.
static State* state = nullptr;

State& TheState()
{
    if (!state) {
        // The pointer is set before the system classes are registered, so registration can itself
        // call TheState, as RegisterClassA does, without creating a second State.
        state = new State;
        RegisterSystemClasses();
    }
    return *state;
}

void ResetState()
{
    // Publishing stops while the old State still exists. The last call builds the new one at once;
    // every handle, Window pointer and State reference taken earlier is invalid from here on.
    StopPublishing();
    delete state;
    state = nullptr;
    TheState();
}

// Handles carry the process's tag in their upper half, so a handle found
// in another process's registry names that process's window.
static std::uintptr_t HandleTag() { return static_cast<std::uintptr_t>(std::uint64_t{ProcessTag()} << 32); }

bool IsRemoteHandle(HWND window)
{
    // Only the upper halves are compared. With tag 5, 0x500000012 is local and 0x700000012 is
    // remote; null is neither.
    auto value = reinterpret_cast<std::uintptr_t>(window);
    return window && (value & ~std::uintptr_t{0xFFFFFFFF}) != HandleTag();
}

Window* FindWindowObject(HWND handle)
{
    if (!handle) return nullptr;
    auto& windows = TheState().windows;
    // Unknown, destroyed and remote handles all end as null here. The registry owns the Window
    // through a unique_ptr, so the pointer survives later insertions but not the window's removal.
    auto found = windows.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == windows.end() ? nullptr : found->second.get();
}

Menu* FindMenuObject(HMENU handle)
{
    if (!handle) return nullptr;
    auto& menus = TheState().menus;
    auto found = menus.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == menus.end() ? nullptr : found->second.get();
}

HMENU NewMenu()
{
    State& s = TheState();
    // Bit 31 keeps menu handles apart from window handles with the same count: tag 5 and count 3
    // give 0x580000003.
    std::uintptr_t value = HandleTag() | 0x80000000u | s.nextMenu++;
    s.menus[value] = std::make_unique<Menu>();
    return reinterpret_cast<HMENU>(value);
}

HWND RootOf(HWND window)
{
    // Climbs only through WS_CHILD windows, so it stops at the top-level window and never goes on
    // to that window's owner. A missing parent on the way gives null.
    Window* w = FindWindowObject(window);
    while (w && (w->style & WS_CHILD) && w->parent) w = FindWindowObject(w->parent);
    return w ? w->handle : nullptr;
}

void Activate(HWND window)
{
    State& s = TheState();
    HWND old = s.active;
    if (old == window) return;
    // Stored before any message goes out, so handlers already see the new active window, and a
    // SetFocus made inside WM_ACTIVATE does not activate a second time.
    s.active = window;
    if (FindWindowObject(old)) SendMessageA(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old)), reinterpret_cast<LPARAM>(window));
    // The handler of the outgoing window may have activated another window or destroyed this one;
    // then the activation message would be false and is not sent.
    if (window && s.active == window && FindWindowObject(window))
        SendMessageA(window, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, IsIconic(window)), reinterpret_cast<LPARAM>(old));
    // The keyboard belongs to the active window.
    if (s.focus && RootOf(s.focus) != s.active) SetFocus(nullptr);
}

unsigned char UpperCp1251(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    // 0xE0 to 0xFF lie exactly 32 above their capitals, so 0xE0 becomes 0xC0. The letters below
    // have no common offset and need the table.
    if (c >= 0xE0) return c - 32;             // а..я
    switch (c) {
    case 0xB8: return 0xA8;                   // ё
    case 0xBA: return 0xAA;                   // є
    case 0xB3: return 0xB2;                   // і
    case 0xBF: return 0xAF;                   // ї
    case 0xB4: return 0xA5;                   // ґ
    case 0xA2: return 0xA1;                   // ў
    case 0xBC: return 0xA3;                   // ј
    case 0xBE: return 0xBD;                   // ѕ
    case 0x90: return 0x80;                   // ђ
    case 0x83: return 0x81;                   // ѓ
    case 0x9A: return 0x8A;                   // љ
    case 0x9C: return 0x8C;                   // њ
    case 0x9D: return 0x8D;                   // ќ
    case 0x9E: return 0x8E;                   // ћ
    case 0x9F: return 0x8F;                   // џ
    default: return c;
    }
}

std::string UpperName(const char* name)
{
    // Null becomes an empty name. The result serves as the key of the class registry, which makes
    // class names case-insensitive without depending on the C locale.
    std::string upper = name ? name : "";
    for (char& c : upper) c = static_cast<char>(UpperCp1251(static_cast<unsigned char>(c)));
    return upper;
}

static void Changed(HWND window, Change change)
{
    CurrentBackend().WindowChanged(window, change);
    // Looked up only after the backend has run. Child windows, and changes of state or focus, do
    // not cause the list of top-level windows to be published again.
    Window* w = FindWindowObject(window);
    if (w && !(w->style & WS_CHILD) && change != Change::State && change != Change::Focus)
        PublishTopLevelWindows();
}

}

using namespace platform;

// Non-client widths of a window: what Windows' classic metrics give.
enum { FixedFrame = 3, CaptionHeight = 19, MenuBarHeight = 19, ClientEdge = 2, StaticEdge = 1 };

// Computed from styles and menu, so both must be set before the call. A captioned top-level window
// with a menu gets side 3 and top 3 + 19 + 19 = 41, which leaves a 300 by 200 window a client area
// of 294 by 156.
static RECT NonClientInsets(const Window& w)
{
    int side = 0, top = 0;
    if (!(w.style & WS_CHILD)) {
        // WS_CAPTION holds WS_DLGFRAME; WS_BORDER alone is one pixel
        if ((w.style & WS_DLGFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME)) side = FixedFrame;
        else if (w.style & WS_BORDER) side = 1;
        top = side;
        // WS_CAPTION consists of two bits, so the full value is compared; a plain test would also
        // give a caption to a window with WS_BORDER alone.
        if ((w.style & WS_CAPTION) == WS_CAPTION) top += CaptionHeight;
        if (w.menu) top += MenuBarHeight;
    } else {
        if (w.exStyle & WS_EX_DLGMODALFRAME || (w.style & WS_DLGFRAME)) side = FixedFrame;
        else if (w.style & WS_BORDER) side = 1;
        // A child's edges add to its frame: WS_BORDER with a client edge gives 1 + 2 = 3 on all
        // sides.
        if (w.exStyle & WS_EX_CLIENTEDGE) side += ClientEdge;
        if (w.exStyle & WS_EX_STATICEDGE) side += StaticEdge;
        top = side;
    }
    return RECT{side, top, side, side};
}

ATOM WINAPI RegisterClassA(const WNDCLASSA* c)
{
    if (!c || !c->lpszClassName || !c->lpfnWndProc) return 0;
    State& s = TheState();
    std::string key = UpperName(c->lpszClassName);
    // A name that differs from a registered one only in case counts as a duplicate and is refused
    // with 0, leaving the first registration untouched.
    if (s.classes.count(key)) return 0;
    WindowClass wc;
    wc.name = c->lpszClassName;
    wc.procedure = c->lpfnWndProc;
    wc.instance = c->hInstance;
    wc.icon = c->hIcon;
    wc.cursor = c->hCursor;
    if (c->lpszMenuName) {
        // The menu name is either a number carried in the pointer or real text. They are kept in
        // separate fields because CreateWindowExA loads the menu differently for each.
        if (IS_INTRESOURCE(c->lpszMenuName)) wc.menuId = static_cast<int>(reinterpret_cast<std::uintptr_t>(c->lpszMenuName));
        else wc.menuName = c->lpszMenuName;
    }
    s.classes[key] = wc;
    // The size already includes the new class, so the third entry gets 0xC003. The atom only
    // signals success here, since CreateWindowExA does not accept atoms as class names.
    return static_cast<ATOM>(0xC000 + s.classes.size());
}

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param)
{
    State& s = TheState();
    if (!className || IS_INTRESOURCE(className)) return nullptr;
    auto found = s.classes.find(UpperName(className));
    if (found == s.classes.end()) return nullptr;
    // A child needs a living parent, because its handle is added to that parent's list below
    // without another check.
    if ((style & WS_CHILD) && !FindWindowObject(parent)) return nullptr;

    auto window = std::make_unique<Window>();
    Window& w = *window;
    w.handle = reinterpret_cast<HWND>(HandleTag() | s.nextHandle++);
    // Points into the class registry, so a class entry must stay in place as long as any window of
    // it exists.
    w.windowClass = &found->second;
    w.procedure = found->second.procedure;
    w.style = style;
    w.exStyle = exStyle;
    w.text = windowName ? windowName : "";
    if (style & WS_CHILD) {
        w.parent = parent;
        // For a child the menu argument carries the control's id, not a menu.
        w.id = static_cast<int>(reinterpret_cast<std::intptr_t>(menu));
    } else {
        // The owner is always a top-level window: if the caller passes a child, the root above it
        // becomes the owner.
        w.owner = RootOf(parent);
        if (!(style & WS_POPUP)) w.style |= WS_CAPTION | WS_CLIPSIBLINGS;
        w.menu = menu;
        // The menu passed by the caller wins, then the class's numeric menu, then its named one.
        if (!w.menu && found->second.menuId) w.menu = LoadMenuA(found->second.instance, MAKEINTRESOURCEA(found->second.menuId));
        if (!w.menu && !found->second.menuName.empty()) w.menu = LoadMenuA(found->second.instance, found->second.menuName.c_str());
    }
    // A default x also discards y, and a default width also discards height. Such a window starts
    // at 0,0 or with no size until it is moved.
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
    w.rect = RECT{x, y, x + width, y + height};
    // Must follow the style and menu settings above, since both decide the insets.
    w.clientInset = NonClientInsets(w);

    HWND handle = w.handle;
    // Registered before the first message, because SendMessageA finds the procedure through the
    // registry and the create handlers may use the handle.
    s.windows[reinterpret_cast<std::uintptr_t>(handle)] = std::move(window);
    if (style & WS_CHILD) FindWindowObject(parent)->children.push_back(handle);
    else s.topLevel.push_back(handle);

    // Lives on this stack frame, so a handler may use the pointer only during the two create
    // messages. It holds the caller's style, but position and size after the defaults were
    // resolved.
    CREATESTRUCTA create{};
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cx = width;
    create.cy = height;
    create.x = x;
    create.y = y;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    LPARAM createParam = reinterpret_cast<LPARAM>(&create);
    // A zero from WM_NCCREATE or -1 from WM_CREATE refuses the window. After the first refusal
    // WM_CREATE is not sent at all.
    if (!SendMessageA(handle, WM_NCCREATE, 0, createParam) || SendMessageA(handle, WM_CREATE, 0, createParam) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // A create handler can report success and still have destroyed its own window.
    if (!FindWindowObject(handle)) return nullptr;
    Changed(handle, Change::Created);
    if (FindWindowObject(handle)->style & WS_VISIBLE) SendMessageA(handle, WM_SHOWWINDOW, TRUE, 0);
    return handle;
}

// Whether a top-level window can take activation in place of leaving.
static bool MayBeActivated(HWND window, HWND leaving)
{
    Window* w = FindWindowObject(window);
    if (!w || window == leaving || w->destroying || (w->style & WS_CHILD)) return false;
    if (!(w->style & WS_VISIBLE) || (w->style & WS_DISABLED) || w->iconic) return false;
    // Follows the whole owner chain: if A owns B and B owns C, neither B nor C may take over from
    // A.
    for (HWND owner = w->owner; owner; owner = FindWindowObject(owner) ? FindWindowObject(owner)->owner : nullptr)
        if (owner == leaving) return false;
    return true;
}

// The active window goes away (hidden or destroyed): its owner takes the
// activation when it may, else the top-level window shown last.
static void PassActivationOn(HWND leaving)
{
    State& s = TheState();
    if (s.active != leaving) return;
    Window* w = FindWindowObject(leaving);
    HWND next = w && MayBeActivated(w->owner, leaving) ? w->owner : nullptr;
    // CreateWindowExA appends to topLevel, so the backward walk meets the most recently created
    // windows first and stops at the first one that qualifies.
    for (auto it = s.topLevel.rbegin(); !next && it != s.topLevel.rend(); ++it)
        if (MayBeActivated(*it, leaving)) next = *it;
    if (next) SetForegroundWindow(next);
    else Activate(nullptr);
}

static void DestroyTree(HWND handle)
{
    Window* w = FindWindowObject(handle);
    if (!w || w->destroying) return;
    // Set before WM_DESTROY, so a handler that calls DestroyWindow on the same window gets FALSE
    // instead of starting over.
    w->destroying = true;
    SendMessageA(handle, WM_DESTROY, 0, 0);
    w = FindWindowObject(handle);
    // Copied, since handlers may change the list during the recursion. For parent P with child C
    // the order is WM_DESTROY to P, then to C, then WM_NCDESTROY to C, then to P. Nothing leaves
    // the registry here; DestroyWindow does that afterwards.
    std::vector<HWND> children = w ? w->children : std::vector<HWND>{};
    for (HWND child : children) DestroyTree(child);
    SendMessageA(handle, WM_NCDESTROY, 0, 0);
}

BOOL WINAPI DestroyWindow(HWND handle)
{
    State& s = TheState();
    Window* w = FindWindowObject(handle);
    if (!w || w->destroying) return FALSE;
    // Owned windows go before their owner. The loop runs over a copy because each nested call
    // erases from topLevel, and the lookup skips windows that an earlier round already removed.
    for (HWND owned : std::vector<HWND>(s.topLevel))
        if (Window* o = FindWindowObject(owned); o && o->owner == handle) DestroyWindow(owned);
    // Activation moves on while the window still exists, so it can receive its deactivation
    // message.
    if (!(w->style & WS_CHILD)) PassActivationOn(handle);
    w = FindWindowObject(handle);
    if (!w || w->destroying) return FALSE;
    if (s.focus && (s.focus == handle || IsChild(handle, s.focus)))
        SetFocus((w->style & WS_CHILD) ? w->parent : nullptr);
    // Taken now because the Window object is gone by the time both are needed.
    HWND parent = w->parent;
    bool child = (w->style & WS_CHILD) != 0;
    DestroyTree(handle);

    // Forget the window and everything under it.
    std::vector<HWND> doomed{handle};
    // The list grows while it is walked, hence the index instead of an iterator. With children A
    // and B, and C under A, it becomes handle, A, B, C; the reverse walk then reports children to
    // the backend before their parents.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (Window* d = FindWindowObject(doomed[i])) doomed.insert(doomed.end(), d->children.begin(), d->children.end());
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) CurrentBackend().WindowChanged(*it, Change::Destroyed);
    if (Window* p = FindWindowObject(parent)) std::erase(p->children, handle);
    std::erase(s.topLevel, handle);
    // Handlers may have made the dying window active or foreground again during the teardown, so
    // leftover references are cleared before the handle becomes invalid.
    if (s.foreground == handle) s.foreground = nullptr;
    if (s.active == handle) s.active = nullptr;
    for (HWND d : doomed) {
        if (Window* dw = FindWindowObject(d); dw && dw->menu && !(dw->style & WS_CHILD)) DestroyMenu(dw->menu);
        if (s.focus == d) s.focus = nullptr;
        s.windows.erase(reinterpret_cast<std::uintptr_t>(d));
    }
    if (!child) PublishTopLevelWindows();
    return TRUE;
}

BOOL WINAPI IsWindow(HWND window) { return FindWindowObject(window) != nullptr; }

BOOL WINAPI IsWindowVisible(HWND window)
{
    // Visible means that the window and each ancestor up to its top-level window have WS_VISIBLE.
    // A broken parent chain counts as hidden.
    for (Window* w = FindWindowObject(window); w; w = FindWindowObject(w->parent)) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
        if (!(w->style & WS_CHILD)) return TRUE;
    }
    return FALSE;
}

BOOL WINAPI IsWindowEnabled(HWND window)
{
    Window* w = FindWindowObject(window);
    return w && !(w->style & WS_DISABLED);
}

BOOL WINAPI IsIconic(HWND window)
{
    if (IsRemoteHandle(window)) return RemoteIsIconic(window);
    Window* w = FindWindowObject(window);
    return w && w->iconic;
}

BOOL WINAPI IsChild(HWND parent, HWND window)
{
    Window* w = FindWindowObject(window);
    while (w && (w->style & WS_CHILD)) {
        if (w->parent == parent) return TRUE;
        w = FindWindowObject(w->parent);
    }
    return FALSE;
}

BOOL WINAPI ShowWindow(HWND window, int command)
{
    if (IsRemoteHandle(window)) {
        RemoteShowWindow(window, command);
        return TRUE;
    }
    Window* w = FindWindowObject(window);
    if (!w) return FALSE;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    // Every command but SW_HIDE counts as showing, including the minimizing ones.
    bool visible = command != SW_HIDE;
    bool wasIconic = w->iconic;
    // Only top-level windows can be iconic. SW_SHOW is in neither list, so it leaves a minimized
    // window minimized.
    if (!(w->style & WS_CHILD)) {
        if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE) w->iconic = true;
        else if (command == SW_RESTORE || command == SW_SHOWNORMAL || command == SW_SHOWDEFAULT) w->iconic = false;
    }
    if (!visible) {
        State& s = TheState();
        if (!(w->style & WS_CHILD)) PassActivationOn(window);
        // Passing on the activation sends messages that may destroy the window, so it is looked up
        // again here and once more after the focus change.
        w = FindWindowObject(window);
        if (!w) return FALSE;
        if (s.focus && (s.focus == window || IsChild(window, s.focus)))
            SetFocus((w->style & WS_CHILD) ? w->parent : nullptr);
        w = FindWindowObject(window);
        if (!w) return FALSE;
    }
    if (visible != wasVisible) {
        if (visible) w->style |= WS_VISIBLE;
        else w->style &= ~WS_VISIBLE;
        SendMessageA(window, WM_SHOWWINDOW, visible, 0);
        Changed(window, Change::Visibility);
    } else if (FindWindowObject(window) && wasIconic != FindWindowObject(window)->iconic) {
        // Minimizing a window that is already visible ends here: WS_VISIBLE stays the same and no
        // WM_SHOWWINDOW is sent, but the backend still learns of the change.
        Changed(window, Change::Visibility);
    }
    // Shown normally, a top-level window is activated.
    bool activates = command == SW_SHOWNORMAL || command == SW_SHOW || command == SW_RESTORE || command == SW_SHOWDEFAULT;
    if (activates && (w = FindWindowObject(window)) && !(w->style & WS_CHILD)) Activate(window);
    return wasVisible;
}

BOOL WINAPI UpdateWindow(HWND window) { return FindWindowObject(window) != nullptr; }

BOOL WINAPI EnableWindow(HWND window, BOOL enable)
{
    Window* w = FindWindowObject(window);
    if (!w) return FALSE;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    // Already in the requested state: no message and no report. The result is whether the window
    // was disabled before, not whether the call succeeded.
    if (wasDisabled == !enable) return wasDisabled;
    if (enable) w->style &= ~WS_DISABLED;
    else {
        w->style |= WS_DISABLED;
        State& s = TheState();
        // As in Wine: a control keeps the focus while its window is
        // disabled (a box opens), so the window can give it back.
        if (s.focus == window) SetFocus(nullptr);
    }
    SendMessageA(window, WM_ENABLE, enable, 0);
    Changed(window, Change::Enabled);
    return wasDisabled;
}

BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL)
{
    Window* w = FindWindowObject(window);
    if (!w) return FALSE;
    bool moved = w->rect.left != x || w->rect.top != y;
    bool sized = w->rect.right - w->rect.left != width || w->rect.bottom - w->rect.top != height;
    // Stored before the messages, so handlers read the new rectangle. A child's rectangle is
    // relative to its parent's client area.
    w->rect = RECT{x, y, x + width, y + height};
    if (moved) SendMessageA(window, WM_MOVE, 0, MAKELPARAM(x, y));
    if (sized) SendMessageA(window, WM_SIZE, 0, MAKELPARAM(width, height));
    Changed(window, Change::Place);
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND window, LPRECT rect)
{
    Window* w = FindWindowObject(window);
    if (!w || !rect) return FALSE;
    rect->left = rect->top = 0;
    // Clamped because a window may be smaller than its frame: width 4 with 3 on each side would
    // give -2.
    rect->right = std::max<LONG>(0, w->rect.right - w->rect.left - w->clientInset.left - w->clientInset.right);
    rect->bottom = std::max<LONG>(0, w->rect.bottom - w->rect.top - w->clientInset.top - w->clientInset.bottom);
    return TRUE;
}

// Screen position of the client area's origin.
static POINT ClientOrigin(const Window& w)
{
    // Recurses up to the top-level window. With that window at 100,50 and insets 3 and 22, its
    // origin is 103,72; a child at 10,20 with a one-pixel border then has its origin at 114,93.
    POINT origin{w.rect.left + w.clientInset.left, w.rect.top + w.clientInset.top};
    if (w.style & WS_CHILD)
        if (Window* p = FindWindowObject(w.parent)) {
            POINT parentOrigin = ClientOrigin(*p);
            origin.x += parentOrigin.x;
            origin.y += parentOrigin.y;
        }
    return origin;
}

BOOL WINAPI GetWindowRect(HWND window, LPRECT rect)
{
    Window* w = FindWindowObject(window);
    if (!w || !rect) return FALSE;
    *rect = w->rect;
    if (w->style & WS_CHILD)
        if (Window* p = FindWindowObject(w->parent)) {
            // Only the parent's origin is added, since the window rectangle includes the child's
            // own frame.
            POINT origin = ClientOrigin(*p);
            rect->left += origin.x;
            rect->right += origin.x;
            rect->top += origin.y;
            rect->bottom += origin.y;
        }
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND window, LPPOINT point)
{
    Window* w = FindWindowObject(window);
    if (!w || !point) return FALSE;
    POINT origin = ClientOrigin(*w);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND window, LPPOINT point)
{
    Window* w = FindWindowObject(window);
    if (!w || !point) return FALSE;
    POINT origin = ClientOrigin(*w);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text)
{
    if (!FindWindowObject(window)) return FALSE;
    // Sent as a message so that a window's procedure can keep or change the text itself;
    // DefWindowProcA stores it in the Window.
    return static_cast<BOOL>(SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
}

int WINAPI GetWindowTextA(HWND window, LPSTR text, int size)
{
    // Terminated first, so the caller gets an empty string even if the window is unknown or its
    // procedure ignores the message.
    if (text && size > 0) text[0] = 0;
    if (!FindWindowObject(window) || !text || size <= 0) return 0;
    return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(text)));
}

int WINAPI GetWindowTextLengthA(HWND window)
{
    return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}

int WINAPI GetClassNameA(HWND window, LPSTR name, int size)
{
    Window* w = FindWindowObject(window);
    if (!w || !name || size <= 0) return 0;
    // The size includes the terminator, so at most size - 1 characters are copied. The name keeps
    // the case it was registered with.
    std::size_t n = std::min<std::size_t>(w->windowClass->name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(name, w->windowClass->name.data(), n);
    name[n] = 0;
    return static_cast<int>(n);
}

HWND WINAPI GetParent(HWND window)
{
    Window* w = FindWindowObject(window);
    if (!w) return nullptr;
    return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND WINAPI GetWindow(HWND window, UINT relation)
{
    Window* w = FindWindowObject(window);
    if (!w) return nullptr;
    switch (relation) {
    case GW_OWNER: return (w->style & WS_CHILD) ? nullptr : w->owner;
    case GW_CHILD: return w->children.empty() ? nullptr : w->children.front();
    case GW_HWNDNEXT: {
        // Siblings follow creation order, in the parent's list for a child and in topLevel
        // otherwise.
        const std::vector<HWND>& siblings = (w->style & WS_CHILD) ? FindWindowObject(w->parent)->children : TheState().topLevel;
        auto it = std::find(siblings.begin(), siblings.end(), window);
        return (it == siblings.end() || it + 1 == siblings.end()) ? nullptr : *(it + 1);
    }
    default: return nullptr;
    }
}

LONG WINAPI GetWindowLongA(HWND window, int index)
{
    Window* w = FindWindowObject(window);
    if (!w) return 0;
    switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWL_ID: return w->id;
    default: return 0;
    }
}

HWND WINAPI GetFocus(void) { return TheState().focus; }

HWND WINAPI GetActiveWindow(void) { return TheState().active; }

// The focus in a window of another top-level window activates that one first.
HWND WINAPI SetFocus(HWND window)
{
    State& s = TheState();
    if (window && !FindWindowObject(window)) return nullptr;
    if (window && RootOf(window) != s.active) {
        // Activation may change the focus through the WM_ACTIVATE handler. If that already put it
        // on this window, the caller must still get the holder from before the activation.
        HWND previous = s.focus;
        Activate(RootOf(window));
        if (!FindWindowObject(window)) return nullptr;
        if (s.focus == window) return previous;
    }
    // Read again here, since the activation above may have moved the focus.
    HWND old = s.focus;
    if (old == window) return old;
    s.focus = window;
    if (FindWindowObject(old)) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // The WM_KILLFOCUS handler may have sent the focus elsewhere; then this window must not be
    // told that it has it.
    if (window && s.focus == window) {
        SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
        CurrentBackend().WindowChanged(window, Change::Focus);
    }
    return old;
}

BOOL WINAPI SetForegroundWindow(HWND window)
{
    if (IsRemoteHandle(window)) {
        RemoteSetForeground(window);
        return TRUE;
    }
    HWND root = RootOf(window);
    if (!root) return FALSE;
    Activate(root);
    // Set after Activate, so WM_ACTIVATE handlers still see the previous foreground window. The
    // backend is notified even if the window was already active.
    TheState().foreground = root;
    CurrentBackend().WindowChanged(root, Change::Foreground);
    return TRUE;
}

HWND WINAPI GetForegroundWindow(void) { return TheState().foreground; }

HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName)
{
    State& s = TheState();
    std::string wantedClass = className && !IS_INTRESOURCE(className) ? UpperName(className) : "";
    for (HWND handle : s.topLevel) {
        Window* w = FindWindowObject(handle);
        if (!w || w->destroying) continue;
        if (!wantedClass.empty() && UpperName(w->windowClass->name.c_str()) != wantedClass) continue;
        if (windowName && w->text != windowName) continue;
        return handle;
    }
    // Local windows take precedence. A string of one NUL means that no title was given; no C
    // string can equal it, which keeps that case apart from a search for an empty title.
    return FindRemoteWindow(wantedClass, windowName ? windowName : std::string(1, '\0'));
}

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowObject(window);
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_ACTIVATE:
        // This default gives a newly activated window the keyboard, unless it is minimized.
        if (LOWORD(wParam) != WA_INACTIVE && !w->iconic) SetFocus(window);
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of the command itself, so they are masked off: 0xF063
        // still matches SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0) {
        // Goes through WM_CLOSE instead of destroying directly, so the window's procedure can ask
        // or refuse.
        case SC_CLOSE: SendMessageA(window, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
        }
        return 0;
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        Changed(window, Change::Text);
        return TRUE;
    case WM_GETTEXT: {
        // Without this check wParam - 1 would wrap to a huge limit. With a buffer of 5 the text
        // "Window" is cut to "Wind" and a terminator, and 4 is returned.
        if (wParam == 0) return 0;
        char* buffer = reinterpret_cast<char*>(lParam);
        std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
        std::memcpy(buffer, w->text.data(), n);
        buffer[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    default:
        return 0;
    }
}

LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowObject(window);
    if (!w || !w->procedure) return 0;
    // Nothing may touch w after this call, because the procedure can destroy its own window.
    return w->procedure(window, message, wParam, lParam);
}

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    State& s = TheState();
    // A null window is allowed: GetMessageA returns such a message, but DispatchMessageA drops it.
    // Any pointer in the parameters must stay valid until the message is handled.
    if (window && !FindWindowObject(window)) return FALSE;
    MSG m{};
    m.hwnd = window;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    s.queue.push_back(m);
    return TRUE;
}

BOOL WINAPI GetMessageA(LPMSG message, HWND, UINT, UINT)
{
    State& s = TheState();
    for (;;) {
        if (!s.queue.empty()) {
            *message = s.queue.front();
            s.queue.pop_front();
            // The window was destroyed after the message was posted.
            if (message->hwnd && !FindWindowObject(message->hwnd)) continue;
            // Updated when the key message is taken out, not when it is posted, so the Shift state
            // matches the point the program has reached in its input.
            if ((message->message == WM_KEYDOWN || message->message == WM_KEYUP) && message->wParam == VK_SHIFT)
                s.shiftDown = message->message == WM_KEYDOWN;
            return message->message != WM_QUIT;
        }
        // Looked at only when the queue is empty, so messages posted before the quit are still
        // delivered. Clearing the flag makes the quit arrive once and lets a later message loop
        // run.
        if (s.quitPosted) {
            s.quitPosted = false;
            *message = MSG{};
            message->message = WM_QUIT;
            message->wParam = static_cast<WPARAM>(s.quitCode);
            return FALSE;
        }
        ServeRemoteRequests();
        // Serving other processes may have queued messages, and these must be handled before
        // waiting for input.
        if (!s.queue.empty()) continue;
        if (!CurrentBackend().WaitForInput()) throw NoMoreInput{"the program waits for input and none will come"};
    }
}

BOOL WINAPI TranslateMessage(const MSG* message)
{
    return message && (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN);
}

LRESULT WINAPI DispatchMessageA(const MSG* message)
{
    if (!message || !message->hwnd) return 0;
    return SendMessageA(message->hwnd, message->message, message->wParam, message->lParam);
}

void WINAPI PostQuitMessage(int exitCode)
{
    State& s = TheState();
    s.quitPosted = true;
    s.quitCode = exitCode;
}

int WINAPI MulDiv(int number, int numerator, int denominator)
{
    // Also guards the division below. The 64-bit product holds any two ints, and half the divisor
    // is added to the magnitude so that halves round away from zero: -7 * 1 / 2 gives (7 + 1) / 2
    // = 4, returned as -4.
    if (denominator == 0) return -1;
    long long product = static_cast<long long>(number) * numerator;
    long long half = (denominator > 0 ? denominator : -denominator) / 2;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude = (product < 0 ? -product : product) + half;
    long long quotient = magnitude / (denominator > 0 ? denominator : -denominator);
    return static_cast<int>(negative ? -quotient : quotient);
}
