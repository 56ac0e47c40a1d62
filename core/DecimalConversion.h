// The exact conversions between decimal digits and a binary double that
// number texts rest on. The standard library's charconv does them here; a C
// library without floating-point charconv gives its own, to the same bytes.
#ifndef TOCH_CORE_DECIMAL_CONVERSION_H
#define TOCH_CORE_DECIMAL_CONVERSION_H

// The double nearest to the decimal digits from first to last (an
// optional point and exponent, no sign); false when it is out of range.
bool DecimalToDouble(const char* first, const char* last, double& value);

#include <cstddef>

// Longest text the two below write, terminating zero included
enum { DoubleTextSize = 32 };

// The shortest digits that read back as the finite value, fixed or with an
// exponent, whichever is shorter (fixed when both are as long), as
// std::to_chars writes them: "0.5", "3000", "1e+25". Returns the length.
std::size_t ShortestDecimal(double value, char* text);

// The finite value with up to precision significant digits, as printf's %g
// writes it in the C locale: "1017.763423". Returns the length.
std::size_t GeneralDecimal(double value, int precision, char* text);

#endif
