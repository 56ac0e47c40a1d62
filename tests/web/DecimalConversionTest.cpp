// The browser build's own conversions (platform/web/DecimalConversion.cpp)
// against the standard library's charconv, which the other builds use: the
// same digits for every value and every count of decimals.
#include "core/DecimalConversion.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Fixed(double value, int decimals)
{
    char text[400];
    char* end = DoubleToFixed(value, decimals, text, text + sizeof text - 1);
    return std::string(text, end);
}

std::string CharconvFixed(double value, int decimals)
{
    char text[400];
    return std::string(text, std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, decimals).ptr);
}

TEST(BrowserDecimalConversion, FixedTextsOfChosenValues)
{
    // ties round to even as printf does; the sign of a value rounded to zero stays
    const struct { double value; int decimals; } cases[] = {
        {0.125, 2}, {0.375, 2}, {2.5, 0}, {3.5, 0}, {0.5, 0}, {1.5, 0}, {-0.001, 2}, {-0.0, 3}, {0.0, 0},
        {1e-300, 9}, {5e-324, 3}, {0.1, 1}, {0.15, 1}, {1610.3425, 3}, {44.6115, 3}, {999999.9999995, 6},
        {9.995, 2}, {1e15, 3}, {9.999999999999998e14, 9}, {1e300, 2}, {-123456789.987654321, 9},
        {std::numeric_limits<double>::max(), 0}, {std::numeric_limits<double>::denorm_min(), 9},
    };
    for (const auto& c : cases) EXPECT_EQ(Fixed(c.value, c.decimals), CharconvFixed(c.value, c.decimals)) << c.value;
}

TEST(BrowserDecimalConversion, FixedTextsOfRandomValues)
{
    std::mt19937_64 random(20261231);
    std::uniform_real_distribution<double> magnitude(-12.0, 16.0);
    for (int i = 0; i < 200000; ++i) {
        double value = std::pow(10.0, magnitude(random)) * ((random() & 1) ? -1 : 1);
        if (i % 4 == 0) value = std::round(value * 1000) / 1000 + ((random() & 1) ? 0.0005 : 0.0);   // near ties
        int decimals = static_cast<int>(random() % 10);
        ASSERT_EQ(Fixed(value, decimals), CharconvFixed(value, decimals)) << value << " " << decimals;
    }
}

TEST(BrowserDecimalConversion, ValuesOfDecimalTexts)
{
    const char* const cases[] = {"0", "40", "1.0", "0.8", "120", "0.000", "12345678901234567890", "1e22", "1e23",
                                 "9007199254740993", "0.1e-5", "123.456e10", "1e-400", "1e400", "4.9e-324",
                                 "2.2250738585072011e-308", "0.30000000000000004", "17976931348623157e292"};
    for (const char* text : cases) {
        double expected = 0, value = 0;
        bool expectedInRange = std::from_chars(text, text + std::strlen(text), expected).ec != std::errc::result_out_of_range;
        bool inRange = DecimalToDouble(text, text + std::strlen(text), value);
        EXPECT_EQ(inRange, expectedInRange) << text;
        if (expectedInRange) {
            EXPECT_EQ(value, expected) << text;
        }
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%llu.%llue%d", static_cast<unsigned long long>(random() % 100000000),
                      static_cast<unsigned long long>(random() % 10000000), static_cast<int>(random() % 40) - 20);
        double expected = 0, value = 0;
        std::from_chars(text, text + std::strlen(text), expected);
        ASSERT_TRUE(DecimalToDouble(text, text + std::strlen(text), value)) << text;
        ASSERT_EQ(value, expected) << text;
    }
}

}
