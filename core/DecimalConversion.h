// The two exact conversions between binary doubles and decimal digits
// that number texts rest on. The standard library's charconv does them
// here; a C library without floating-point charconv gives its own.
#ifndef TOCH_CORE_DECIMAL_CONVERSION_H
#define TOCH_CORE_DECIMAL_CONVERSION_H

// The double nearest to the decimal digits from first to last (an
// optional point and exponent, no sign); false when it is out of range.
bool DecimalToDouble(const char* first, const char* last, double& value);

// Writes the finite value with decimals digits after the point, rounded
// exactly, from first; returns the end of what it wrote (room to last).
char* DoubleToFixed(double value, int decimals, char* first, char* last);

#endif
