// The dropped list of a combo box in a top-level window: drawn under the
// combo box at the width the combo box gives it (CB_GETDROPPEDWIDTH), the
// highlighted item marked, scrolled with the wheel, the scroll bar or the
// keys; a click on an item or Enter picks it, a click elsewhere, Escape or
// Tab closes the list.
#ifndef TOCH_PLATFORM_FLTK_DROPPED_LIST_H
#define TOCH_PLATFORM_FLTK_DROPPED_LIST_H

#include <windows.h>

#include <FL/Fl_Widget.H>

namespace desktop {

class DroppedList {
public:
    // The list of root's combo boxes, drawn on shown.
    DroppedList(HWND root, Fl_Widget& shown) : root(root), shown(shown) {}

    bool Dropped() const { return combo != nullptr; }

    // A combo box's list opened or closed.
    void Changed(HWND comboBox);
    // A child window is gone.
    void Forget(HWND child);

    // Draws the list with root's client area at y = top.
    void Paint(int top) const;

    // At x, y of root's client area.
    void Press(int x, int y);
    void Key(int key);
    void Scroll(int by);

private:
    HWND root;
    Fl_Widget& shown;
    HWND combo = nullptr;
    int first = 0, highlighted = -1;

    RECT Rect() const;
    int Rows() const;
    int ItemCount() const;
    void ScrollToHighlighted();
};

}

#endif
