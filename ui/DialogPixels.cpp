#include "DialogPixels.h"

// Dialog base units of "MS Sans Serif" 8 at 96 DPI
enum { StandardBaseUnitX = 6, StandardBaseUnitY = 13 };

POINT DialogPixels(HWND dialog, int x, int y)
{
    RECT baseUnits = { 0, 0, 4, 8 };
    if (!MapDialogRect(dialog, &baseUnits)) return { x, y };
    return { MulDiv(x, baseUnits.right, StandardBaseUnitX), MulDiv(y, baseUnits.bottom, StandardBaseUnitY) };
}
