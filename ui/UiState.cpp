#include "UiState.h"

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

const char WindowTitle[] = "Аналитический расчёт режимов резания при точении";

void EnableReportCommands(bool enabled)
{
    UINT state = MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(mainMenu, IDM_FILE_PRINT, state);
    EnableMenuItem(mainMenu, IDM_FILE_SAVE, state);
}
