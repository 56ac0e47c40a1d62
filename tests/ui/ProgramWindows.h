// The program's windows as a user finds them: the main window by its
// class, each page by a control it holds. Only Win32 calls, so the
// in-process tests and the browser's scenario page share them.
#ifndef TOCH_TESTS_UI_PROGRAM_WINDOWS_H
#define TOCH_TESTS_UI_PROGRAM_WINDOWS_H

#include <windows.h>

#include <string>

HWND MainWindow();
// The main window's page that holds the control controlId, or 0.
HWND PageHolding(int controlId);
HWND WizardBar();
HWND InputPage();
HWND ResultsPage();

// The window a scenario names ("main", "bar", "input", "results"), or 0.
HWND ScenarioWindow(const std::string& name);

#endif
