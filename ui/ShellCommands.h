// What the calculator hands to the desktop shell: the help document to
// show and the report to print. When the shell cannot do it, a stop box
// owned by owner says so.
#ifndef TOCH_SHELL_COMMANDS_H
#define TOCH_SHELL_COMMANDS_H

#include <windows.h>

// The help document from the first place that holds it: the working
// folder, the program's folder, the installed data folder.
void OpenHelp(HWND owner);

// Prints "Result.txt", already written.
void PrintReport(HWND owner);

#endif
