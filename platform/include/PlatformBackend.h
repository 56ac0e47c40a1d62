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
#include <string_view>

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

// The clipboard (Ctrl+C, Ctrl+X, Ctrl+V: WM_COPY, WM_CUT, WM_PASTE) and
// X's primary selection (the text last selected, pasted with the middle
// button).
enum class Selection { Clipboard, Primary };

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

    // The part of the screen windows may take (less the desktop's panels),
    // in screen pixels; message boxes fit in it. This one is a 1024 by 768
    // screen, as the test displays are.
    virtual RECT WorkArea() { return {0, 0, 1024, 768}; }

    // A digit-only edit (ES_NUMBER) refused a typed character: a backend
    // tells the user beside the edit, as Windows' common controls show
    // their balloon (RefusedCharacterTitle, RefusedCharacterText), until
    // the next key or a few seconds have passed.
    virtual void CharacterRefused(HWND edit) { (void)edit; }

    // The X display the windows are shown on, as Xlib names it; empty when
    // they are shown on none. FindWindowA finds the windows of other
    // processes on the same display only.
    virtual std::string DisplayName() { return ""; }

    // Text (Windows-1251) put into a selection, and what it holds now; this
    // keeps both in the process, a desktop backend hands them to the
    // desktop as well.
    virtual void SetSelectionText(Selection which, const std::string& text) { selections[static_cast<int>(which)] = text; }
    virtual std::string SelectionText(Selection which) { return selections[static_cast<int>(which)]; }

    // The character boundary of an edit's text nearest to x, where x is as
    // the backend put it into a mouse message to the edit; this one counts
    // 6 pixels (the dialog base unit) a character from the left.
    virtual int EditCharacterAt(HWND edit, int x);

    // The width in pixels of a Windows-1251 text in the dialog font, as the
    // backend draws it; this one counts 6 pixels a character.
    virtual int TextWidth(const std::string& text);

    // How many lines a static's text line (Windows-1251, no line break)
    // takes drawn wrapped within width pixels: a message box takes its
    // height from it. This one reckons by the dialog font's average width.
    virtual int WrappedLines(const std::string& line, int width);

    // Hands a file to the desktop: verb "open" or "print", file in
    // Windows-1251 as the program gave it. True when handed over.
    virtual bool ShellExecute(HWND owner, const std::string& verb, const std::string& file);

    // The program saved a file whole: MoveFileExA put it in place under
    // file's name (Windows-1251, as the program gave it).
    virtual void FileMovedIntoPlace(const std::string& file) { (void)file; }

private:
    std::string selections[2];
};

// Windows-1251 of UTF-8 text from the toolkit or the page; a character it
// lacks, and each byte of a malformed sequence, becomes '?', as Windows
// makes of typed and pasted text.
std::string ProgramText(std::string_view utf8);

// The balloon of a digit-only edit that refused a character, in Windows'
// words (Windows-1251, as the layer's texts).
extern const char* const RefusedCharacterTitle;
extern const char* const RefusedCharacterText;

// What a message box window shows; false when window is no message box.
// Texts are Windows-1251; the button ids are in the order shown.
struct MessageBoxInfo {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;            // MB_ flags as the program gave them
};
bool GetMessageBoxInfo(HWND window, MessageBoxInfo& info);

// The id of the template a dialog was made from; 0 for other windows.
int DialogTemplateId(HWND dialog);

// The file bytes (.bmp or .ico) behind a bitmap or icon the program loaded.
bool GetImageBytes(const void* bitmapOrIcon, const unsigned char*& bytes, std::size_t& size);
// The bitmap shown beside menu item position of menu (0 when none).
HBITMAP GetMenuItemBitmap(HMENU menu, int position);
// The icon and the cursor of a window's class (0 when none).
HICON GetClassIcon(HWND window);
HCURSOR GetClassCursor(HWND window);

// What a backend whose user picks item index from a combo box's list
// without the list's rows under the mouse (the page's own list, a test's
// user) posts: the list dropped, the item highlighted in it, Enter.
void PostListPick(HWND comboBox, int index);

// Posted to an edit when the user pastes the primary selection at
// character wParam (the middle button).
enum { PastePrimaryMessage = 0xC0DF };

// The descriptor on which other processes' requests arrive (the
// single-instance rule; -1 while there is none), for a backend that waits
// on it beside its own input. GetMessageA serves the requests.
int RemoteRequestDescriptor();

// The backend in use; the headless one unless another was installed.
Backend& CurrentBackend();
void SetBackend(Backend* backend);

// What every backend does for ShellExecute: xdg-open for "open", the
// text file converted to UTF-8 and handed to lp under its name for "print".
bool HandToDesktop(const std::string& verb, const std::string& file);

// Thrown out of GetMessageA when the program waits for input that the
// backend says will never come.
struct NoMoreInput {
    const char* what;
};

}

#endif
