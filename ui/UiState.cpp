#include "UiState.h"

#include <shellapi.h>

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

const char WindowTitle[]      = "Аналитический расчёт режимов резания при точении";
static const char HelpDocumentName[] = "toch.mht";

void EnableReportCommands(bool enabled)
{
    UINT state = MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(mainMenu, IDM_FILE_PRINT, state);
    EnableMenuItem(mainMenu, IDM_FILE_SAVE, state);
}

void OpenHelp(HWND owner)
{
    ShellExecuteA(owner, "open", HelpDocumentName, nullptr, nullptr, SW_SHOWNORMAL);
}
