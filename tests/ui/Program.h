// What the window tests share: a fresh process for each run of the
// program, and the program's windows as a user finds them.
#ifndef TOCH_TESTS_UI_PROGRAM_H
#define TOCH_TESTS_UI_PROGRAM_H

#include <windows.h>

#include "ProgramWindows.h"

#include <functional>
#include <string>

// Runs run in a child process and returns what it returned. The program's
// globals (the record, the pages, the wizard flags) start at zero there, as
// when the program starts. A crash, a sanitizer report or a leak found at
// the end comes back as the failure text.
std::string InChild(const std::function<std::string()>& run);

// Starts the real program entry over the headless backend; driver plays
// the user. Returns WinMain's exit code; throws platform::NoMoreInput when
// the driver stops while the program still runs.
int RunProgram(std::function<bool()> driver);

// A control's text as the program keeps it (Windows-1251).
std::string TextOf(HWND window);

#endif
