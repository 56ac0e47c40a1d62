// One toolkit window for every top-level window of the layer (the main
// window, each message box). The toolkit draws the window tree through the
// painter; the mouse and the keys become the messages Windows would queue
// for the window under the mouse or with the focus. Texts cross into the
// toolkit as UTF-8 and come back as Windows-1251.
#include "Desktop.h"

#include "Images.h"
#include "Painter.h"
#include "PlatformBackend.h"
#include "text/Cp1251.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Multi_Label.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace desktop {

// Classic menu bar height.
enum { MenuBarHeight = 19 };

static HWND TopLevelOf(HWND window)
{
    while (window && (StyleOf(window) & WS_CHILD)) window = GetParent(window);
    return window;
}

static bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

static void Post(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    PostMessageA(window, message, wParam, lParam);
}

// Upper case of a letter's code point, Latin and Cyrillic.
static unsigned UpperLetter(unsigned c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c == 0x451) return 0x401;
    return c;
}

// The Cyrillic letter on the key of a Latin one in the Russian layout, so
// that Alt with a letter key reaches the Russian mnemonics whatever layout
// is active.
static unsigned RussianLetterOnKey(unsigned latin)
{
    static const char keys[] = "qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
    static const unsigned letters[] = {0x439, 0x446, 0x443, 0x43A, 0x435, 0x43D, 0x433, 0x448, 0x449, 0x437, 0x445,
                                       0x44A, 0x444, 0x44B, 0x432, 0x430, 0x43F, 0x440, 0x43E, 0x43B, 0x434, 0x436,
                                       0x44D, 0x44F, 0x447, 0x441, 0x43C, 0x438, 0x442, 0x44C, 0x431, 0x44E, 0x451};
    unsigned lower = latin >= 'A' && latin <= 'Z' ? latin + 32 : latin;
    for (std::size_t i = 0; keys[i]; ++i)
        if (static_cast<unsigned char>(keys[i]) == lower) return letters[i];
    return latin;
}

static std::string Utf8Of(unsigned codePoint)
{
    char buffer[8];
    int length = fl_utf8encode(codePoint, buffer);
    return std::string(buffer, static_cast<std::size_t>(length));
}

// The letter after a single '&' of a UTF-8 label, upper case; 0 when none.
static unsigned MnemonicOf(const char* label)
{
    for (const char* p = label; p && *p; ++p) {
        if (*p != '&') continue;
        if (p[1] == '&') {
            ++p;
            continue;
        }
        int length = 0;
        return p[1] ? UpperLetter(fl_utf8decode(p + 1, nullptr, &length)) : 0;
    }
    return 0;
}

static UINT VirtualKey(int key)
{
    switch (key) {
    case FL_Tab: return VK_TAB;
    case FL_Enter: case FL_KP_Enter: return VK_RETURN;
    case FL_Escape: return VK_ESCAPE;
    case FL_Left: return VK_LEFT;
    case FL_Up: return VK_UP;
    case FL_Right: return VK_RIGHT;
    case FL_Down: return VK_DOWN;
    case FL_Home: return VK_HOME;
    case FL_End: return VK_END;
    case FL_Delete: return VK_DELETE;
    case FL_BackSpace: return VK_BACK;
    case FL_F + 1: return VK_F1;
    case ' ': return ' ';
    default: return 0;
    }
}

class TopWindow;
static std::map<HWND, TopWindow*> topWindows;

// The balloon beside a digit-only edit that refused a character: a title
// and a sentence in Windows' words on the tooltip colour, above the other
// windows, gone at the next key, a click or after a few seconds. Its X
// title is its sentence.
class RefusalTip : public Fl_Menu_Window {
public:
    RefusalTip()
        : Fl_Menu_Window(1, 1), title(Cp1251ToUtf8(platform::RefusedCharacterTitle)),
          text(Cp1251ToUtf8(platform::RefusedCharacterText))
    {
        set_override();
        end();
        copy_label(text.c_str());
    }

    void ShowAt(int x, int y)
    {
        Fl::remove_timeout(TimeUp, this);
        int width = std::max(TextWidth(title) + 8, TextWidth(text)) + 2 * Margin;
        resize(x, y, width, 2 * ListItemHeight + 2 * Margin + 2);
        show();
        WriteTitle();
        redraw();
        Fl::add_timeout(ShownSeconds, TimeUp, this);
    }

    void Dismiss()
    {
        Fl::remove_timeout(TimeUp, this);
        if (shown()) hide();
    }

protected:
    void draw() override
    {
        fl_color(fl_rgb_color(255, 255, 225));
        fl_rectf(0, 0, w(), h());
        fl_color(FL_BLACK);
        fl_rect(0, 0, w(), h());
        fl_font(dialogFont | FL_BOLD, DialogFontSize);
        fl_draw(title.c_str(), Margin, Margin + ListItemHeight - 3);
        fl_font(dialogFont, DialogFontSize);
        fl_draw(text.c_str(), Margin, Margin + 2 * ListItemHeight - 1);
    }

private:
    static constexpr int Margin = 6;
    std::string title, text;   // UTF-8

