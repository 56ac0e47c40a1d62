// Saving the report, shared by the menu and the wizard bar.
#ifndef TOCH_REPORT_COMMANDS_H
#define TOCH_REPORT_COMMANDS_H

#include <windows.h>

// Writes "Result.txt"; when it cannot be written, says so in a stop box
// owned by owner and returns false.
bool WriteReportOrComplain(HWND owner);

// The save question of the wizard bar; on yes the report, then the
// confirmation with confirmationCaption.
void AskAndSaveReport(const char* confirmationCaption);

// After a calculation that failed its final check there is nothing to
// save or print: says so in a stop box owned by owner and returns false.
bool ResultsMayBeReported(HWND owner);

#endif
