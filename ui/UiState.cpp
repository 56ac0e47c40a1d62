/*
 * Defines the state shared by the windows; static storage makes the handles null and the flags
 * false at start.
 */
#include "UiState.h"

#include "text/Cp1251.h"
#include "resource.h"

HINSTANCE appInstance;
HMENU     mainMenu;

HWND inputPage;
HWND resultsPage;
HWND wizardBar;

bool onInputPage;
bool onResultsPage;
bool pagesCreated;
bool resultsValid;

CalcRecord calcRecord;

const char* const WindowTitle = "Аналитический расчёт режимов резания при точении"_cp1251;

void EnableReportCommands(bool enabled)
{
    // The items are found by command id in mainMenu, which OnCreate must set first.
    UINT state = MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(mainMenu, IDM_FILE_PRINT, state);
    EnableMenuItem(mainMenu, IDM_FILE_SAVE, state);
    EnableMenuItem(mainMenu, IDM_CALC_TRACE, state);
}
