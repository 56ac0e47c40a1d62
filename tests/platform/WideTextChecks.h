// Windows-1251 texts and UTF-16 as Wine converts them (code page 1251),
// and what the W calls keep of the texts of an edit, a sorted drop-down
// list and a window. The layer's tests (WideTest.cpp) and a program run
// under Wine with an English locale (WideTextProbe.cpp), where the system's
// code page would lose the Cyrillic, run the same checks.
#ifndef TOCH_TESTS_PLATFORM_WIDETEXTCHECKS_H
#define TOCH_TESTS_PLATFORM_WIDETEXTCHECKS_H

#include "text/Cp1251.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

struct CodePageCase {
    const char* cp1251;
    const char16_t* utf16;
    BOOL defaulted;           // WideCharToMultiByte put '?' for a character
    bool backToUtf16;         // MultiByteToWideChar gives utf16 back
};

inline constexpr CodePageCase codePageCases[] = {
    {"", u"", FALSE, true},
    {"Ok 12.5", u"Ok 12.5", FALSE, true},
    {"Ввод данных"_cp1251, u"Ввод данных", FALSE, true},
    {"\xB9\xB8\xA8\xB4\x88\xA0\xAB", u"№ёЁґ€\u00A0«", FALSE, true},
    {"\x98", u"\u0098", FALSE, true},           // undefined in Windows-1251, kept
    {"?", u"\u4E2D", TRUE, false},
    {"??", u"\U0001F600", TRUE, false},         // each half of the pair
    {"?x", u"\xD800x", TRUE, false},
};

// MinGW's WCHAR is wchar_t, the layer's char16_t: both UTF-16 units.
inline const WCHAR* AsWide(const char16_t* text) { return reinterpret_cast<const WCHAR*>(text); }

inline std::string Shown(const char* text) { return std::string("\"") + text + "\""; }

// What differs from the cases and the expected window texts, one line
// each; empty when all hold. edit and list are a dialog's EDIT and its
// CBS_SORT drop-down list, both empty; window is a top-level window.
inline std::vector<std::string> WideTextMismatches(HWND dialog, int editId, int listId, HWND window)
{
    typedef std::basic_string<WCHAR> Wide;
    std::vector<std::string> wrong;
    for (const CodePageCase& c : codePageCases) {
        char narrow[16] = {};
        BOOL defaulted = 2;
        int size = WideCharToMultiByte(1251, 0, AsWide(c.utf16), -1, narrow, sizeof narrow, nullptr, &defaulted);
        if (size != static_cast<int>(std::char_traits<char>::length(c.cp1251)) + 1 || std::string(narrow) != c.cp1251)
            wrong.push_back(Shown(c.cp1251) + ": to Windows-1251 as " + Shown(narrow) + ", size " + std::to_string(size));
        if (defaulted != c.defaulted) wrong.push_back(Shown(c.cp1251) + ": default character used " + std::to_string(defaulted));
        if (!c.backToUtf16) continue;
        WCHAR wide[16] = {};
        size = MultiByteToWideChar(1251, 0, c.cp1251, -1, wide, 16);
        if (Wide(wide) != AsWide(c.utf16) || size != static_cast<int>(Wide(wide).size()) + 1)
            wrong.push_back(Shown(c.cp1251) + ": to UTF-16 otherwise, size " + std::to_string(size));
        if (MultiByteToWideChar(1251, 0, c.cp1251, -1, nullptr, 0) != size)
            wrong.push_back(Shown(c.cp1251) + ": the size asked for differs");
    }
    char tooSmall[2] = {};
    if (WideCharToMultiByte(1251, 0, AsWide(u"abc"), -1, tooSmall, sizeof tooSmall, nullptr, nullptr) != 0)
        wrong.push_back("a buffer too small for the Windows-1251 text took some");

    // The edit's text, cut to the buffer: size less one units and a zero.
    SetDlgItemTextW(dialog, editId, AsWide(u"Дом № 5"));
    const struct { int size; UINT copied; const char16_t* text; } cuts[] = {
        {100, 7, u"Дом № 5"}, {8, 7, u"Дом № 5"}, {4, 3, u"Дом"}, {1, 0, u""},
    };
    for (const auto& cut : cuts) {
        WCHAR text[100];
        std::fill(text, text + 100, WCHAR('z'));
        UINT copied = GetDlgItemTextW(dialog, editId, text, cut.size);
        if (copied != cut.copied || Wide(text) != AsWide(cut.text))
            wrong.push_back("edit read into " + std::to_string(cut.size) + " units: " + std::to_string(copied) + " copied");
    }
    HWND edit = GetDlgItem(dialog, editId);
    if (GetWindowTextLengthW(edit) != 7) wrong.push_back("edit length " + std::to_string(GetWindowTextLengthW(edit)));
    // Characters typed in UTF-16.
    SetDlgItemTextW(dialog, editId, AsWide(u""));
    for (const char16_t* typed = u"Дом №5"; *typed; ++typed) SendMessageW(edit, WM_CHAR, *typed, 1);
    WCHAR typedText[16] = {};
    GetDlgItemTextW(dialog, editId, typedText, 16);
    if (Wide(typedText) != AsWide(u"Дом №5")) wrong.push_back("characters typed in UTF-16 read otherwise");

    // The list sorts Cyrillic texts given in UTF-16 and gives them back so.
    for (const char16_t* item : {u"Р18", u"ВК3", u"Т15К6"})
        SendDlgItemMessageW(dialog, listId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(AsWide(item)));
    const char16_t* sorted[] = {u"ВК3", u"Р18", u"Т15К6"};
    for (int i = 0; i < 3; ++i) {
        WCHAR item[16] = {};
        LRESULT length = SendDlgItemMessageW(dialog, listId, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
        if (Wide(item) != AsWide(sorted[i]) || length != static_cast<LRESULT>(Wide(item).size()))
            wrong.push_back("list item " + std::to_string(i) + " otherwise, length " + std::to_string(length));
    }
    SendDlgItemMessageW(dialog, listId, CB_RESETCONTENT, 0, 0);

    SetWindowTextW(window, AsWide(u"Аналитический расчёт"));
    WCHAR title[64] = {};
    int length = GetWindowTextW(window, title, 64);
    if (Wide(title) != AsWide(u"Аналитический расчёт") || length != 20) wrong.push_back("window title otherwise");
    if (FindWindowW(nullptr, AsWide(u"Аналитический расчёт")) != window) wrong.push_back("window not found by its title");
    return wrong;
}

#endif
