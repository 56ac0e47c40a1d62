// The number texts against the C library in the "C" locale: ParseDecimal
// reads what strtod reads for plain decimal texts, and FormatFixed writes
// what glibc's exact printf writes for finite values.
#include "core/TextNumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    double parsed = ParseDecimal(text.c_str());

    // strtod also knows hexadecimal, infinity and nan, which the program does not.
    if (text.find_first_of("xXiInN") == std::string::npos) {
        double expected = std::strtod(text.c_str(), nullptr);
        if (std::memcmp(&parsed, &expected, sizeof parsed) != 0 && !(std::isnan(parsed) && std::isnan(expected)))
            __builtin_trap();
    }

    double value;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        int decimals = size > sizeof value ? data[sizeof value] % 4 : 3;
        char written[NumberTextSize], expected[NumberTextSize];
        std::size_t length = FormatFixed(value, decimals, written);
        if (length != std::strlen(written)) __builtin_trap();
        if (std::isfinite(value)) {
            std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
            if (std::strcmp(written, expected) != 0) __builtin_trap();
        }
    }
    return 0;
}
