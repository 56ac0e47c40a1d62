// The headless backend: every window lives in memory and a driver plays
// the user. The driver runs whenever the program waits for input; it reads
// what the windows show and queues what the user does, exactly as input
// would arrive (mouse clicks, key strokes, list picks, menu choices).
// Texts here are UTF-8; the program's own texts are Windows-1251.
#ifndef TOCH_PLATFORM_HEADLESS_H
#define TOCH_PLATFORM_HEADLESS_H

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace headless {

// One message box as the user saw it.
struct Box {
    HWND owner = nullptr;      // the owner the program named
    std::string text;
    std::string caption;
    std::string icon;          // "error", "question", "warning", "information" or ""
    std::string buttons;       // "OK", "OKCancel", "YesNo", "YesNoCancel", ...
    int answer = 0;            // IDOK, IDYES, ... once answered
};

// One request to the desktop shell.
struct ShellRequest {
    HWND owner;
    std::string verb;
    std::string file;
    bool handed;               // the desktop took it: it can do the verb and the file is there
};

// Forgets every window, class, menu, record and clipboard text of an
// earlier run and installs the headless backend. driver is called each
// time the program waits for input; it returns false when the user has
// nothing more to do (the program's GetMessageA then throws
// platform::NoMoreInput).
void Start(std::function<bool()> driver);

// Whether the desktop has a program that shows files ("open") and a
// printer ("print"). The headless desktop has neither until a test gives
// them, as the Wine setup of the scenarios has neither: it refuses every
// request. Start takes them away again.
void SetDesktop(bool opensFiles, bool printsFiles);

const std::vector<Box>& Boxes();
const std::vector<ShellRequest>& ShellRequests();
const std::vector<UINT>& Beeps();
// Empties the three records above while no box is open (a long session
// keeps only what is recent).
void ForgetTranscript();

// What the layer holds: live windows (controls and boxes included) and menus.
std::size_t LiveWindows();
std::size_t LiveMenus();

// The innermost message box still open, or 0.
HWND OpenBox();
// What an open box shows.
Box BoxOf(HWND box);

// The user's actions. Each returns false when a user could not do it: the
// window does not exist, is hidden, is disabled, or sits behind a modal box.
bool Click(HWND control);
bool Type(HWND edit, const std::string& text);          // replaces the edit's text by typing
bool Choose(HWND comboBox, const std::string& itemText); // picks a list item by its text
bool ChooseMenuItem(HWND window, UINT commandId);
bool CloseWindow(HWND window);                          // the close box
bool Minimize(HWND window);                             // the minimize box
bool AnswerBox(int buttonId);                           // clicks a button of OpenBox()
void PressKey(UINT virtualKey, bool shift = false);     // to the focused window
void PressAltKey(const std::string& character);         // Alt+character

// Reading what the windows show
// What a painter was told to draw, as the backend heard the changes: the
// check mark of a radio button or check box, and the window with the focus
// rectangle (0 when none was told or it is gone).
bool ShowsCheckMark(HWND button);
HWND ShowsFocus();
std::string Text(HWND window);
std::vector<std::string> Items(HWND comboBox);
bool Reachable(HWND window);                             // visible, enabled, not behind a box

// Converts between UTF-8 and the program's Windows-1251.
std::string ToProgram(const std::string& utf8);
std::string FromProgram(const std::string& cp1251);

}

#endif
