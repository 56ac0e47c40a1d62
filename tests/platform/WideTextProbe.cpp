// The checks of WideTextChecks.h on Wine's own controls: built by the
// Windows build, run by the native tests under an English locale, whose
// code page 1252 cannot hold the Cyrillic (e2e.wine.en_US.WideText).
// Prints every check that fails and exits with 1 if any does.
#include "WideTextChecks.h"

#include <cstdio>

enum { EditId = 100, ListId = 101 };

int main()
{
    HWND window = CreateWindowExW(0, AsWide(u"STATIC"), AsWide(u""), WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    CreateWindowExW(0, AsWide(u"EDIT"), AsWide(u""), WS_CHILD | ES_AUTOHSCROLL, 0, 0, 100, 20, window,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(EditId)), nullptr, nullptr);
    CreateWindowExW(0, AsWide(u"COMBOBOX"), AsWide(u""), WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, 0, 30, 100, 80, window,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(ListId)), nullptr, nullptr);
    std::vector<std::string> wrong = WideTextMismatches(window, EditId, ListId, window);
    for (const std::string& mismatch : wrong) std::printf("%s\n", mismatch.c_str());
    std::printf("code page %u; %s\n", GetACP(), wrong.empty() ? "every check held" : "some checks failed");
    DestroyWindow(window);
    return wrong.empty() ? 0 : 1;
}
