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

// Does the number ParseDecimal reads from text take all of it, but for
// blanks before and after? An empty text does: it reads as 0. "10abc",
// "5 мм" and "12,5" do not.
bool DecimalReadsWhole(const char* text);

// Reads a whole-number field as typed: optional blanks, an optional sign,
// digits, optional blanks, within the range of int; an empty text is 0.
// False for any other text, with outOfRange set when only the range fails.
bool ReadWholeNumber(const char* text, int& value, bool& outOfRange);

// Longest text FormatFixed writes, terminating zero included.
enum { NumberTextSize = 352 };

// Writes value as printf's "%.<decimals>f" would (0 <= decimals <= 9), but
// identically on every C runtime. A value that is not a number or is
// infinite becomes a short Russian word instead. Returns the length.
std::size_t FormatFixed(double value, int decimals, char* text);

// The three-decimal text of every result, on the results page and in the report.
inline std::size_t FormatResult(double value, char* text) { return FormatFixed(value, 3, text); }

#endif
