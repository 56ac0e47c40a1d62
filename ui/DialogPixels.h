// Pixel sizes chosen at the standard dialog font, carried over to the
// dialog font as this display draws it.
#ifndef TOCH_DIALOG_PIXELS_H
#define TOCH_DIALOG_PIXELS_H

#include <windows.h>

// The point x, y, in pixels at "MS Sans Serif" 8 on a 96 DPI display (6 by
// 13 dialog base units), at the base units dialog really has: the same at
// 96 DPI, larger where the font is. The dialog font's metrics, not DPI/96,
// decide, as they place the template's controls.
POINT DialogPixels(HWND dialog, int x, int y);

#endif
