// The program's texts are Windows-1251 (the record, its tables, the
// report); its windows take UTF-16, so they read right whatever code page
// the system gives programs that are not Unicode. These are the only
// conversions between the two; the pages call the wrappers below.
#ifndef TOCH_WIDE_TEXT_H
#define TOCH_WIDE_TEXT_H

#include <windows.h>

#include <string>

typedef std::basic_string<WCHAR> WideText;

WideText ToWide(const char* text);
WideText ToWide(const std::string& text);
// A character Windows-1251 lacks becomes '?'.
std::string FromWide(const WideText& text);

// As their A forms do with a Windows-1251 text: a read takes at most
// size less one characters and ends them with a zero.
BOOL SetDlgItemText1251(HWND dialog, int id, const char* text);
UINT GetDlgItemText1251(HWND dialog, int id, char* text, int size);
int MessageBox1251(HWND owner, const char* text, const char* caption, UINT type);
LRESULT AddListText1251(HWND dialog, int id, const char* text);

#endif
