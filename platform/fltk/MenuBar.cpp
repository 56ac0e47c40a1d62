/*
 * Mirrors the layer's window menu as one flat array of toolkit items and sends the user's choice
 * back as WM_COMMAND. Rebuild fills the array; Open pulls a title down, for a mnemonic or for the
 * first title, and the chosen item's callback is Command. The items point into labels and
 * multiLabels, so the three are cleared and refilled together, and the elements of those two must
 * stay in place while they grow.
 */
#include "MenuBar.h"

#include "Images.h"
#include "Input.h"
#include "Keys.h"
#include "Painter.h"
#include "PlatformBackend.h"
#include "text/Cp1251.h"

#include <FL/Fl_RGB_Image.H>

#include <cstdint>

namespace desktop {

MenuBar::MenuBar(HWND window, int width) : Fl_Menu_Bar(0, 0, width, MenuBarHeight), layerWindow(window)
{
    box(FL_FLAT_BOX);
    down_box(FL_THIN_DOWN_BOX);
    color(FaceColor);
    textfont(dialogFont);
    textsize(DialogFontSize);
}

void MenuBar::Rebuild()
{
    HMENU windowMenu = GetMenu(layerWindow);
    items.clear();
    labels.clear();
    multiLabels.clear();
    int titles = GetMenuItemCount(windowMenu);
    for (int i = 0; i < titles; ++i) {
        HMENU popup = GetSubMenu(windowMenu, i);
        items.push_back(Item(windowMenu, i, popup ? FL_SUBMENU : 0));
        if (!popup) continue;
        int count = GetMenuItemCount(popup);
        for (int j = 0; j < count; ++j) {
            UINT state = GetMenuState(popup, static_cast<UINT>(j), MF_BYPOSITION);
            if (state & MF_SEPARATOR) {
                // The toolkit has no separator item; the line is a flag on the item before it.
                items.back().flags |= FL_MENU_DIVIDER;
                continue;
            }
            items.push_back(Item(popup, j, (state & (MF_GRAYED | MF_DISABLED)) ? FL_MENU_INACTIVE : 0));
            AddBitmap(items.back(), platform::GetMenuItemBitmap(popup, j));
        }
        // An item with null text ends a popup, and one more ends the bar. A title with two
        // commands takes four entries: title, command, command, end.
        items.push_back(Fl_Menu_Item{});
    }
    items.push_back(Fl_Menu_Item{});
    // The toolkit keeps this pointer without copying the array, so it is handed over once the
    // array has stopped growing.
    menu(items.data());
}

bool MenuBar::OpenByMnemonic(unsigned letter)
{
    if (items.empty()) return false;
    // Steps from title to title, because a command's text points to its Fl_Multi_Label after
    // AddBitmap and cannot be read as a string.
    for (std::size_t i = 0; i < items.size() && items[i].text; i = NextTitle(i)) {
        if (MnemonicOf(items[i].text) != letter) continue;
        Open(&items[i]);
        return true;
    }
    return false;
}

void MenuBar::OpenFirst() { Open(items.data()); }

Fl_Menu_Item MenuBar::Item(HMENU menu, int position, int flags)
{
    // The first call just measures. A label of 4 bytes gets a buffer of 5 for the terminating
    // zero, then is cut back to 4.
    int length = GetMenuStringA(menu, static_cast<UINT>(position), nullptr, 0, MF_BYPOSITION);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetMenuStringA(menu, static_cast<UINT>(position), text.data(), length + 1, MF_BYPOSITION);
    text.resize(static_cast<std::size_t>(length));
    labels.push_back(Cp1251ToUtf8(text));
    Fl_Menu_Item item{};
    item.text = labels.back().c_str();
    item.flags = flags;
    item.labelfont_ = dialogFont;
    item.labelsize_ = DialogFontSize;
    if (!(flags & FL_SUBMENU)) {
        item.callback_ = Command;
        // The command's identifier travels inside the user data pointer, and Command turns it
        // back.
        item.user_data_ = reinterpret_cast<void*>(static_cast<std::uintptr_t>(GetMenuItemID(menu, position)));
    }
    return item;
}

// The item's bitmap before its text; items without one get an empty
// square of the same size, so every text starts in the same column.
void MenuBar::AddBitmap(Fl_Menu_Item& item, HBITMAP bitmap)
{
    static const unsigned char clear[13 * 13 * 4] = {};
    static Fl_RGB_Image blank(clear, 13, 13, 4);
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    Fl_RGB_Image* picture = bitmap && platform::GetImageBytes(bitmap, bytes, size) ? PictureOf(bytes, size) : nullptr;
    if (!picture) picture = &blank;
    // Registers the image label type with the toolkit.
    static Fl_Menu_Item registration{};
    picture->label(&registration);
    multiLabels.push_back(Fl_Multi_Label{});
    Fl_Multi_Label& label = multiLabels.back();
    label.labela = reinterpret_cast<const char*>(picture);
    label.typea = _FL_IMAGE_LABEL;
    label.labelb = item.text;
    label.typeb = FL_NORMAL_LABEL;
    // Must come last: it replaces the item's text with the multi-label, so labelb has to hold the
    // text already.
    label.label(&item);
}

// The menu runs a loop of the toolkit's own, which takes the events that
// came after the one that opened it: those not yet made into messages go
// back to the display for it.
void MenuBar::Open(const Fl_Menu_Item* title)
{
    GivePendingInputBack();
    // pulldown returns when the menu closes, and picked then runs the chosen item's callback.
    picked(items.data()->pulldown(x(), y(), w(), h(), title, this, nullptr, 1));
}

std::size_t MenuBar::NextTitle(std::size_t title) const
{
    // A title without a popup takes one entry. Otherwise the popup's end is passed too: a title at
    // 0 with commands at 1 and 2 ends at 3, so the next is 4.
    if (!(items[title].flags & FL_SUBMENU)) return title + 1;
    std::size_t i = title + 1;
    while (i < items.size() && items[i].text) ++i;
    return i + 1;
}

void MenuBar::Command(Fl_Widget* widget, void* data)
{
    auto* bar = static_cast<MenuBar*>(widget);
    UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(data));
    // A disabled window gets no command, for instance while a modal dialog holds it.
    if (IsWindowEnabled(bar->layerWindow)) PostMessageA(bar->layerWindow, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

}
