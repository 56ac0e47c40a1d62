// One toolkit window for every top-level window of the layer (the main
// window, each message box), its menu bar above the client area, which the
// painter draws from the window tree. The mouse and the keys it receives
// become messages in Input.cpp.
#ifndef TOCH_PLATFORM_FLTK_TOP_WINDOW_H
#define TOCH_PLATFORM_FLTK_TOP_WINDOW_H

#include <windows.h>

#include "DroppedList.h"
#include "MenuBar.h"

#include <FL/Fl_Double_Window.H>

#include <map>
#include <string>

namespace desktop {

struct Input;

class TopWindow : public Fl_Double_Window {
public:
    TopWindow(HWND window, int width, int height, bool withMenu);

    HWND window;

    void show() override;
    void Title(const std::string& utf8);
    int ClientTop() const { return menuBar ? MenuBarHeight : 0; }
    void RebuildMenu();

    // A drop-down list opened or closed.
    void ListChanged(HWND comboBox) { list.Changed(comboBox); }
    // A child window is gone.
    void Forget(HWND child);

    // Input.cpp: the event made into messages.
    void TakeMouse(const Input& input);
    void TakeKey(const Input& input);

protected:
    void draw() override;
    int handle(int event) override;

private:
    MenuBar* menuBar = nullptr;
    DroppedList list;
    HWND pressed = nullptr;
    HCURSOR shownCursor = nullptr;

    void WriteTitle();
    void ShowCursorAt(int x, int y);

    // Input.cpp
    void Receive(int event);
    void Press(const Input& input);
    void Drag(const Input& input);
    void Release(const Input& input);
    HWND KeyTarget() const;
    void KeyDown(const Input& input);
    void KeyUp(const Input& input);
};

// The toolkit window of each top-level window of the layer.
extern std::map<HWND, TopWindow*> topWindows;
TopWindow* FindTopWindow(HWND window);
HWND TopLevelOf(HWND window);

}

#endif
