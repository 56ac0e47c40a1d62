#include "DecimalConversion.h"

#include <charconv>

bool DecimalToDouble(const char* first, const char* last, double& value)
{
    return std::from_chars(first, last, value, std::chars_format::general).ec != std::errc::result_out_of_range;
}

char* DoubleToFixed(double value, int decimals, char* first, char* last)
{
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals).ptr;
}