    // The toolkit names no window that bypasses the window manager.
    void WriteTitle()
    {
        XChangeProperty(fl_display, fl_xid(this), XInternAtom(fl_display, "_NET_WM_NAME", False),
                        XInternAtom(fl_display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        char* name = text.data();
        XTextProperty property;
        if (Xutf8TextListToTextProperty(fl_display, &name, 1, XStdICCTextStyle, &property) < Success) return;
        XSetWMName(fl_display, fl_xid(this), &property);
        XFree(property.value);
    }
    static constexpr double ShownSeconds = 5;
    static void TimeUp(void* tip) { static_cast<RefusalTip*>(tip)->Dismiss(); }
};

static RefusalTip* refusalTip = nullptr;

static void DismissRefusalTip()
{
    if (refusalTip) refusalTip->Dismiss();
}

// One event of the mouse or the keyboard as the toolkit told it. Each is
// made into messages only once the program has taken every message of the
// events before it, as Windows reads its input: a click that drops a list
// lands in the list however soon the next click follows it.
struct Input {
    HWND window;          // the top-level window it came to
    int event;            // FL_PUSH, FL_DRAG, FL_RELEASE, FL_MOVE, FL_MOUSEWHEEL, FL_KEYDOWN or FL_KEYUP
    int x, y;             // in the client area
    int button, clicks, dy;
    int key, state;       // Fl::event_key(), Fl::event_state()
    std::string text;     // Fl::event_text()
    XEvent raw;           // the display's key or button event, type 0 for others
};

static std::deque<Input> pendingInput;
static bool inputTaken = false;   // an event was made into messages since the program last waited
static void TakeInput(const Input& input);

// A paste the user asked for, waiting for the text of the X selection;
// the input after it waits too, as it would for Windows' WM_PASTE. An
// owner of the selection that does not answer in time is given up.
struct PendingPaste {
    HWND edit = nullptr;
    platform::Selection which = platform::Selection::Clipboard;
    int at = 0;           // the primary selection goes in at this character
    std::chrono::steady_clock::time_point deadline;
};
static PendingPaste pendingPaste;

// Windows-1251 of toolkit text; a character it lacks becomes '?', as
// Windows makes of pasted text.
static std::string ProgramText(const std::string& utf8)
{
    std::string program, one;
    for (std::size_t i = 0; i < utf8.size();) {
        int length = 0;
        fl_utf8decode(utf8.c_str() + i, utf8.c_str() + utf8.size(), &length);
        length = std::max(length, 1);
        program += Utf8ToCp1251(utf8.substr(i, static_cast<std::size_t>(length)), one) ? one : "?";
        i += static_cast<std::size_t>(length);
    }
    return program;
}

static void MenuCommand(Fl_Widget* widget, void* data);
static void CloseBox(Fl_Widget* widget, void*);

class TopWindow : public Fl_Double_Window {
public:
    TopWindow(HWND window, int width, int height, bool withMenu)
        : Fl_Double_Window(width, height + (withMenu ? MenuBarHeight : 0)), window(window)
    {
        color(FaceColor);
        if (withMenu) {
            menuBar = new Fl_Menu_Bar(0, 0, width, MenuBarHeight);
            menuBar->box(FL_FLAT_BOX);
            menuBar->down_box(FL_THIN_DOWN_BOX);
            menuBar->color(FaceColor);
            menuBar->textfont(dialogFont);
            menuBar->textsize(DialogFontSize);
        }
        end();
        callback(CloseBox);
        RebuildMenu();
    }

    HWND window;

    void show() override
    {
        Fl_Double_Window::show();
        WriteTitle();
    }

    void Title(const std::string& utf8)
    {
        copy_label(utf8.c_str());
        WriteTitle();
    }

    int ClientTop() const { return menuBar ? MenuBarHeight : 0; }

    // The menu bar from the window's menu: titles with their popups, grayed
    // items inactive, item bitmaps beside the texts.
    void RebuildMenu()
    {
        if (!menuBar) return;
        HMENU menu = GetMenu(window);
        items.clear();
        labels.clear();
        multiLabels.clear();
        int titles = GetMenuItemCount(menu);
        for (int i = 0; i < titles; ++i) {
            HMENU popup = GetSubMenu(menu, i);
            items.push_back(Item(menu, i, popup ? FL_SUBMENU : 0));
            if (!popup) continue;
            int count = GetMenuItemCount(popup);
            for (int j = 0; j < count; ++j) {
                UINT state = GetMenuState(popup, static_cast<UINT>(j), MF_BYPOSITION);
                if (state & MF_SEPARATOR) {
                    items.back().flags |= FL_MENU_DIVIDER;
                    continue;
                }
                items.push_back(Item(popup, j, (state & (MF_GRAYED | MF_DISABLED)) ? FL_MENU_INACTIVE : 0));
                AddBitmap(items.back(), platform::GetMenuItemBitmap(popup, j));
            }
            items.push_back(Fl_Menu_Item{});
        }
        items.push_back(Fl_Menu_Item{});
        menuBar->menu(items.data());
    }

    // Opens the popup whose title has the mnemonic letter; false when none.
    bool OpenMenuByMnemonic(unsigned letter)
    {
        if (!menuBar || items.empty()) return false;
        for (std::size_t i = 0; i < items.size() && items[i].text; i = NextTitle(i)) {
            if (MnemonicOf(items[i].text) != letter) continue;
            OpenMenu(&items[i]);
            return true;
        }
        return false;
    }

    // A drop-down list opened or closed.
    void ListChanged(HWND comboBox)
    {
        bool dropped = IsWindow(comboBox) && SendMessageA(comboBox, CB_GETDROPPEDSTATE, 0, 0);
        if (dropped && droppedCombo != comboBox) {
            droppedCombo = comboBox;
            highlighted = static_cast<int>(SendMessageA(comboBox, CB_GETCURSEL, 0, 0));
            first = 0;
            ScrollToHighlighted();
        } else if (!dropped && droppedCombo == comboBox) {
            droppedCombo = nullptr;
        }
    }

    void Forget(HWND child)
    {
        if (droppedCombo == child) droppedCombo = nullptr;
        if (pressed == child) {
            pressed = nullptr;
            SetPushedButton(nullptr);
        }
    }

protected:
    void draw() override
    {
        Fl_Double_Window::draw();
        int top = ClientTop();
        fl_push_clip(0, top, w(), h() - top);
        PaintClientArea(window, 0, top, w(), h() - top);
        if (droppedCombo) {
            RECT list = ListRect();
            PaintDroppedList(droppedCombo, list.left, list.top + top, list.right - list.left, list.bottom - list.top,
                             first, highlighted);
        }
        fl_pop_clip();
    }

    int handle(int event) override
    {
        switch (event) {
        case FL_FOCUS:
        case FL_UNFOCUS:
            return 1;
        case FL_ENTER:
            ShowCursorAt(Fl::event_x(), Fl::event_y());
            return 1;
        case FL_PUSH:
            if (Fl::event_y() < ClientTop() && IsWindowEnabled(window)) return Fl_Double_Window::handle(event);
            Receive(event);
            return 1;
        case FL_DRAG:
        case FL_RELEASE:
        case FL_MOUSEWHEEL:
        case FL_KEYDOWN:
        case FL_SHORTCUT:
        case FL_KEYUP:
            Receive(event);
            return 1;
        case FL_MOVE:
            Receive(event);
            ShowCursorAt(Fl::event_x(), Fl::event_y());
            return Fl_Double_Window::handle(event);
        case FL_PASTE:
            Pasted(Fl::event_text() ? std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())) : "");
            return 1;
        case FL_HIDE:
            // Unmapped while the program shows it: the user minimized it
            // through the window manager. Mapped again while minimized:
            // restored. Both reach the program as Windows tells it.
            if (shown() && IsWindowVisible(window) && !IsIconic(window)) Post(window, WM_SYSCOMMAND, SC_MINIMIZE);
            return Fl_Double_Window::handle(event);
        case FL_SHOW:
            if (IsIconic(window)) Post(window, WM_SYSCOMMAND, SC_RESTORE);
            return Fl_Double_Window::handle(event);
        default:
            return Fl_Double_Window::handle(event);
        }
    }

public:
    void TakeMouse(const Input& input)
    {
        switch (input.event) {
        case FL_PUSH: Press(input); break;
        case FL_DRAG: Drag(input); break;
        case FL_RELEASE: Release(input); break;
        case FL_MOVE:
            if (HWND under = WindowAt(window, input.x, input.y)) Post(under, WM_MOUSEMOVE);
            break;
        case FL_MOUSEWHEEL:
            if (droppedCombo) Scroll(input.dy);
            break;
        default: break;
        }
    }

