#include "WizardBar.h"

#include <cstring>

#include "ReportCommands.h"
#include "UiState.h"
#include "WindowPages.h"
#include "core/CalcRecord.h"
#include "resource.h"

static const char InputStepCaption[]   = "Ввод данных";
static const char ResultsStepCaption[] = "Результаты расчёта";
static const char CommaWarningText[]   = "Вместо запятых нужно ввести точки";
static const char CommaWarningCaption[] = "Ошибка";

// The step button that is shown stands here, in pixels of the bar
enum { StepButtonX = 427, StepButtonY = 8 };

// The decimal texts the calculation parses; atof would stop at a comma.
static bool DecimalTextHasComma()
{
    const char* const decimalTexts[] = {
        calcRecord.partDiameterText, calcRecord.blankDiameterText,
        calcRecord.noseRadiusText,   calcRecord.extentText,
    };
    for (const char* text : decimalTexts)
        if (std::strchr(text, ',')) return true;
    return false;
}

static void SetButton(HWND bar, int buttonId, bool enabled, int showCommand)
{
    HWND button = GetDlgItem(bar, buttonId);
    EnableWindow(button, enabled);
    ShowWindow(button, showCommand);
}

static void MoveToStepButtonPlace(HWND bar, int buttonId)
{
    HWND button = GetDlgItem(bar, buttonId);
    RECT size;
    GetClientRect(button, &size);
    MoveWindow(button, StepButtonX, StepButtonY, size.right, size.bottom, TRUE);
}

static void OnDone()
{
    AskAndSaveReport("");
}

// The results page is shown before the pass so it fills while it runs.
static void OnNext(HWND bar)
{
    if (onResultsPage || !pagesCreated) return;
    if (DecimalTextHasComma()) {
        MessageBoxA(bar, CommaWarningText, CommaWarningCaption, MB_ICONWARNING | MB_OK);
        return;
    }
    EnableReportCommands(true);
    SetDlgItemTextA(bar, IDC_WIZARD_STEP, ResultsStepCaption);
    MessageBeep(MB_ICONINFORMATION);
    ShowWindow(inputPage, SW_HIDE);
    ShowWindow(resultsPage, SW_SHOW);

    CalculateOnPages();

    EnableWindow(GetDlgItem(bar, IDC_WIZARD_BACK), TRUE);
    SetButton(bar, IDC_WIZARD_NEXT, false, SW_HIDE);
    SetButton(bar, IDC_WIZARD_DONE, true, SW_SHOW);
    MoveToStepButtonPlace(bar, IDC_WIZARD_DONE);
    onInputPage   = false;
    onResultsPage = true;
}

static void OnBack(HWND bar)
{
    if (onInputPage || !pagesCreated) return;
    EnableReportCommands(false);
    SetDlgItemTextA(bar, IDC_WIZARD_STEP, InputStepCaption);
    ShowWindow(resultsPage, SW_HIDE);
    ShowWindow(inputPage, SW_SHOW);

    EnableWindow(GetDlgItem(bar, IDC_WIZARD_BACK), FALSE);
    SetButton(bar, IDC_WIZARD_NEXT, true, SW_SHOW);
    SetButton(bar, IDC_WIZARD_DONE, false, SW_HIDE);
    MoveToStepButtonPlace(bar, IDC_WIZARD_NEXT);
    onResultsPage = false;
    onInputPage   = true;
}

static void OnCommand(HWND bar, int commandId)
{
    switch (commandId) {
    case IDC_WIZARD_HELP: OpenHelp(bar); break;
    case IDC_WIZARD_DONE: OnDone(); break;
    case IDC_WIZARD_NEXT: OnNext(bar); break;
    case IDC_WIZARD_BACK: OnBack(bar); break;
    }
}

INT_PTR CALLBACK WizardBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: SetDlgItemTextA(bar, IDC_WIZARD_STEP, InputStepCaption); return TRUE;
    case WM_COMMAND:    OnCommand(bar, LOWORD(wParam)); return 0;
    }
    return 0;
}
