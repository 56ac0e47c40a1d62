// The exact conversion from decimal digits to a binary double that number
// texts rest on. The standard library's charconv does it here; a C library
// without floating-point charconv gives its own.
#ifndef TOCH_CORE_DECIMAL_CONVERSION_H
#define TOCH_CORE_DECIMAL_CONVERSION_H

// The double nearest to the decimal digits from first to last (an
// optional point and exponent, no sign); false when it is out of range.
bool DecimalToDouble(const char* first, const char* last, double& value);

#endif
