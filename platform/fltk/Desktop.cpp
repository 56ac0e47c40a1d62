// The desktop backend: the layer's top-level windows shown as toolkit
// windows (TopWindow.cpp), told what changed; the user's input made into
// messages whenever the program waits (Input.cpp). Texts cross into the
// toolkit as UTF-8 and come back as Windows-1251.
#include "Desktop.h"

#include "Images.h"
#include "Input.h"
#include "Painter.h"
#include "PlatformBackend.h"
#include "RefusalTip.h"
#include "Selection.h"
#include "TopWindow.h"
#include "text/Cp1251.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include <algorithm>
#include <string>

namespace desktop {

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
        // a combo box's list is drawn in its combo box's window
        if (child || ClassOf(window) == "COMBOLBOX") {
            if (change == Change::Destroyed) {
                ForgetWindow(window);
                for (auto& [root, top] : topWindows) top->Forget(window);
            }
            if (change == Change::State && ClassOf(window) == "COMBOBOX")
                if (TopWindow* top = FindTopWindow(TopLevelOf(window))) top->ListChanged(window);
            RedrawAll();
            return;
        }
        switch (change) {
        case Change::Created: Create(window); break;
        case Change::Destroyed: Destroy(window); break;
        case Change::Text:
            if (TopWindow* top = FindTopWindow(window)) top->Title(TextOf(window));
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
        if (TakePendingInput()) return true;
        int requests = platform::RemoteRequestDescriptor();
        if (requests != watchedRequests) {
            if (watchedRequests >= 0) Fl::remove_fd(watchedRequests);
            if (requests >= 0) Fl::add_fd(requests, FL_READ, RequestArrived);
            watchedRequests = requests;
        }
        Fl::wait(PasteWaits() ? 0.1 : 1e20);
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
        CopyToSelection(which, text);
    }

    int EditCharacterAt(HWND edit, int x) override { return desktop::EditCharacterAt(edit, x); }
    int WrappedLines(const std::string& line, int width) override { return desktop::WrappedLines(line, width); }

    int TextWidth(const std::string& text) override { return desktop::TextWidth(Cp1251ToUtf8(text)); }

    // The balloon stands under the edit, from its left.
    void CharacterRefused(HWND edit) override
    {
        TopWindow* top = FindTopWindow(TopLevelOf(edit));
        if (!top || !top->shown()) return;
        RECT place = PlaceInRoot(edit, top->window);
        ShowRefusalTip(top->x() + place.left, top->y() + top->ClientTop() + place.bottom + 2);
    }

private:
    int watchedRequests = -1;

    static void RequestArrived(int, void*) {}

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
        TopWindow* top = FindTopWindow(window);
        if (!top) return;
        DismissRefusalTip();
        topWindows.erase(window);
        top->hide();
        Fl::delete_widget(top);
    }

    static void Place(HWND window)
    {
        TopWindow* top = FindTopWindow(window);
        if (!top) return;
        RECT client{};
        GetClientRect(window, &client);
        top->size(client.right, client.bottom + top->ClientTop());
    }

    // Brought to the front with the keyboard focus. A window manager may
    // not have mapped a new window yet; it focuses new windows itself.
    static void Activate(HWND window)
    {
        TopWindow* top = FindTopWindow(window);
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
        TopWindow* top = FindTopWindow(window);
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
            if (TopWindow* owner = FindTopWindow(GetWindow(window, GW_OWNER)); owner && owner->shown())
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

// The X class of the windows is the program's file name, as X toolkits
// name it, so that window managers and tools tell the program's windows;
// the toolkit's own when the name cannot be had whole.
static void NameProgramClass()
{
    static std::string name;
    char path[MAX_PATH] = {0};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    name = Cp1251ToUtf8(std::string(path, length));
    name.erase(0, name.find_last_of('/') + 1);
    Fl_Window::default_xclass(name.c_str());
}

bool Install()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    fl_open_display(display);
    LoadDialogFont();
    Fl::background(212, 208, 200);
    Fl::set_color(FL_SELECTION_COLOR, 10, 36, 106);
    NameProgramClass();
    static DesktopBackend backend;
    platform::SetBackend(&backend);
    return true;
}

}
