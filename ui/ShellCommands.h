// What the calculator hands to the desktop shell: the help document to
// show and the report to print. When the shell cannot do it, a stop box
// owned by owner says so.
#ifndef TOCH_SHELL_COMMANDS_H
#define TOCH_SHELL_COMMANDS_H

#include <windows.h>

#include "WideText.h"
#include "core/CalcRecord.h"

// The help document from the first place that holds it: the working
// folder, the program's folder, the installed data folder.
void OpenHelp(HWND owner);

// The trace of the calculation r (the one on the results page), written to
// the temporary folder and opened in the user's browser.
void OpenTrace(HWND owner, const CalcRecord& r);

// Prints "Result.txt", already written.
void PrintReport(HWND owner);

// The file to print: "Result.txt" itself where the system's code page is
// Windows-1251; elsewhere Notepad would read it in that code page, so a
// UTF-16 copy in the temporary folder. Empty when the copy cannot be made.
WideText ReportToPrint();

#endif
