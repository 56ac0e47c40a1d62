// The program's resources as the resource generator emits them from the
// resource script: dialog templates, menus, bitmaps and icons. Texts are
// Windows-1251.
#ifndef TOCH_PLATFORM_RESOURCES_H
#define TOCH_PLATFORM_RESOURCES_H

#include <cstddef>

namespace platform {

struct DialogItemResource {
    const char* className;     // "BUTTON", "EDIT", "STATIC", "COMBOBOX" or a registered class
    int id;
    const char* text;
    unsigned long style;
    unsigned long exStyle;
    short x, y, cx, cy;        // dialog units
};

struct DialogResource {
    int id;
    unsigned long style;
    unsigned long exStyle;
    short x, y, cx, cy;        // dialog units
    const char* caption;
    const char* fontName;      // empty without a FONT statement
    int fontPointSize;
    const DialogItemResource* items;
    int itemCount;
};

// A menu as a flat list: a popup item is followed by its items and an
// end marker.
struct MenuItemResource {
    enum Kind { Item, Separator, Popup, EndPopup } kind;
    const char* text;
    int id;
    unsigned long flags;       // MF_GRAYED, MF_DISABLED, MF_CHECKED
};

struct MenuResource {
    int id;
    const MenuItemResource* items;
    int itemCount;
};

struct ImageResource {
    int id;
    const unsigned char* bytes;   // the whole .bmp or .ico file
    std::size_t size;
};

struct ResourceTable {
    const DialogResource* dialogs;
    int dialogCount;
    const MenuResource* menus;
    int menuCount;
    const ImageResource* bitmaps;
    int bitmapCount;
    const ImageResource* icons;
    int iconCount;
};

// Defined by the generated source of the program being built.
extern const ResourceTable ProgramResources;

const DialogResource* FindDialogResource(int id);
const MenuResource* FindMenuResource(int id);
const ImageResource* FindBitmapResource(int id);
const ImageResource* FindIconResource(int id);

}

#endif
