#include "DecimalConversion.h"

#include <charconv>

bool DecimalToDouble(const char* first, const char* last, double& value)
{
    return std::from_chars(first, last, value, std::chars_format::general).ec != std::errc::result_out_of_range;
}