    void TakeKey(const Input& input)
    {
        if (!IsWindowEnabled(window)) return;
        if (input.event == FL_KEYUP) KeyUp(input);
        else KeyDown(input);
    }

private:
    Fl_Menu_Bar* menuBar = nullptr;

    // The title as every window manager and tool reads it: FLTK 1.3 writes
    // its UTF-8 bytes into WM_NAME as a Latin-1 STRING, so it is written
    // again as the ICCCM asks, as COMPOUND_TEXT (STRING when Latin-1 holds
    // it). _NET_WM_NAME keeps FLTK's UTF-8.
    void WriteTitle()
    {
        if (!shown()) return;
        char* title = const_cast<char*>(label() ? label() : "");
        XTextProperty property;
        if (Xutf8TextListToTextProperty(fl_display, &title, 1, XStdICCTextStyle, &property) < Success) return;
        XSetWMName(fl_display, fl_xid(this), &property);
        XSetWMIconName(fl_display, fl_xid(this), &property);
        XFree(property.value);
    }
    std::vector<Fl_Menu_Item> items;
    std::deque<std::string> labels;
    std::deque<Fl_Multi_Label> multiLabels;
    HWND droppedCombo = nullptr;
    int first = 0, highlighted = -1;
    HWND pressed = nullptr;
    HCURSOR shownCursor = nullptr;

