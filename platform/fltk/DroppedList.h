// The dropped list of a combo box, a window of the layer (GetComboBoxInfo
// names it), drawn inside the top-level window of the combo box where the
// layer placed it. The mouse and the list's keys go to the list window:
// it holds the mouse while dropped, so a press outside it closes it.
#ifndef TOCH_PLATFORM_FLTK_DROPPED_LIST_H
#define TOCH_PLATFORM_FLTK_DROPPED_LIST_H

#include <windows.h>

namespace desktop {

class DroppedList {
public:
    // The list of root's combo boxes.
    explicit DroppedList(HWND root) : root(root) {}

    bool Dropped() const { return combo != nullptr; }

    // A combo box's list opened or closed.
    void Changed(HWND comboBox);
    // A child window is gone.
    void Forget(HWND child);

    // Draws the list with root's client area at y = top.
    void Paint(int top) const;

    // At x, y of root's client area.
    void Press(int x, int y) const;
    void Key(int key) const;
    // By rows, down when positive.
    void Scroll(int by) const;

private:
    HWND root;
    HWND combo = nullptr;

    HWND List() const;
};

}

#endif
