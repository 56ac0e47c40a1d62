// The menu bar of a top-level window, built from the window's menu:
// titles with their popups, grayed items inactive, item bitmaps beside the
// texts; a picked item reaches the window as WM_COMMAND.
#ifndef TOCH_PLATFORM_FLTK_MENU_BAR_H
#define TOCH_PLATFORM_FLTK_MENU_BAR_H

#include <windows.h>

#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Multi_Label.H>

#include <deque>
#include <string>
#include <vector>

namespace desktop {

// Classic menu bar height.
enum { MenuBarHeight = 19 };

class MenuBar : public Fl_Menu_Bar {
public:
    MenuBar(HWND window, int width);

    // Reads the window's menu afresh.
    void Rebuild();

    // Opens the popup whose title has the mnemonic letter; false when none.
    bool OpenByMnemonic(unsigned letter);
    // Opens the first popup (F10).
    void OpenFirst();

private:
    HWND layerWindow;   // whose menu it shows
    std::vector<Fl_Menu_Item> items;
    std::deque<std::string> labels;
    std::deque<Fl_Multi_Label> multiLabels;

    Fl_Menu_Item Item(HMENU menu, int position, int flags);
    void AddBitmap(Fl_Menu_Item& item, HBITMAP bitmap);
    void Open(const Fl_Menu_Item* title);
    std::size_t NextTitle(std::size_t title) const;
    static void Command(Fl_Widget* widget, void* data);
};

}

#endif
