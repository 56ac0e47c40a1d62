// The resources a script declares, as the parser leaves them for the
// table writer. Texts are Windows-1251; numbers are as the script gave
// them (the writer narrows them to the layer's types).
#ifndef TOCH_RCGEN_RESOURCE_MODEL_H
#define TOCH_RCGEN_RESOURCE_MODEL_H

#include <string>
#include <vector>

namespace rcgen {

struct Control {
    std::string className, text;
    long long id = 0, style = 0, exStyle = 0;
    long long x = 0, y = 0, cx = 0, cy = 0;
};

struct Dialog {
    long long id = 0, style = 0, exStyle = 0, x = 0, y = 0, cx = 0, cy = 0;
    std::string caption, fontName;
    long long fontSize = 0;
    std::vector<Control> controls;
};

// A menu as the layer's flat list: a popup is followed by its entries and
// an EndPopup.
struct MenuEntry {
    std::string kind;   // Item, Separator, Popup, EndPopup
    std::string text;
    long long id = 0, flags = 0;
};

struct Menu {
    long long id = 0;
    std::vector<MenuEntry> entries;
};

struct Image {
    long long id = 0;
    std::string bytes;  // the whole .bmp or .ico file
};

struct ResourceModel {
    std::vector<Dialog> dialogs;
    std::vector<Menu> menus;
    std::vector<Image> bitmaps, icons;
};

}

#endif
