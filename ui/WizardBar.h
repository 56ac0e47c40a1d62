// The wizard bar along the bottom: next, back, done and help.
#ifndef TOCH_WIZARD_BAR_H
#define TOCH_WIZARD_BAR_H

#include <windows.h>

INT_PTR CALLBACK WizardBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);

#endif
