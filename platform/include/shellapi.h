// The shell call of the calculator: opening the help document and printing
// the report, for Linux.
#ifndef TOCH_PLATFORM_SHELLAPI_H
#define TOCH_PLATFORM_SHELLAPI_H

#include <windows.h>

#define SE_ERR_FNF      2
#define SE_ERR_NOASSOC  31

HINSTANCE WINAPI ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                               LPCSTR directory, int showCommand);

HINSTANCE WINAPI ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                               LPCWSTR directory, int showCommand);

#endif
