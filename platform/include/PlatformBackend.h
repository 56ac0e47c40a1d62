// The boundary between the layer's window logic and whatever shows the
// windows. The logic (window tree, messages, controls, dialogs, boxes)
// lives in the layer; a backend is told what changed, reads the tree back
// through the ordinary Win32 calls and feeds the user's input into the
// message queue (PostMessageA). The headless backend keeps everything in
// memory; a drawing backend draws the same tree.
#ifndef TOCH_PLATFORM_BACKEND_H
#define TOCH_PLATFORM_BACKEND_H

#include <windows.h>

#include <cstddef>
#include <string>

namespace platform {

enum class Change {
    Created,     // a window exists (its class, text, styles and place are set)
    Destroyed,   // a window is about to be forgotten
    Text,        // its text
    Visibility,  // shown, hidden, minimized or restored
    Enabled,     // enabled or disabled
    Place,       // moved or resized
    State,       // check state, list items, selection, caret
    Focus,       // gained the keyboard focus
    Foreground,  // brought to the front
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual void WindowChanged(HWND window, Change change) { (void)window; (void)change; }
    virtual void MenuChanged(HMENU menu) { (void)menu; }

    // Called when the program waits for input and its queue is empty: wait
    // for the user, post what they did, return true. False means no input
    // will ever come.
    virtual bool WaitForInput() = 0;

    virtual void Beep(UINT type) { (void)type; }

    // Hands a file to the desktop: verb "open" or "print", file in
    // Windows-1251 as the program gave it. True when handed over.
    virtual bool ShellExecute(HWND owner, const std::string& verb, const std::string& file);
};

// What a message box window shows; false when window is no message box.
// Texts are Windows-1251; the button ids are in the order shown.
struct MessageBoxInfo {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;            // MB_ flags as the program gave them
};
bool GetMessageBoxInfo(HWND window, MessageBoxInfo& info);

// The file bytes (.bmp or .ico) behind a bitmap or icon the program loaded.
bool GetImageBytes(const void* bitmapOrIcon, const unsigned char*& bytes, std::size_t& size);
// The bitmap shown beside menu item position of menu (0 when none).
HBITMAP GetMenuItemBitmap(HMENU menu, int position);
// The icon and the cursor of a window's class (0 when none).
HICON GetClassIcon(HWND window);
HCURSOR GetClassCursor(HWND window);

// Posted to a combo box when the user picks item wParam of its dropped
// list (the layer has no list window inside the combo box to click).
enum { PickListItemMessage = 0xC0DE };

// The descriptor on which other processes' requests arrive (the
// single-instance rule; -1 while there is none), for a backend that waits
// on it beside its own input. GetMessageA serves the requests.
int RemoteRequestDescriptor();

// The backend in use; the headless one unless another was installed.
Backend& CurrentBackend();
void SetBackend(Backend* backend);

// What every backend does for ShellExecute: xdg-open for "open", the
// report converted to UTF-8 and handed to lp for "print".
bool HandToDesktop(const std::string& verb, const std::string& file);

// Thrown out of GetMessageA when the program waits for input that the
// backend says will never come.
struct NoMoreInput {
    const char* what;
};

}

#endif
