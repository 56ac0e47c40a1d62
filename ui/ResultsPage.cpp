#include "ResultsPage.h"

// The calculation writes the fields; the page itself does nothing.
INT_PTR CALLBACK ResultsPageProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}
