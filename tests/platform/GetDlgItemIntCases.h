// What GetDlgItemInt reads from an edit's text, as Wine's user32 reads it:
// the first 29 bytes of the text, blanks, a sign of either kind, decimal
// digits up to the first other character; the flag FALSE when no digit
// comes or the number is out of range. The layer's tests (DialogTest.cpp)
// and a program run under Wine (GetDlgItemIntProbe.cpp) check every case.
//
// Wine 8 tests for an overflow by the C library's errno without clearing
// it first, so after an overflow on the same thread "-2147483648" (signed)
// and "4294967295" (unsigned) read as overflows too. The probe reads each
// case on a fresh thread; the values here are those of a first reading.
#ifndef TOCH_TESTS_PLATFORM_GETDLGITEMINTCASES_H
#define TOCH_TESTS_PLATFORM_GETDLGITEMINTCASES_H

#include "text/Cp1251.h"

#include <windows.h>

struct GetDlgItemIntCase {
    const char* text;      // Windows-1251
    BOOL isSigned;
    UINT value;
    BOOL translated;
};

inline constexpr GetDlgItemIntCase getDlgItemIntCases[] = {
    {"", TRUE, 0, FALSE},
    {"12", TRUE, 12, TRUE},
    {"0", TRUE, 0, TRUE},
    {"007", TRUE, 7, TRUE},
    {"-5", TRUE, static_cast<UINT>(-5), TRUE},
    {"+10", TRUE, 10, TRUE},
    {"-0", TRUE, 0, TRUE},
    {"  7", TRUE, 7, TRUE},
    {"\t\r\n7", TRUE, 7, TRUE},
    {"\xA0" "7", TRUE, 0, FALSE},               // a no-break space is no blank
    {"7  ", TRUE, 7, TRUE},
    {"10abc", TRUE, 10, TRUE},
    {"1 2", TRUE, 1, TRUE},
    {"12,5", TRUE, 12, TRUE},
    {"12.5", TRUE, 12, TRUE},
    {"5 мм"_cp1251, TRUE, 5, TRUE},
    {"0x1A", TRUE, 0, TRUE},
    {"abc", TRUE, 0, FALSE},
    {"мм"_cp1251, TRUE, 0, FALSE},
    {" ", TRUE, 0, FALSE},
    {"-", TRUE, 0, FALSE},
    {"+", TRUE, 0, FALSE},
    {"- 5", TRUE, 0, FALSE},
    {"+-5", TRUE, 0, FALSE},
    {"2147483647", TRUE, 2147483647, TRUE},
    {"2147483648", TRUE, 0, FALSE},
    {"-2147483648", TRUE, 0x80000000u, TRUE},
    {"-2147483649", TRUE, 0, FALSE},
    {"99999999999999999999", TRUE, 0, FALSE},
    {"                              5", TRUE, 0, FALSE},     // the digit lies beyond byte 29
    {"000000000000000000000000000012", TRUE, 1, TRUE},      // cut after its 29th byte
    // Unsigned: a minus sign wraps the number round, an overflow gives
    // 4294967295 before the sign and fails only when it stays so.
    {"12", FALSE, 12, TRUE},
    {"+10", FALSE, 10, TRUE},
    {"-5", FALSE, 4294967291u, TRUE},
    {"-1", FALSE, 4294967295u, TRUE},
    {"2147483648", FALSE, 2147483648u, TRUE},
    {"4294967295", FALSE, 4294967295u, TRUE},
    {"4294967296", FALSE, 0, FALSE},
    {"-4294967296", FALSE, 1, TRUE},
    {"10abc", FALSE, 10, TRUE},
    {"abc", FALSE, 0, FALSE},
};

#endif
