#include "TopWindow.h"

#include "Painter.h"
#include "PlatformBackend.h"
#include "Selection.h"
#include "Title.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace desktop {

std::map<HWND, TopWindow*> topWindows;

TopWindow* FindTopWindow(HWND window)
{
    auto found = topWindows.find(window);
    return found == topWindows.end() ? nullptr : found->second;
}

HWND TopLevelOf(HWND window)
{
    while (window && (StyleOf(window) & WS_CHILD)) window = GetParent(window);
    return window;
}

// The close box of the window frame: what the system menu's Close does.
static void CloseBox(Fl_Widget* widget, void*)
{
    auto* top = static_cast<TopWindow*>(widget);
    if (IsWindowEnabled(top->window)) PostMessageA(top->window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

TopWindow::TopWindow(HWND window, int width, int height, bool withMenu)
    : Fl_Double_Window(width, height + (withMenu ? MenuBarHeight : 0)), window(window), list(window)
{
    color(FaceColor);
    if (withMenu) menuBar = new MenuBar(window, width);
    end();
    callback(CloseBox);
    RebuildMenu();
}

void TopWindow::show()
{
    Fl_Double_Window::show();
    WriteTitle();
}

void TopWindow::Title(const std::string& utf8)
{
    copy_label(utf8.c_str());
    WriteTitle();
}

void TopWindow::RebuildMenu()
{
    if (menuBar) menuBar->Rebuild();
}

void TopWindow::Forget(HWND child)
{
    list.Forget(child);
    if (pressed == child) {
        pressed = nullptr;
        SetPushedButton(nullptr);
    }
}

void TopWindow::draw()
{
    Fl_Double_Window::draw();
    int top = ClientTop();
    fl_push_clip(0, top, w(), h() - top);
    PaintClientArea(window, 0, top, w(), h() - top);
    list.Paint(top);
    fl_pop_clip();
}

int TopWindow::handle(int event)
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
        if (shown() && IsWindowVisible(window) && !IsIconic(window)) PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        return Fl_Double_Window::handle(event);
    case FL_SHOW:
        if (IsIconic(window)) PostMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        return Fl_Double_Window::handle(event);
    default:
        return Fl_Double_Window::handle(event);
    }
}

void TopWindow::WriteTitle()
{
    if (shown()) desktop::WriteTitle(*this, label() ? label() : "");
}

// The pointer takes the class cursor of the window under it, and the arrow
// over the menu bar; over a window whose class has none it keeps the shape
// it had, as under Windows.
void TopWindow::ShowCursorAt(int x, int y)
{
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR wanted = y < ClientTop() ? arrow : platform::GetClassCursor(WindowAt(window, x, y - ClientTop()));
    if (!wanted || wanted == shownCursor) return;
    shownCursor = wanted;
    cursor(wanted == arrow ? FL_CURSOR_ARROW : FL_CURSOR_INSERT);
}

}
