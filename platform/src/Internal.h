// The layer's own state: windows, classes, menus, the queue. Texts are kept
// in Windows-1251, as the program speaks; backends get UTF-8.
#ifndef TOCH_PLATFORM_INTERNAL_H
#define TOCH_PLATFORM_INTERNAL_H

#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

enum class ControlKind { None, Button, Edit, Static, ComboBox, MessageBox };

struct MenuItem {
    UINT flags = 0;          // MF_GRAYED, MF_DISABLED, MF_SEPARATOR, MF_POPUP, MF_CHECKED
    UINT id = 0;
    std::string text;
    HMENU popup = nullptr;
    HBITMAP uncheckedBitmap = nullptr;   // shown beside the text (a checked one is not kept)
};

struct Menu {
    std::vector<MenuItem> items;
};

struct WindowClass {
    std::string name;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    std::string menuName;    // empty when none
    int menuId = 0;          // when the menu is named by number
    ControlKind kind = ControlKind::None;
};

struct Window {
    HWND handle = nullptr;
    const WindowClass* windowClass = nullptr;
    WNDPROC procedure = nullptr;
    DLGPROC dialogProcedure = nullptr;   // dialogs only
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;          // in creation (z and template) order
    int id = 0;
    int templateId = 0;                  // dialogs from a template: its id
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    RECT rect{};                         // parent client coordinates (screen for top-level)
    RECT clientInset{};                  // non-client widths: left, top, right, bottom
    HMENU menu = nullptr;
    bool iconic = false;
    bool destroying = false;

    // Controls
    int checkState = BST_UNCHECKED;
    std::vector<std::string> items;      // combo box list
    int selection = -1;
    bool dropped = false;
    int droppedHeight = 0;               // a template's combo box: the template height
    int droppedWidth = 0;                // the least width of its dropped list (CB_SETDROPPEDWIDTH)
    HWND list = nullptr;                 // combo box: its dropped list; the list: its combo box
    int topIndex = 0;                    // the list: its first item shown (its selection: the highlighted one)
    UINT textLimit = 32767;
    DWORD selectionStart = 0, selectionEnd = 0;  // edit: the anchor and the caret
    bool mouseSelecting = false;         // edit: the left button went down in it
    int boxResult = 0;                   // message box answer, 0 while open
    UINT boxType = 0;
    HWND boxOwner = nullptr;            // the owner the program named
    bool isMessageBox = false;
    HWND focusWhileInactive = nullptr;   // dialog: its control that had the focus when it lost activation
};

struct State {
    std::map<std::string, WindowClass> classes;   // by upper-case name
    std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> windows;   // looked up on every control read
    std::map<std::uintptr_t, std::unique_ptr<Menu>> menus;
    std::vector<HWND> topLevel;                   // creation order
    std::deque<MSG> queue;
    bool quitPosted = false;
    bool shiftDown = false;            // as the last retrieved key message left it
    int quitCode = 0;
    HWND focus = nullptr;
    HWND foreground = nullptr;
    HWND active = nullptr;             // the top-level window that has the keyboard
    std::uintptr_t nextHandle = 1;
    std::uintptr_t nextMenu = 1;
};

State& TheState();
// Forgets every window, class, menu and queued message (tests start afresh).
void ResetState();

Window* FindWindowObject(HWND handle);
Menu* FindMenuObject(HMENU handle);
HMENU NewMenu();
HWND RootOf(HWND window);
// Makes window (top-level, or 0) the active window: the one losing
// activation hears WM_ACTIVATE WA_INACTIVE while the focus is still in
// it, then the one gaining it WM_ACTIVATE WA_ACTIVE, whose default takes
// the focus.
void Activate(HWND window);
bool IsRemoteHandle(HWND window);

// Upper case of a Windows-1251 byte, for case-insensitive comparisons.
unsigned char UpperCp1251(unsigned char c);
std::string UpperName(const char* name);

// Built-in control classes and the dialog class
void RegisterSystemClasses();
LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboListProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK DialogClassProc(HWND, UINT, WPARAM, LPARAM);

// Tells the parent of a control about it (WM_COMMAND with the code).
void Notify(HWND control, int code);
// The radio buttons of control's group, WS_GROUP to WS_GROUP, in order.
std::vector<HWND> GroupOf(HWND control);

// Windows' CBS_SORT comparison of two Windows-1251 texts (<0, 0, >0).
int CompareListTexts(const std::string& a, const std::string& b);

// The dialog font's base units: "MS Sans Serif" 8 as Windows maps it.
enum { DialogBaseUnitX = 6, DialogBaseUnitY = 13 };
// A list's item is a line of the dialog font.
enum { ListItemHeight = DialogBaseUnitY };
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

// Top-level windows of other processes (the single-instance rule). The
// process's tag, random, is the upper half of its handles.
std::uint32_t ProcessTag();
void PublishTopLevelWindows();
void ServeRemoteRequests();
HWND FindRemoteWindow(const std::string& className, const std::string& title);
bool RemoteIsIconic(HWND window);
void RemoteShowWindow(HWND window, int command);
void RemoteSetForeground(HWND window);
void StopPublishing();

}

#endif
