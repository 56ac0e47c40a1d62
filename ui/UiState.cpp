#include "UiState.h"

HINSTANCE appInstance;
HMENU     mainMenu;

HWND inputPage;
HWND resultsPage;
HWND wizardBar;

bool onInputPage;
bool onResultsPage;
bool pagesCreated;

const char WindowTitle[]      = "Аналитический расчёт режимов резания при точении";
const char HelpDocumentName[] = "toch.mht";
const char ReportFileName[]   = "Result.txt";
