/*
 * Converts doubles to zero-terminated text and digits back to doubles through charconv, which
 * ignores the locale.
 */
#include "DecimalConversion.h"

#include <charconv>

std::size_t ShortestDecimal(double value, char* text)
{
    // One byte is held back because to_chars writes no terminating zero.
    std::to_chars_result written = std::to_chars(text, text + DoubleTextSize - 1, value);
    *written.ptr = '\0';
    return static_cast<std::size_t>(written.ptr - text);
}

std::size_t GeneralDecimal(double value, int precision, char* text)
{
    std::to_chars_result written =
        std::to_chars(text, text + DoubleTextSize - 1, value, std::chars_format::general, precision);
    *written.ptr = '\0';
    return static_cast<std::size_t>(written.ptr - text);
}

bool DecimalToDouble(const char* first, const char* last, double& value)
{
    // Only a range error gives false; text without leading digits gives true and leaves value
    // unchanged.
    return std::from_chars(first, last, value, std::chars_format::general).ec != std::errc::result_out_of_range;
}
