// Conversions between numbers and texts, the same on every platform and in
// every locale.
#ifndef TOCH_TEXT_NUMBER_H
#define TOCH_TEXT_NUMBER_H

#include <cstddef>

// Reads a decimal text as atof does in the "C" locale: leading white space,
// an optional sign, digits with an optional point and an optional exponent.
// The first other character ends the number; a text without a leading
// number gives 0. Overflow gives an infinite value.
double ParseDecimal(const char* text);

// Longest text FormatFixed writes, terminating zero included.
enum { NumberTextSize = 352 };

// Writes value as printf's "%.<decimals>f" would (0 <= decimals <= 9), but
// identically on every C runtime. A value that is not a number or is
// infinite becomes a short Russian word instead. Returns the length.
std::size_t FormatFixed(double value, int decimals, char* text);

// The three-decimal text of every result, on the results page and in the report.
inline std::size_t FormatResult(double value, char* text) { return FormatFixed(value, 3, text); }

#endif