    // The pointer takes the class cursor of the window under it, and the
    // arrow over the menu bar; over a window whose class has none it keeps
    // the shape it had, as under Windows.
    void ShowCursorAt(int x, int y)
    {
        HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
        HCURSOR wanted = y < ClientTop() ? arrow : platform::GetClassCursor(WindowAt(window, x, y - ClientTop()));
        if (!wanted || wanted == shownCursor) return;
        shownCursor = wanted;
        cursor(wanted == arrow ? FL_CURSOR_ARROW : FL_CURSOR_INSERT);
    }

    Fl_Menu_Item Item(HMENU menu, int position, int flags)
    {
        int length = GetMenuStringA(menu, static_cast<UINT>(position), nullptr, 0, MF_BYPOSITION);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        GetMenuStringA(menu, static_cast<UINT>(position), text.data(), length + 1, MF_BYPOSITION);
        text.resize(static_cast<std::size_t>(length));
        labels.push_back(Cp1251ToUtf8(text));
        Fl_Menu_Item item{};
        item.text = labels.back().c_str();
        item.flags = flags;
        item.labelfont_ = dialogFont;
        item.labelsize_ = DialogFontSize;
        if (!(flags & FL_SUBMENU)) {
            item.callback_ = MenuCommand;
            item.user_data_ = reinterpret_cast<void*>(static_cast<std::uintptr_t>(GetMenuItemID(menu, position)));
        }
        return item;
    }

    // The item's bitmap before its text; items without one get an empty
    // square of the same size, so every text starts in the same column.
    void AddBitmap(Fl_Menu_Item& item, HBITMAP bitmap)
    {
        static const unsigned char clear[13 * 13 * 4] = {};
        static Fl_RGB_Image blank(clear, 13, 13, 4);
        const unsigned char* bytes = nullptr;
        std::size_t size = 0;
        Fl_RGB_Image* picture = bitmap && platform::GetImageBytes(bitmap, bytes, size) ? PictureOf(bytes, size) : nullptr;
        if (!picture) picture = &blank;
        // Registers the image label type with the toolkit.
        static Fl_Menu_Item registration{};
        picture->label(&registration);
        multiLabels.push_back(Fl_Multi_Label{});
        Fl_Multi_Label& label = multiLabels.back();
        label.labela = reinterpret_cast<const char*>(picture);
        label.typea = _FL_IMAGE_LABEL;
        label.labelb = item.text;
        label.typeb = FL_NORMAL_LABEL;
        label.label(&item);
    }

    // The menu runs a loop of the toolkit's own, which takes the events
    // that came after the one that opened it: the keys and buttons not yet
    // made into messages go back to the display's queue for it.
    void OpenMenu(const Fl_Menu_Item* title)
    {
        for (auto it = pendingInput.rbegin(); it != pendingInput.rend(); ++it)
            if (it->raw.type) XPutBackEvent(fl_display, &it->raw);
        pendingInput.clear();
        menuBar->picked(items.data()->pulldown(menuBar->x(), menuBar->y(), menuBar->w(), menuBar->h(), title, menuBar, nullptr, 1));
    }

    std::size_t NextTitle(std::size_t title) const
    {
        if (!(items[title].flags & FL_SUBMENU)) return title + 1;
        std::size_t i = title + 1;
        while (i < items.size() && items[i].text) ++i;
        return i + 1;
    }

