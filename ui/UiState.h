// What the windows of the calculator share: the instance, the menu, the
// three pages, the wizard's flags and the calculation record. Zero until
// they are created.
#ifndef TOCH_UI_STATE_H
#define TOCH_UI_STATE_H

#include <windows.h>

#include "core/CalcRecord.h"

extern HINSTANCE appInstance;
extern HMENU     mainMenu;        // the main window's menu

extern HWND inputPage;
extern HWND resultsPage;
extern HWND wizardBar;

extern bool onInputPage;          // the input page is the current page
extern bool onResultsPage;        // the results page is the current page
extern bool pagesCreated;         // " Новый" has created the pages at least once
extern bool resultsValid;         // the last calculation passed its final check

// The one record of the window program: empty at start, zero values and no
// list entry named.
extern CalcRecord calcRecord;

// Title of the main window, also the caption of the single-instance and about boxes
extern const char* const WindowTitle;

// Save and print make sense only while results are shown.
void EnableReportCommands(bool enabled);

#endif
