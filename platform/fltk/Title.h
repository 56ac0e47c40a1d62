// Titles of the toolkit's windows as every window manager and tool reads
// them.
#ifndef TOCH_PLATFORM_FLTK_TITLE_H
#define TOCH_PLATFORM_FLTK_TITLE_H

#include <FL/Fl_Window.H>

namespace desktop {

// FLTK 1.3 writes a label's UTF-8 bytes into WM_NAME as a Latin-1 STRING,
// so the title is written again as the ICCCM asks, as COMPOUND_TEXT
// (STRING when Latin-1 holds it), into WM_NAME and WM_ICON_NAME.
// _NET_WM_NAME keeps FLTK's UTF-8. The window must be shown.
void WriteTitle(Fl_Window& window, const char* utf8);

// The same for a window that bypasses the window manager, which the
// toolkit names not at all: _NET_WM_NAME too.
void WriteOverrideTitle(Fl_Window& window, const char* utf8);

}

#endif