    // The dropped list under its combo box, in client coordinates.
    RECT ListRect() const
    {
        // The dropped height holds the selection field and the list.
        RECT combo = PlaceInRoot(droppedCombo, window);
        RECT dropped{};
        SendMessageA(droppedCombo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        int field = combo.bottom - combo.top;
        int templateRows = std::max(1, static_cast<int>(dropped.bottom - dropped.top - field - 2) / ListItemHeight);
        int count = static_cast<int>(SendMessageA(droppedCombo, CB_GETCOUNT, 0, 0));
        int rows = std::max(1, std::min(count, templateRows));
        int width = static_cast<int>(SendMessageA(droppedCombo, CB_GETDROPPEDWIDTH, 0, 0));
        return RECT{combo.left, combo.bottom, combo.left + std::max<LONG>(width, combo.right - combo.left),
                    combo.bottom + rows * ListItemHeight + 2};
    }

    int ListRows() const
    {
        RECT list = ListRect();
        return (list.bottom - list.top - 2) / ListItemHeight;
    }

    int ItemCount() const { return static_cast<int>(SendMessageA(droppedCombo, CB_GETCOUNT, 0, 0)); }

    void ScrollToHighlighted()
    {
        int rows = ListRows();
        if (highlighted >= 0 && highlighted < first) first = highlighted;
        if (highlighted >= first + rows) first = highlighted - rows + 1;
        first = std::max(0, std::min(first, ItemCount() - rows));
    }

    void Scroll(int by)
    {
        first = std::max(0, std::min(first + by, ItemCount() - ListRows()));
        redraw();
    }

    // A click while a list is dropped: an item picks, the scroll bar
    // scrolls, anywhere else closes the list.
    void PressOnList(int x, int y)
    {
        RECT list = ListRect();
        if (!Inside(list, x, y)) {
            Post(droppedCombo, CB_SHOWDROPDOWN, FALSE);
            return;
        }
        int rows = ListRows(), count = ItemCount();
        if (count > rows && x >= list.right - 1 - ScrollBarWidth) {
            int bar = y - list.top - 1, height = list.bottom - list.top - 2;
            if (bar < ScrollBarWidth) Scroll(-1);
            else if (bar >= height - ScrollBarWidth) Scroll(1);
            else Scroll(bar < height / 2 ? -rows : rows);
            return;
        }
        int index = first + (y - list.top - 1) / ListItemHeight;
        if (index >= 0 && index < count) Post(droppedCombo, platform::PickListItemMessage, static_cast<WPARAM>(index));
    }

    // The event as it came, queued or made into messages at once.
    void Receive(int event)
    {
        if (event == FL_KEYDOWN || event == FL_SHORTCUT || event == FL_PUSH) DismissRefusalTip();
        Input input{window, event, Fl::event_x(), Fl::event_y() - ClientTop(), Fl::event_button(), Fl::event_clicks(),
                    Fl::event_dy(), Fl::event_key(), Fl::event_state(), "", XEvent{}};
        // The toolkit makes events of its own too (moves of the mouse),
        // with a shorter stand-in for the display's event.
        int rawType = event == FL_PUSH || event == FL_MOUSEWHEEL ? ButtonPress
                      : event == FL_RELEASE                      ? ButtonRelease
                      : event == FL_KEYUP                        ? KeyRelease
                      : event == FL_KEYDOWN || event == FL_SHORTCUT ? KeyPress : 0;
        if (rawType && fl_xevent && fl_xevent->type == rawType) input.raw = *fl_xevent;
        if (event == FL_KEYDOWN || event == FL_SHORTCUT) {
            input.event = FL_KEYDOWN;
            if (Fl::event_text()) input.text.assign(Fl::event_text(), static_cast<std::size_t>(std::max(Fl::event_length(), 0)));
        }
        if (inputTaken || !pendingInput.empty() || pendingPaste.edit) pendingInput.push_back(std::move(input));
        else TakeInput(input);
    }

    enum { CtrlV = 0x16 };

    // Asks for the text of an X selection to paste into an edit.
    void RequestPaste(HWND edit, platform::Selection which, int at)
    {
        pendingPaste = {edit, which, at, std::chrono::steady_clock::now() + std::chrono::seconds(2)};
        Fl::paste(*this, which == platform::Selection::Clipboard ? 1 : 0);
    }

    // The selection's text arrived: the layer keeps it, and the edit
    // pastes it as Ctrl+V (or the middle button) asked.
    static void Pasted(const std::string& utf8)
    {
        PendingPaste paste = pendingPaste;
        pendingPaste = {};
        if (!paste.edit || !IsWindow(paste.edit)) return;
        platform::CurrentBackend().platform::Backend::SetSelectionText(paste.which, ProgramText(utf8));
        if (paste.which == platform::Selection::Clipboard) Post(paste.edit, WM_CHAR, CtrlV);
        else Post(paste.edit, platform::PastePrimaryMessage, static_cast<WPARAM>(paste.at));
    }

    void Press(const Input& input)
    {
        if (!IsWindowEnabled(window)) {
            fl_beep();
            return;
        }
        if (droppedCombo) {
            PressOnList(input.x, input.y);
            return;
        }
        HWND target = WindowAt(window, input.x, input.y);
        if (!target || target == window || !EnabledInTree(target)) return;
        RECT place = PlaceInRoot(target, window);
        bool edit = ClassOf(target) == "EDIT";
        if (input.button == FL_MIDDLE_MOUSE && edit) {
            RequestPaste(target, platform::Selection::Primary, EditCharacterAt(target, input.x - place.left));
            return;
        }
        if (input.button != FL_LEFT_MOUSE) return;
        WPARAM keys = MK_LBUTTON | ((input.state & FL_SHIFT) ? MK_SHIFT : 0);
        Post(target, edit && input.clicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, keys,
             MAKELPARAM(input.x - place.left, input.y - place.top));
        if (ClassOf(target) == "COMBOBOX") {
            Post(target, CB_SHOWDROPDOWN, TRUE);
            return;
        }
        pressed = target;
        if (ClassOf(target) == "BUTTON" && (StyleOf(target) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON) SetPushedButton(target);
        redraw();
    }

    // An edit selects as far as the mouse goes, inside it or not; a push
    // button shows pushed while the mouse is on it.
    void Drag(const Input& input)
    {
        if (!pressed) return;
        RECT place = PlaceInRoot(pressed, window);
        if (ClassOf(pressed) == "EDIT") {
            Post(pressed, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(input.x - place.left, input.y - place.top));
            return;
        }
        if (ClassOf(pressed) != "BUTTON" || (StyleOf(pressed) & BS_TYPEMASK) > BS_DEFPUSHBUTTON) return;
        SetPushedButton(Inside(place, input.x, input.y) ? pressed : nullptr);
        redraw();
    }

    // The toolkit gathers moves of the mouse and may tell the last after
    // the release: an edit selects up to where the button came up.
    void Release(const Input& input)
    {
        if (!pressed || input.button != FL_LEFT_MOUSE) return;
        RECT place = PlaceInRoot(pressed, window);
        LPARAM at = MAKELPARAM(input.x - place.left, input.y - place.top);
        if (ClassOf(pressed) == "EDIT") Post(pressed, WM_MOUSEMOVE, MK_LBUTTON, at);
        if (Inside(place, input.x, input.y) || ClassOf(pressed) == "EDIT") Post(pressed, WM_LBUTTONUP, 0, at);
        pressed = nullptr;
        SetPushedButton(nullptr);
        redraw();
    }

    HWND KeyTarget() const
    {
        HWND focus = GetFocus();
        return focus && TopLevelOf(focus) == window ? focus : window;
    }

    // Keys while a list is dropped move in the list.
    void ListKey(int key)
    {
        int count = ItemCount();
        switch (key) {
        case FL_Up: highlighted = std::max(0, highlighted - 1); break;
        case FL_Down: highlighted = std::min(count - 1, highlighted + 1); break;
        case FL_Enter: case FL_KP_Enter:
            if (highlighted >= 0) Post(droppedCombo, platform::PickListItemMessage, static_cast<WPARAM>(highlighted));
            else Post(droppedCombo, CB_SHOWDROPDOWN, FALSE);
            return;
        case FL_Escape: case FL_Tab:
            Post(droppedCombo, CB_SHOWDROPDOWN, FALSE);
            return;
        default:
            return;
        }
        ScrollToHighlighted();
        redraw();
    }

    void KeyDown(const Input& input)
    {
        int key = input.key;
        if (droppedCombo) return ListKey(key);
        HWND target = KeyTarget();
        int length = 0;
        unsigned character = input.text.empty() ? 0 : fl_utf8decode(input.text.c_str(), nullptr, &length);
        if (input.state & FL_ALT) {
            if (key == FL_F + 4) {
                Post(window, WM_SYSCOMMAND, SC_CLOSE);
                return;
            }
            if (key == FL_Down && ClassOf(target) == "COMBOBOX") {
                Post(target, CB_SHOWDROPDOWN, TRUE);
                return;
            }
            unsigned typed = RussianLetterOnKey(character ? character : static_cast<unsigned>(key));
            if (typed < 0x20 || OpenMenuByMnemonic(UpperLetter(typed))) return;
            std::string program;
            if (Utf8ToCp1251(Utf8Of(typed), program) && program.size() == 1)
                Post(target, WM_SYSCHAR, static_cast<unsigned char>(program[0]));
            return;
        }
        if (key == FL_F + 4 && ClassOf(target) == "COMBOBOX") {
            Post(target, CB_SHOWDROPDOWN, TRUE);
            return;
        }
        if (key == FL_F + 10 && menuBar) {
            OpenMenu(items.data());
            return;
        }
        if (UINT virtualKey = VirtualKey(key)) {
            bool shift = (input.state & FL_SHIFT) != 0;
            if (shift) Post(target, WM_KEYDOWN, VK_SHIFT);
            Post(target, WM_KEYDOWN, virtualKey);
            if (virtualKey == VK_BACK || virtualKey == ' ') Post(target, WM_CHAR, virtualKey);
            if (shift) Post(target, WM_KEYUP, VK_SHIFT);
            return;
        }
        if (input.state & FL_CTRL) {
            // As TranslateMessage: Ctrl with a letter types its control
            // character. Ctrl+V in an edit waits for the X clipboard's text.
            if (key < 'a' || key > 'z') return;
            auto control = static_cast<unsigned char>(key - 'a' + 1);
            if (control == CtrlV && ClassOf(target) == "EDIT") RequestPaste(target, platform::Selection::Clipboard, 0);
            else Post(target, WM_CHAR, control);
            return;
        }
        if (character < 0x20) return;
        std::string program;
        if (Utf8ToCp1251(input.text, program))
            for (unsigned char c : program) Post(target, WM_CHAR, c);
    }

    void KeyUp(const Input& input)
    {
        if (input.key == ' ' && !droppedCombo) Post(KeyTarget(), WM_KEYUP, ' ');
    }
};

// A mouse event goes to the window it came to, a key to the window with
// the keyboard focus, as Windows sends it, whichever of the program's
// windows the X server gave it to.
static void TakeInput(const Input& input)
{
    inputTaken = true;
    bool key = input.event == FL_KEYDOWN || input.event == FL_KEYUP;
    auto top = key ? topWindows.find(TopLevelOf(GetFocus())) : topWindows.end();
    if (top == topWindows.end()) top = topWindows.find(input.window);
    if (top == topWindows.end()) return;
    if (key) top->second->TakeKey(input);
    else top->second->TakeMouse(input);
}

static void MenuCommand(Fl_Widget* widget, void* data)
{
    auto* top = static_cast<TopWindow*>(widget->window());
    UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(data));
    if (top && IsWindowEnabled(top->window)) Post(top->window, WM_COMMAND, MAKEWPARAM(id, 0));
}

// The close box of the window frame: what the system menu's Close does.
static void CloseBox(Fl_Widget* widget, void*)
{
    auto* top = static_cast<TopWindow*>(widget);
    if (IsWindowEnabled(top->window)) Post(top->window, WM_SYSCOMMAND, SC_CLOSE);
}

static void RedrawAll()
{
    for (auto& [window, top] : topWindows) top->redraw();
}

class DesktopBackend : public platform::Backend {
public:
    void WindowChanged(HWND window, platform::Change change) override
    {
        using platform::Change;
        bool child = (StyleOf(window) & WS_CHILD) != 0;
        if (child) {
            if (change == Change::Destroyed) {
                ForgetWindow(window);
                for (auto& [root, top] : topWindows) top->Forget(window);
            }
            if (change == Change::State && ClassOf(window) == "COMBOBOX")
                if (TopWindow* top = Find(TopLevelOf(window))) top->ListChanged(window);
            RedrawAll();
            return;
        }
        switch (change) {
        case Change::Created: Create(window); break;
        case Change::Destroyed: Destroy(window); break;
        case Change::Text:
            if (TopWindow* top = Find(window)) top->Title(TextOf(window));
            break;
        case Change::Place: Place(window); break;
        case Change::Visibility: Show(window); break;
        case Change::Foreground: Activate(window); break;
        default: break;
        }
        RedrawAll();
    }

