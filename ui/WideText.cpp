/*
 * Converts between Windows-1251 and UTF-16 and wraps the dialog calls that need it. Each
 * conversion asks for the size first, then fills a buffer of that size.
 */
#include "WideText.h"

#include <algorithm>
#include <vector>

static const UINT ProgramCodePage = 1251;

WideText ToWide(const char* text)
{
    // Length -1 counts the ending zero too, so "abc" gives 4; a result of 0 means failure and
    // yields an empty text.
    int size = MultiByteToWideChar(ProgramCodePage, 0, text, -1, nullptr, 0);
    if (size <= 0) return WideText();
    std::vector<WCHAR> wide(static_cast<std::size_t>(size));
    MultiByteToWideChar(ProgramCodePage, 0, text, -1, wide.data(), size);
    return WideText(wide.data());
}

WideText ToWide(const std::string& text)
{
    // Conversion stops at the first zero character inside the string.
    return ToWide(text.c_str());
}

std::string FromWide(const WideText& text)
{
    int size = WideCharToMultiByte(ProgramCodePage, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return std::string();
    std::vector<char> narrow(static_cast<std::size_t>(size));
    WideCharToMultiByte(ProgramCodePage, 0, text.c_str(), -1, narrow.data(), size, nullptr, nullptr);
    return std::string(narrow.data());
}

BOOL SetDlgItemText1251(HWND dialog, int id, const char* text)
{
    return SetDlgItemTextW(dialog, id, ToWide(text).c_str());
}

// Windows-1251 has one byte for each UTF-16 unit it can hold, so the
// text fits in size bytes as it fits in size units.
UINT GetDlgItemText1251(HWND dialog, int id, char* text, int size)
{
    if (size <= 0) return 0;
    // Zero-filled, so a read that stores nothing still leaves an empty text to convert.
    std::vector<WCHAR> wide(static_cast<std::size_t>(size), 0);
    GetDlgItemTextW(dialog, id, wide.data(), size);
    std::string narrow = FromWide(wide.data());
    // Keeps one byte for the ending zero: a size of 5 leaves at most 4 characters.
    narrow.resize(std::min(narrow.size(), static_cast<std::size_t>(size - 1)));
    narrow.copy(text, narrow.size());
    text[narrow.size()] = '\0';
    return static_cast<UINT>(narrow.size());
}

int MessageBox1251(HWND owner, const char* text, const char* caption, UINT type)
{
    return MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), type);
}

LRESULT AddListText1251(HWND dialog, int id, const char* text)
{
    return SendDlgItemMessageW(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
}
