// The results page: a passive display that the calculation writes into.
#ifndef TOCH_RESULTS_PAGE_H
#define TOCH_RESULTS_PAGE_H

#include <windows.h>

INT_PTR CALLBACK ResultsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

#endif
