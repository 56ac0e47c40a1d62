/*
 * Makes toolkit mouse and key events into posted window messages, one event at a time. Receive
 * handles an event at once or queues it, and TakePendingInput takes the oldest when the program
 * waits for input. Both go through TakeInput, which picks the top-level window whose TakeMouse or
 * TakeKey posts the messages. The control stored in pressed ties drags and the release to the
 * press that began them, and a waiting paste holds later events back so that they keep their
 * order.
 */
#include "Input.h"

#include "Keys.h"
#include "Painter.h"
#include "RefusalTip.h"
#include "Selection.h"
#include "TopWindow.h"
#include "text/Cp1251.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <deque>

namespace desktop {

static std::deque<Input> pendingInput;
static bool inputTaken = false;   // an event was made into messages since the program last waited

static bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

static void Post(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    PostMessageA(window, message, wParam, lParam);
}

// A mouse event goes to the window it came to, a key to the window with
// the keyboard focus, as Windows sends it, whichever of the program's
// windows the X server gave it to.
static void TakeInput(const Input& input)
{
    inputTaken = true;
    bool key = input.event == FL_KEYDOWN || input.event == FL_KEYUP;
    auto top = key ? topWindows.find(TopLevelOf(GetFocus())) : topWindows.end();
    // With no focus in a known top-level window, a key falls back to the window it came to.
    if (top == topWindows.end()) top = topWindows.find(input.window);
    if (top == topWindows.end()) return;
    if (key) top->second->TakeKey(input);
    else top->second->TakeMouse(input);
}

// The event as it came, queued or made into messages at once.
void TopWindow::Receive(int event)
{
    if (event == FL_KEYDOWN || event == FL_SHORTCUT || event == FL_PUSH) DismissRefusalTip();
    // The y is counted from the client area, below ClientTop. The raw event starts zeroed, and
    // type 0 marks one that cannot go back to the display.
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
        // A shortcut is stored as a key press, because TakeInput and TakeKey know no FL_SHORTCUT.
        input.event = FL_KEYDOWN;
        if (Fl::event_text()) input.text.assign(Fl::event_text(), static_cast<std::size_t>(std::max(Fl::event_length(), 0)));
    }
    // An event is taken at once just when nothing was taken since the last wait, nothing is queued
    // and no paste waits; otherwise it would overtake earlier input.
    if (inputTaken || !pendingInput.empty() || PasteWaits()) pendingInput.push_back(std::move(input));
    else TakeInput(input);
}

