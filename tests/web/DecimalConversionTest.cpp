// The browser build's own reading of decimal texts
// (core/DecimalConversionBrowser.cpp) against the standard library's
// charconv, which the other builds use: the same double for every text.
#include "core/DecimalConversion.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>
#include <cmath>

namespace {

TEST(BrowserDecimalConversion, ValuesOfDecimalTexts)
{
    // Among these are 9007199254740993 (2^53 + 1), which lies halfway between two doubles and
    // rounds to the even 9007199254740992, and 1e-400 and 1e400, which fall below and above the
    // range of a double.
    const char* const cases[] = {"0", "40", "1.0", "0.8", "120", "0.000", "12345678901234567890", "1e22", "1e23",
                                 "9007199254740993", "0.1e-5", "123.456e10", "1e-400", "1e400", "4.9e-324",
                                 "2.2250738585072011e-308", "0.30000000000000004", "17976931348623157e292"};
    for (const char* text : cases) {
        double expected = 0, value = 0;
        bool expectedInRange = std::from_chars(text, text + std::strlen(text), expected).ec != std::errc::result_out_of_range;
        bool inRange = DecimalToDouble(text, text + std::strlen(text), value);
        EXPECT_EQ(inRange, expectedInRange) << text;
        // from_chars leaves its result untouched when out of range, so there is no value to
        // compare then.
        if (expectedInRange) {
            EXPECT_EQ(value, expected) << text;
        }
    }
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        char text[64];
        // The exponent runs from -20 to 19 and the whole part stays below 1e8, so each text is
        // below 1e27 and in range, and the conversion must succeed.
        std::snprintf(text, sizeof text, "%llu.%llue%d", static_cast<unsigned long long>(random() % 100000000),
                      static_cast<unsigned long long>(random() % 10000000), static_cast<int>(random() % 40) - 20);
        double expected = 0, value = 0;
        std::from_chars(text, text + std::strlen(text), expected);
        ASSERT_TRUE(DecimalToDouble(text, text + std::strlen(text), value)) << text;
        ASSERT_EQ(value, expected) << text;
    }
}

}

namespace {

// The texts of doubles, which the trace and the reasons of a failed job are
// written with: the bytes charconv writes
TEST(BrowserDecimalConversion, TextsOfDoubles)
{
    std::vector<double> values = {0,      -0.0,  0.5,     3000,   1e25,    1e-7,   2.5,    1017.7634246399311, 0.075,
                                  1619.8, 1e22,  123456789012.0, 0.000123, 1e16, 1.25e-5, 100, 5e-324, 1.7976931348623157e308};
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach every sign and exponent, including subnormals; infinities and NaNs are
        // dropped below.
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
        // Adds short decimals from 0 to 99.999, which random bits would hardly ever give.
        values.push_back(static_cast<double>(random() % 100000) / 1000.0);
    }
    for (double value : values) {
        // to_chars writes no terminating zero, so one byte is held back for it and set at the
        // returned end.
        char expected[DoubleTextSize], text[DoubleTextSize];
        *std::to_chars(expected, expected + DoubleTextSize - 1, value).ptr = '\0';
        ShortestDecimal(value, text);
        EXPECT_STREQ(text, expected);
        *std::to_chars(expected, expected + DoubleTextSize - 1, value, std::chars_format::general, 10).ptr = '\0';
        // Ten significant digits, not ten decimals: 1017.7634246399311 becomes 1017.763425.
        GeneralDecimal(value, 10, text);
        EXPECT_STREQ(text, expected);
    }
}

}
