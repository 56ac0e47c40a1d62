// Emscripten's C library has no floating-point charconv; its strtod and
// printf round exactly and know no locale's decimal separator.
#include "core/DecimalConversion.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

bool DecimalToDouble(const char* first, const char* last, double& value)
{
    std::string digits(first, last);
    errno = 0;
    value = std::strtod(digits.c_str(), nullptr);
    return errno != ERANGE;
}

char* DoubleToFixed(double value, int decimals, char* first, char* last)
{
    int written = std::snprintf(first, static_cast<std::size_t>(last - first) + 1, "%.*f", decimals, value);
    if (written < 0) return first;
    return written > last - first ? last : first + written;
}
