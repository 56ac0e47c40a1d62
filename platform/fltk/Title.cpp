/*
 * Writes window titles straight into X properties, with WriteName making the WM_NAME text for both
 * public functions.
 */
#include "Title.h"

#include <FL/x.H>

#include <cstring>

namespace desktop {

static bool WriteName(Fl_Window& window, const char* utf8, bool iconName)
{
    char* title = const_cast<char*>(utf8);
    XTextProperty property;
    // Failures are negative; a positive result counts characters that had no conversion, and the
    // property is then still filled and written.
    if (Xutf8TextListToTextProperty(fl_display, &title, 1, XStdICCTextStyle, &property) < Success) return false;
    XSetWMName(fl_display, fl_xid(&window), &property);
    if (iconName) XSetWMIconName(fl_display, fl_xid(&window), &property);
    // Xlib allocated value, so it is freed here once the property has been sent.
    XFree(property.value);
    return true;
}

void WriteTitle(Fl_Window& window, const char* utf8) { WriteName(window, utf8, true); }

void WriteOverrideTitle(Fl_Window& window, const char* utf8)
{
    XChangeProperty(fl_display, fl_xid(&window), XInternAtom(fl_display, "_NET_WM_NAME", False),
                    XInternAtom(fl_display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8), static_cast<int>(std::strlen(utf8)));
    WriteName(window, utf8, false);
}

}