    RECT WorkArea() override
    {
        int left, upper, width, height;
        Fl::screen_work_area(left, upper, width, height, 0);
        return {left, upper, left + width, upper + height};
    }

    void MenuChanged(HMENU) override
    {
        for (auto& [window, top] : topWindows) top->RebuildMenu();
        RedrawAll();
    }

    // Makes the next event that waits into messages, unless a paste still
    // waits for its text; else sleeps until the display or another process
    // (the single-instance rule) has something, and the message loop takes
    // the requests.
    bool WaitForInput() override
    {
        inputTaken = false;
        if (pendingPaste.edit && std::chrono::steady_clock::now() > pendingPaste.deadline) pendingPaste = {};
        if (!pendingPaste.edit && !pendingInput.empty()) {
            Input next = std::move(pendingInput.front());
            pendingInput.pop_front();
            TakeInput(next);
            return true;
        }
        int requests = platform::RemoteRequestDescriptor();
        if (requests != watchedRequests) {
            if (watchedRequests >= 0) Fl::remove_fd(watchedRequests);
            if (requests >= 0) Fl::add_fd(requests, FL_READ, RequestArrived);
            watchedRequests = requests;
        }
        Fl::wait(pendingPaste.edit ? 0.1 : 1e20);
        return true;
    }

