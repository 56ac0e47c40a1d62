/*
 * Remembers which combo box has its list open and asks for that list's window afresh on each use,
 * so painting and input do nothing once it is gone. Changed and Forget keep the remembered combo
 * box current; presses, keys and the wheel are posted to the list window, which acts on them
 * itself.
 */
#include "DroppedList.h"

#include "Keys.h"
#include "Painter.h"

#include <FL/Enumerations.H>

namespace desktop {

void DroppedList::Changed(HWND comboBox)
{
    // A combo box that reports itself closed clears the memory just when it is the remembered one.
    bool dropped = IsWindow(comboBox) && SendMessageA(comboBox, CB_GETDROPPEDSTATE, 0, 0);
    if (dropped) combo = comboBox;
    else if (combo == comboBox) combo = nullptr;
}

void DroppedList::Forget(HWND child)
{
    if (combo == child) combo = nullptr;
}

HWND DroppedList::List() const
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return combo && GetComboBoxInfo(combo, &info) ? info.hwndList : nullptr;
}

void DroppedList::Paint(int top) const
{
    HWND list = List();
    if (!list || !IsWindowVisible(list)) return;
    RECT place = PlaceInRoot(list, root);
    int first = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    int highlighted = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
    PaintDroppedList(combo, place.left, place.top + top, place.right - place.left, place.bottom - place.top, first,
                     highlighted);
}

void DroppedList::Press(int x, int y) const
{
    HWND list = List();
    if (!list) return;
    POINT at{x, y};
    // Root's client point goes by way of the screen to the list's own client area.
    ClientToScreen(root, &at);
    ScreenToClient(list, &at);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

void DroppedList::Key(int key) const
{
    UINT virtualKey = VirtualKey(key);
    bool listKey = virtualKey == VK_UP || virtualKey == VK_DOWN || virtualKey == VK_RETURN || virtualKey == VK_ESCAPE ||
                   virtualKey == VK_TAB;
    if (HWND list = List(); list && listKey) PostMessageA(list, WM_KEYDOWN, virtualKey, 0);
}

void DroppedList::Scroll(int by) const
{
    // One row down, by = 1, becomes -120, a wheel notch towards the user.
    if (HWND list = List(); list && by)
        PostMessageA(list, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-by * WHEEL_DELTA)), 0);
}

}
