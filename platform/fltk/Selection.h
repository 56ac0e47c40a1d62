// The clipboard and X's primary selection: what the program copies becomes
// the X selection's; a paste waits for the text of the X selection, and the
// input after it waits too, as it would for Windows' WM_PASTE. An owner of
// the selection that does not answer in time is given up.
#ifndef TOCH_PLATFORM_FLTK_SELECTION_H
#define TOCH_PLATFORM_FLTK_SELECTION_H

#include <windows.h>

#include "PlatformBackend.h"

#include <FL/Fl_Widget.H>

#include <string>

namespace desktop {

// Asks for the text of an X selection to paste into an edit (at character
// at, for the primary selection); receiver gets it as FL_PASTE.
void RequestPaste(Fl_Widget& receiver, HWND edit, platform::Selection which, int at);

// The selection's text arrived: the layer keeps it, and the edit pastes it
// as Ctrl+V (or the middle button) asked.
void Pasted(const std::string& utf8);

// Whether a paste waits for its text.
bool PasteWaits();
// Gives up a paste whose text is late.
void GiveUpLatePaste();

// Text the program put into a selection (Windows-1251), for X's clients.
void CopyToSelection(platform::Selection which, const std::string& text);

enum { CtrlV = 0x16 };

}

#endif