void TopWindow::Press(const Input& input)
{
    if (!IsWindowEnabled(window)) {
        fl_beep();
        return;
    }
    if (list.Dropped()) {
        list.Press(input.x, input.y);
        return;
    }
    HWND target = WindowAt(window, input.x, input.y);
    // A press on the bare window, or on a control disabled itself or through a parent, posts
    // nothing.
    if (!target || target == window || !EnabledInTree(target)) return;
    RECT place = PlaceInRoot(target, window);
    bool edit = ClassOf(target) == "EDIT";
    if (input.button == FL_MIDDLE_MOUSE && edit) {
        RequestPaste(*this, target, platform::Selection::Primary, EditCharacterAt(target, input.x - place.left));
        return;
    }
    if (input.button != FL_LEFT_MOUSE) return;
    WPARAM keys = MK_LBUTTON | ((input.state & FL_SHIFT) ? MK_SHIFT : 0);
    // clicks is 0 for a single press, so a quick second press in an edit goes as a double click.
    // Positions are the control's own: x 130 on a control whose left is 100 is sent as 30.
    Post(target, edit && input.clicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, keys,
         MAKELPARAM(input.x - place.left, input.y - place.top));
    // Returning before pressed is set keeps the coming drag and release from being sent to the
    // combo box.
    if (ClassOf(target) == "COMBOBOX") {
        Post(target, CB_SHOWDROPDOWN, TRUE);
        return;
    }
    pressed = target;
    // BS_PUSHBUTTON is 0 and BS_DEFPUSHBUTTON 1, so the comparison leaves out check boxes, radio
    // buttons and group boxes.
    if (ClassOf(target) == "BUTTON" && (StyleOf(target) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON) SetPushedButton(target);
    redraw();
}

// An edit selects as far as the mouse goes, inside it or not; a push
// button shows pushed while the mouse is on it.
void TopWindow::Drag(const Input& input)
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
void TopWindow::Release(const Input& input)
{
    if (!pressed || input.button != FL_LEFT_MOUSE) return;
    RECT place = PlaceInRoot(pressed, window);
    LPARAM at = MAKELPARAM(input.x - place.left, input.y - place.top);
    if (ClassOf(pressed) == "EDIT") Post(pressed, WM_MOUSEMOVE, MK_LBUTTON, at);
    // A button let go with the mouse off it gets no WM_LBUTTONUP; an edit gets it wherever the
    // mouse is, to end its selection.
    if (Inside(place, input.x, input.y) || ClassOf(pressed) == "EDIT") Post(pressed, WM_LBUTTONUP, 0, at);
    pressed = nullptr;
    SetPushedButton(nullptr);
    redraw();
}

HWND TopWindow::KeyTarget() const
{
    HWND focus = GetFocus();
    return focus && TopLevelOf(focus) == window ? focus : window;
}

void TopWindow::KeyDown(const Input& input)
{
    int key = input.key;
    if (list.Dropped()) return list.Key(key);
    HWND target = KeyTarget();
    std::size_t position = 0;
    long decoded = input.text.empty() ? 0 : DecodeUtf8(input.text, position);
    // Just the first code point is decoded, for mnemonics and the control-character test; 0 stands
    // for no usable character.
    unsigned character = decoded > 0 ? static_cast<unsigned>(decoded) : 0;
    if (input.state & FL_ALT) {
        if (key == FL_F + 4) {
            Post(window, WM_SYSCOMMAND, SC_CLOSE);
            return;
        }
        if (key == FL_Down && ClassOf(target) == "COMBOBOX") {
            Post(target, CB_SHOWDROPDOWN, TRUE);
            return;
        }
        // Alt+F on a Latin layout gives 'f', then U+0430, then U+0410 to compare with the menu's
        // mnemonics. A letter the menu does not have goes to the focused control as WM_SYSCHAR in
        // the program's code page.
        unsigned typed = RussianLetterOnKey(character ? character : static_cast<unsigned>(key));
        if (typed < 0x20 || (menuBar && menuBar->OpenByMnemonic(UpperLetter(typed)))) return;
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
        menuBar->OpenFirst();
        return;
    }
    if (UINT virtualKey = VirtualKey(key)) {
        bool shift = (input.state & FL_SHIFT) != 0;
        // Shift is posted around the key, so that the messages themselves carry its state, as for
        // Shift+Tab or selecting with the arrows.
        if (shift) Post(target, WM_KEYDOWN, VK_SHIFT);
        Post(target, WM_KEYDOWN, virtualKey);
        // This branch returns before typed text is posted, so Backspace and space need their
        // WM_CHAR here.
        if (virtualKey == VK_BACK || virtualKey == ' ') Post(target, WM_CHAR, virtualKey);
        if (shift) Post(target, WM_KEYUP, VK_SHIFT);
        return;
    }
    if (input.state & FL_CTRL) {
        // As TranslateMessage: Ctrl with a letter types its control
        // character. Ctrl+V in an edit waits for the X clipboard's text.
        if (key < 'a' || key > 'z') return;
        // 'a' gives 1 and 'v' gives 118 - 97 + 1 = 22.
        auto control = static_cast<unsigned char>(key - 'a' + 1);
        if (control == CtrlV && ClassOf(target) == "EDIT") RequestPaste(*this, target, platform::Selection::Clipboard, 0);
        else Post(target, WM_CHAR, control);
        return;
    }
    // Keys without text and control characters stop here. The rest is posted one code page byte
    // per WM_CHAR, and text that fails to convert posts nothing.
    if (character < 0x20) return;
    std::string program;
    if (Utf8ToCp1251(input.text, program))
        for (unsigned char c : program) Post(target, WM_CHAR, c);
}

void TopWindow::KeyUp(const Input& input)
{
    if (input.key == ' ' && !list.Dropped()) Post(KeyTarget(), WM_KEYUP, ' ');
}

void TopWindow::TakeMouse(const Input& input)
{
    switch (input.event) {
    case FL_PUSH: Press(input); break;
    case FL_DRAG: Drag(input); break;
    case FL_RELEASE: Release(input); break;
    case FL_MOVE:
        // The move is posted with no buttons and position 0, so it tells which window the mouse is
        // over but not where.
        if (HWND under = WindowAt(window, input.x, input.y)) Post(under, WM_MOUSEMOVE);
        break;
    case FL_MOUSEWHEEL:
        list.Scroll(input.dy);
        break;
    default: break;
    }
}

void TopWindow::TakeKey(const Input& input)
{
    // Checked when the key is taken, not when it arrived, so a window disabled in between ignores
    // queued keys.
    if (!IsWindowEnabled(window)) return;
    if (input.event == FL_KEYUP) KeyUp(input);
    else KeyDown(input);
}

bool TakePendingInput()
{
    // The program has taken its earlier messages, so a new event may be handled directly if none
    // waits before it.
    inputTaken = false;
    GiveUpLatePaste();
    if (PasteWaits() || pendingInput.empty()) return false;
    // The event leaves the queue before it is handled: an Alt mnemonic can open a menu, and
    // GivePendingInputBack then clears the queue during the call.
    Input next = std::move(pendingInput.front());
    pendingInput.pop_front();
    TakeInput(next);
    return true;
}

void GivePendingInputBack()
{
    // XPutBackEvent puts an event at the head of the display's queue, so going from newest to
    // oldest restores the order. Events without a raw event, such as moves, are dropped.
    for (auto it = pendingInput.rbegin(); it != pendingInput.rend(); ++it)
        if (it->raw.type) XPutBackEvent(fl_display, &it->raw);
    pendingInput.clear();
}

}
