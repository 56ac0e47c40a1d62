// The calculation's three page operations, served by the Win32 pages.
#include "core/Pages.h"

#include "UiState.h"

bool InputButtonChecked(int buttonId)
{
    return SendDlgItemMessageA(inputPage, buttonId, BM_GETCHECK, 0, 0) != 0;
}

void SetResultText(int controlId, const char* text)
{
    SetDlgItemTextA(resultsPage, controlId, text);
}

void ShowErrorBox(const char* text, const char* caption)
{
    MessageBoxA(resultsPage, text, caption, MB_ICONERROR | MB_OK);
}
