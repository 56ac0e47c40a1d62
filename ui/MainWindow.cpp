#include "MainWindow.h"

#include "InputPage.h"
#include "MessageTexts.h"
#include "ReportCommands.h"
#include "ResultsPage.h"
#include "ShellCommands.h"
#include "UiState.h"
#include "Version.h"
#include "WideText.h"
#include "WizardBar.h"
#include "text/Cp1251.h"
#include "resource.h"

const char MainWindowClass[] = "MinProg";

static const char* const AboutText =
    "Расчет режимов резания при точении\n"_cp1251
    "\n"
    "Программа «toch»\n"_cp1251
    "Версия "_cp1251 TOCH_VERSION_TEXT "\n"
    "2026 г."_cp1251;
static const char* const ExitQuestionCaption  = "Выход"_cp1251;
static const char* const PrintQuestionCaption = "Печать"_cp1251;
static const char* const MenuSaveConfirmCaption = "Сообщение"_cp1251;

// Menu items and the bitmaps beside them
static const struct { int commandId; int bitmapId; } MenuBitmaps[] = {
    { IDM_CALC_NEW,   IDB_NEW },
    { IDM_FILE_SAVE,  IDB_SAVE },
    { IDM_FILE_PRINT, IDB_PRINT },
    { IDM_HELP_ABOUT, IDB_ABOUT },
};

static void OnCreate(HWND window)
{
    mainMenu = GetMenu(window);
    EnableReportCommands(false);
    for (const auto& item : MenuBitmaps) {
        HBITMAP bitmap = LoadBitmapW(appInstance, MAKEINTRESOURCEW(item.bitmapId));
        SetMenuItemBitmaps(mainMenu, item.commandId, MF_BYCOMMAND, bitmap, bitmap);
    }
}

static void AskToExit(HWND window)
{
    if (MessageBox1251(window, ExitQuestionText, ExitQuestionCaption, MB_ICONQUESTION | MB_YESNO) == IDYES)
        PostQuitMessage(0);
}

// Results page hidden, then the bar in its input state, then the input page.
static void CreatePages(HWND window)
{
    resultsPage = CreateDialogParamW(appInstance, MAKEINTRESOURCEW(IDD_RESULTS_PAGE), window, ResultsPageProc, 0);
    ShowWindow(resultsPage, SW_HIDE);

    wizardBar = CreateDialogParamW(appInstance, MAKEINTRESOURCEW(IDD_WIZARD_BAR), window, WizardBarProc, 0);
    EnableWindow(GetDlgItem(wizardBar, IDC_WIZARD_BACK), FALSE);
    ShowWindow(GetDlgItem(wizardBar, IDC_WIZARD_DONE), SW_HIDE);

    inputPage = CreateDialogParamW(appInstance, MAKEINTRESOURCEW(IDD_INPUT_PAGE), window, InputPageProc, 0);

    onInputPage   = true;
    onResultsPage = false;
    pagesCreated  = true;
}

static void OnAbout(HWND window)
{
    MessageBox1251(window, AboutText, WindowTitle, MB_ICONINFORMATION | MB_OK);
}

static void OnPrint(HWND window)
{
    if (!ResultsMayBeReported(window)) return;
    if (MessageBox1251(window, PrintQuestionText, PrintQuestionCaption, MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    if (WriteReportOrComplain(window)) PrintReport(window);
}

// Fresh pages start on the input step, so the old results cannot be saved
// or printed with the new page's inputs.
static void OnNewCalculation(HWND window)
{
    if (!pagesCreated) {
        CreatePages(window);
        return;
    }
    if (MessageBox1251(window, NewQuestionText, "", MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    DestroyWindow(wizardBar);
    DestroyWindow(inputPage);
    DestroyWindow(resultsPage);
    CreatePages(window);
    EnableReportCommands(false);
}

// The menu's commands, and those of the bar's buttons pressed with Enter:
// the main window's dialog keyboard sends them here, and they go on to the
// dialog that holds the button.
static void OnCommand(HWND window, WPARAM wParam, LPARAM lParam)
{
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control && GetParent(control) != window) {
        SendMessageW(GetParent(control), WM_COMMAND, wParam, lParam);
        return;
    }
    switch (LOWORD(wParam)) {
    case IDM_HELP_CONTENTS: OpenHelp(window); break;
    case IDM_HELP_ABOUT:    OnAbout(window); break;
    case IDM_FILE_SAVE:     AskAndSaveReport(MenuSaveConfirmCaption); break;
    case IDM_FILE_EXIT:     AskToExit(window); break;
    case IDM_FILE_PRINT:    OnPrint(window); break;
    case IDM_CALC_NEW:      OnNewCalculation(window); break;
    case IDM_CALC_TRACE:    OpenTrace(window, calcRecord); break;
    }
}

// The control that had the keyboard when the window lost activation (a box
// opened): it gets the keyboard back when the window is active again, as a
// dialog's control does, instead of the window itself.
static HWND focusWhileInactive;

static void OnDeactivate(HWND window)
{
    HWND focus = GetFocus();
    focusWhileInactive = IsChild(window, focus) ? focus : nullptr;
}

// False when no control of the window can take the focus back.
static bool GiveFocusBack(HWND window)
{
    HWND control = focusWhileInactive;
    if (IsIconic(window) || !IsChild(window, control) || !IsWindowVisible(control) || !IsWindowEnabled(control))
        return false;
    SetFocus(control);
    return true;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:  OnCreate(window); return 0;
    case WM_CLOSE:   AskToExit(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_COMMAND: OnCommand(window, wParam, lParam); return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) OnDeactivate(window);
        else if (GiveFocusBack(window)) return 0;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
