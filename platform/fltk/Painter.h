// Drawing of a top-level window's tree of windows in the classic Windows
// look, read back from the layer through the ordinary Win32 calls, and
// finding the window under a point.
#ifndef TOCH_PLATFORM_FLTK_PAINTER_H
#define TOCH_PLATFORM_FLTK_PAINTER_H

#include <windows.h>

#include <FL/Enumerations.H>

#include <string>

namespace desktop {

// The dialog font, "MS Sans Serif" 8 as the layer measures it: an average
// character 6 pixels wide, 13 pixels a line; dialogFont | FL_BOLD its bold.
extern Fl_Font dialogFont;
enum { DialogFontSize = 11, ListItemHeight = 13, ComboButtonWidth = 16, ScrollBarWidth = 16 };
void LoadDialogFont();

// Classic system colours
extern const Fl_Color FaceColor, HighlightColor, ShadowColor, DarkShadowColor, LightColor,
    SelectionColor, GrayTextColor, WindowColor;

// The width of a UTF-8 text in the dialog font.
int TextWidth(const std::string& utf8);

// The program's Windows-1251 text of a window, as UTF-8.
std::string TextOf(HWND window);
std::string ClassOf(HWND window);   // upper case
DWORD StyleOf(HWND window);
DWORD ExStyleOf(HWND window);

// A window's outer rectangle in its root's client coordinates.
RECT PlaceInRoot(HWND window, HWND root);
// Whether window and every parent up to its root are enabled (whether it
// takes the mouse).
bool EnabledInTree(HWND window);

// Paints root's client area and every visible child; the client's origin
// is at x, y of the current drawing surface.
void PaintClientArea(HWND root, int x, int y, int width, int height);

// The dropped list of a combo box from item first on, the highlighted row
// marked; a scroll bar when not every item fits.
void PaintDroppedList(HWND comboBox, int x, int y, int width, int height, int first, int highlighted);

// The window that gets the mouse at a point of root's client area:
// the innermost visible child under it, statics and group boxes passing
// the mouse on to their dialog.
HWND WindowAt(HWND root, int x, int y);

// The button the user holds the mouse down on (drawn pushed), or 0.
void SetPushedButton(HWND button);

// The character boundary of an edit's text nearest to x pixels from the
// left of its rectangle, as last drawn.
int EditCharacterAt(HWND edit, int x);
// The lines a static's text line takes wrapped within width pixels.
int WrappedLines(const std::string& line, int width);
// Forgets what was drawn of a window that is gone.
void ForgetWindow(HWND window);

}

#endif
