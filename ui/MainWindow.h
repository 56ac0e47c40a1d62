// The main window: menu commands, the exit question and the creation of
// the three pages.
#ifndef TOCH_MAIN_WINDOW_H
#define TOCH_MAIN_WINDOW_H

#include <windows.h>

extern const char MainWindowClass[];

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif
