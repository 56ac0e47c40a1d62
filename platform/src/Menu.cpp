// Menus from the resource script: item states and item bitmaps.
#include "Internal.h"
#include "PlatformBackend.h"
#include "Resources.h"

#include <cstring>

using namespace platform;

// Builds a tree of menu objects from a resource's flat item list and answers the menu calls on it.
// Handles are resolved through FindMenuObject, and a popup hangs below its parent by the handle
// kept in its item. Calls that read or change an item reach it through FindItem, by position or by
// command id. A change is reported to the backend with the menu that directly holds the item,
// which may be a popup below the handle passed in.
HMENU WINAPI LoadMenuA(HINSTANCE, LPCSTR name)
{
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    const MenuResource* resource = FindMenuResource(static_cast<int>(reinterpret_cast<std::uintptr_t>(name)));
    if (!resource) return nullptr;
    std::vector<HMENU> open{NewMenu()};
    for (int i = 0; i < resource->itemCount; ++i) {
        const MenuItemResource& r = resource->items[i];
        // open is the stack of menus being filled, and new items go to its top. Popup A, item 1,
        // end marker, item 2 gives a root holding A and 2, with 1 inside A. The size check keeps
        // the root on the stack, so back() and front() stay valid.
        if (r.kind == MenuItemResource::EndPopup) {
            if (open.size() > 1) open.pop_back();
            continue;
        }
        MenuItem item;
        item.text = r.text ? r.text : "";
        item.id = static_cast<UINT>(r.id);
        item.flags = static_cast<UINT>(r.flags);
        if (r.kind == MenuItemResource::Separator) item.flags |= MF_SEPARATOR;
        if (r.kind == MenuItemResource::Popup) {
            item.flags |= MF_POPUP;
            item.popup = NewMenu();
        }
        HMENU popup = item.popup;
        FindMenuObject(open.back())->items.push_back(item);
        if (popup) open.push_back(popup);
    }
    return open.front();
}

// By position only this menu is indexed; by command the search also enters popups, depth first,
// and the first match wins. owner is written only on success. The result points into the items
// vector, so it must not be kept once that vector changes.
static MenuItem* FindItem(HMENU menu, UINT item, UINT flags, HMENU* owner = nullptr)
{
    Menu* m = FindMenuObject(menu);
    if (!m) return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size()) return nullptr;
        if (owner) *owner = menu;
        return &m->items[item];
    }
    for (MenuItem& i : m->items) {
        if (!(i.flags & (MF_POPUP | MF_SEPARATOR)) && i.id == item) {
            if (owner) *owner = menu;
            return &i;
        }
        if (i.popup)
            if (MenuItem* inner = FindItem(i.popup, item, flags, owner)) return inner;
    }
    return nullptr;
}

HMENU WINAPI GetMenu(HWND window)
{
    Window* w = FindWindowObject(window);
    // A child window's menu argument carries its control id, as MessageBoxA passes it, so it must
    // not be handed out as a menu.
    return w && !(w->style & WS_CHILD) ? w->menu : nullptr;
}

HMENU WINAPI GetSubMenu(HMENU menu, int position)
{
    MenuItem* item = position >= 0 ? FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    return item ? item->popup : nullptr;
}

int WINAPI GetMenuItemCount(HMENU menu)
{
    Menu* m = FindMenuObject(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU menu, int position)
{
    MenuItem* item = position >= 0 ? FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    if (!item) return static_cast<UINT>(-1);
    return item->popup ? static_cast<UINT>(-1) : item->id;
}

UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags)
{
    MenuItem* found = FindItem(menu, item, flags);
    if (!found) return static_cast<UINT>(-1);
    UINT state = found->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
    // A popup's item count goes above the low byte: MF_POPUP (0x10) with 3 items gives 0x310.
    if (found->popup) state |= static_cast<UINT>(GetMenuItemCount(found->popup)) << 8;
    return state;
}

int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR text, int size, UINT flags)
{
    MenuItem* found = FindItem(menu, item, flags);
    if (!found) return 0;
    if (!text || size <= 0) return static_cast<int>(found->text.size());
    std::size_t n = std::min<std::size_t>(found->text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(text, found->text.data(), n);
    text[n] = 0;
    return static_cast<int>(n);
}

BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    HMENU owner = nullptr;
    MenuItem* found = FindItem(menu, item, enable, &owner);
    if (!found) return -1;
    UINT previous = found->flags & (MF_GRAYED | MF_DISABLED);
    // enable carries both the lookup flag and the new state; MF_ENABLED is 0, so it just clears
    // both bits.
    found->flags = (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    CurrentBackend().MenuChanged(owner);
    return static_cast<BOOL>(previous);
}

BOOL WINAPI SetMenuItemBitmaps(HMENU menu, UINT item, UINT flags, HBITMAP unchecked, HBITMAP)
{
    HMENU owner = nullptr;
    MenuItem* found = FindItem(menu, item, flags, &owner);
    if (!found) return FALSE;
    found->uncheckedBitmap = unchecked;
    CurrentBackend().MenuChanged(owner);
    return TRUE;
}

BOOL WINAPI DestroyMenu(HMENU menu)
{
    Menu* m = FindMenuObject(menu);
    if (!m) return FALSE;
    std::vector<HMENU> popups;
    // The popup handles are copied out first, as m must not be read after its entry is erased.
    for (MenuItem& item : m->items)
        if (item.popup) popups.push_back(item.popup);
    TheState().menus.erase(reinterpret_cast<std::uintptr_t>(menu));
    for (HMENU popup : popups) DestroyMenu(popup);
    return TRUE;
}
