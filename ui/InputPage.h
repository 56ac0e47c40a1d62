// The input page, which mirrors its fields into the calculation record at
// the top of every message it receives.
#ifndef TOCH_INPUT_PAGE_H
#define TOCH_INPUT_PAGE_H

#include <windows.h>

INT_PTR CALLBACK InputPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

#endif