    void Beep(UINT) override { fl_beep(); }

    std::string DisplayName() override { return DisplayString(fl_display); }

    // Copied text becomes the X selection's too. What a selection holds is
    // what it held when the user last pasted from it, or what the program
    // last put there.
    void SetSelectionText(platform::Selection which, const std::string& text) override
    {
        Backend::SetSelectionText(which, text);
        std::string utf8 = Cp1251ToUtf8(text);
        Fl::copy(utf8.c_str(), static_cast<int>(utf8.size()), which == platform::Selection::Clipboard ? 1 : 0);
    }

    int EditCharacterAt(HWND edit, int x) override { return desktop::EditCharacterAt(edit, x); }
    int WrappedLines(const std::string& line, int width) override { return desktop::WrappedLines(line, width); }

    int TextWidth(const std::string& text) override { return desktop::TextWidth(Cp1251ToUtf8(text)); }

    // The balloon stands under the edit, from its left.
    void CharacterRefused(HWND edit) override
    {
        TopWindow* top = Find(TopLevelOf(edit));
        if (!top || !top->shown()) return;
        RECT place = PlaceInRoot(edit, top->window);
        if (!refusalTip) refusalTip = new RefusalTip;
        refusalTip->ShowAt(top->x() + place.left, top->y() + top->ClientTop() + place.bottom + 2);
    }

private:
    int watchedRequests = -1;

