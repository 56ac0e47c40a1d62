/*
 * Finds the program's windows afresh on each call and keeps no handles, so a lookup made before a
 * window exists gives null and a later one can succeed.
 */
#include "tests/ui/ProgramWindows.h"

#include "resource.h"

HWND MainWindow() { return FindWindowA("MinProg", nullptr); }

HWND PageHolding(int controlId)
{
    HWND main = MainWindow();
    // GetDlgItem searches direct children only, so the control must sit immediately on the page.
    for (HWND child = main ? GetWindow(main, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgItem(child, controlId)) return child;
    return nullptr;
}

HWND WizardBar() { return PageHolding(IDC_WIZARD_NEXT); }
HWND InputPage() { return PageHolding(IDC_INPUT_CUTTER_TYPE); }
HWND ResultsPage() { return PageHolding(IDC_RESULTS_OPERATION_KIND); }

HWND ScenarioWindow(const std::string& name)
{
    if (name == "main") return MainWindow();
    if (name == "bar") return WizardBar();
    if (name == "input") return InputPage();
    if (name == "results") return ResultsPage();
    return nullptr;
}
