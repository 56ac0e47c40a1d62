#include "DroppedList.h"

#include "Painter.h"
#include "PlatformBackend.h"

#include <FL/Enumerations.H>

#include <algorithm>

namespace desktop {

static bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void DroppedList::Changed(HWND comboBox)
{
    bool dropped = IsWindow(comboBox) && SendMessageA(comboBox, CB_GETDROPPEDSTATE, 0, 0);
    if (dropped && combo != comboBox) {
        combo = comboBox;
        highlighted = static_cast<int>(SendMessageA(comboBox, CB_GETCURSEL, 0, 0));
        first = 0;
        ScrollToHighlighted();
    } else if (!dropped && combo == comboBox) {
        combo = nullptr;
    }
}

void DroppedList::Forget(HWND child)
{
    if (combo == child) combo = nullptr;
}

void DroppedList::Paint(int top) const
{
    if (!combo) return;
    RECT list = Rect();
    PaintDroppedList(combo, list.left, list.top + top, list.right - list.left, list.bottom - list.top, first, highlighted);
}

// Under its combo box, in root's client coordinates.
RECT DroppedList::Rect() const
{
    // The dropped height holds the selection field and the list.
    RECT field = PlaceInRoot(combo, root);
    RECT dropped{};
    SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    int fieldHeight = field.bottom - field.top;
    int templateRows = std::max(1, static_cast<int>(dropped.bottom - dropped.top - fieldHeight - 2) / ListItemHeight);
    int rows = std::max(1, std::min(ItemCount(), templateRows));
    int width = static_cast<int>(SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0));
    return RECT{field.left, field.bottom, field.left + std::max<LONG>(width, field.right - field.left),
                field.bottom + rows * ListItemHeight + 2};
}

int DroppedList::Rows() const
{
    RECT list = Rect();
    return (list.bottom - list.top - 2) / ListItemHeight;
}

int DroppedList::ItemCount() const { return static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0)); }

void DroppedList::ScrollToHighlighted()
{
    int rows = Rows();
    if (highlighted >= 0 && highlighted < first) first = highlighted;
    if (highlighted >= first + rows) first = highlighted - rows + 1;
    first = std::max(0, std::min(first, ItemCount() - rows));
}

void DroppedList::Scroll(int by)
{
    if (!combo) return;
    first = std::max(0, std::min(first + by, ItemCount() - Rows()));
    shown.redraw();
}

// An item picks, the scroll bar scrolls, anywhere else closes the list.
void DroppedList::Press(int x, int y)
{
    RECT list = Rect();
    if (!Inside(list, x, y)) {
        PostMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
        return;
    }
    int rows = Rows(), count = ItemCount();
    if (count > rows && x >= list.right - 1 - ScrollBarWidth) {
        int bar = y - list.top - 1, height = list.bottom - list.top - 2;
        if (bar < ScrollBarWidth) Scroll(-1);
        else if (bar >= height - ScrollBarWidth) Scroll(1);
        else Scroll(bar < height / 2 ? -rows : rows);
        return;
    }
    int index = first + (y - list.top - 1) / ListItemHeight;
    if (index >= 0 && index < count) PostMessageA(combo, platform::PickListItemMessage, static_cast<WPARAM>(index), 0);
}

void DroppedList::Key(int key)
{
    int count = ItemCount();
    switch (key) {
    case FL_Up: highlighted = std::max(0, highlighted - 1); break;
    case FL_Down: highlighted = std::min(count - 1, highlighted + 1); break;
    case FL_Enter: case FL_KP_Enter:
        if (highlighted >= 0) PostMessageA(combo, platform::PickListItemMessage, static_cast<WPARAM>(highlighted), 0);
        else PostMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
        return;
    case FL_Escape: case FL_Tab:
        PostMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
        return;
    default:
        return;
    }
    ScrollToHighlighted();
    shown.redraw();
}

}