    static void RequestArrived(int, void*) {}

    static TopWindow* Find(HWND window)
    {
        auto found = topWindows.find(window);
        return found == topWindows.end() ? nullptr : found->second;
    }

    static void Create(HWND window)
    {
        RECT client{};
        GetClientRect(window, &client);
        auto* top = new TopWindow(window, client.right, client.bottom, GetMenu(window) != nullptr);
        top->Title(TextOf(window));
        const unsigned char* bytes = nullptr;
        std::size_t size = 0;
        if (HICON icon = platform::GetClassIcon(window); icon && platform::GetImageBytes(icon, bytes, size))
            if (Fl_RGB_Image* picture = PictureOf(bytes, size)) top->icon(picture);
        if (GetWindow(window, GW_OWNER)) top->set_non_modal();
        topWindows[window] = top;
    }

    static void Destroy(HWND window)
    {
        TopWindow* top = Find(window);
        if (!top) return;
        DismissRefusalTip();
        topWindows.erase(window);
        top->hide();
        Fl::delete_widget(top);
    }

    static void Place(HWND window)
    {
        TopWindow* top = Find(window);
        if (!top) return;
        RECT client{};
        GetClientRect(window, &client);
        top->size(client.right, client.bottom + top->ClientTop());
    }

    // Brought to the front with the keyboard focus. A window manager may
    // not have mapped a new window yet; it focuses new windows itself.
    static void Activate(HWND window)
    {
        TopWindow* top = Find(window);
        if (!top || !IsWindowVisible(window)) return;
        top->show();
        XSync(fl_display, False);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(fl_display, fl_xid(top), &attributes) && attributes.map_state == IsViewable)
            XSetInputFocus(fl_display, fl_xid(top), RevertToParent, CurrentTime);
    }

    // At x, y, moved as little as keeps it within the work area.
    static void PlaceOnScreen(TopWindow* top, int x, int y)
    {
        int left, upper, width, height;
        Fl::screen_work_area(left, upper, width, height, 0);
        top->position(std::max(left, std::min(x, left + width - top->w())), std::max(upper, std::min(y, upper + height - top->h())));
    }

    // An owned window opens centred over its owner, a box of another
    // process's window centred on the screen, the others where the program
    // put them.
    static void Show(HWND window)
    {
        TopWindow* top = Find(window);
        if (!top) return;
        if (!IsWindowVisible(window)) {
            top->hide();
            return;
        }
        if (IsIconic(window)) {
            top->iconize();
            return;
        }
        if (!top->shown()) {
            if (TopWindow* owner = Find(GetWindow(window, GW_OWNER)); owner && owner->shown())
                PlaceOnScreen(top, owner->x() + (owner->w() - top->w()) / 2, owner->y() + (owner->h() - top->h()) / 2);
            else if (StyleOf(window) & WS_POPUP)
                PlaceOnScreen(top, (Fl::w() - top->w()) / 2, (Fl::h() - top->h()) / 2);
            else {
                RECT place{};
                GetWindowRect(window, &place);
                top->position(place.left, place.top);
            }
        }
        top->show();
    }
};

bool Install()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    fl_open_display(display);
    LoadDialogFont();
    Fl::background(212, 208, 200);
    Fl::set_color(FL_SELECTION_COLOR, 10, 36, 106);
    Fl_Window::default_xclass("toch");
    static DesktopBackend backend;
    platform::SetBackend(&backend);
    return true;
}

}
