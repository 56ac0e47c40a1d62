#include "core/TextNumber.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

TEST(ParseDecimal, ReadsAsAtofDoes)
{
    struct Case { const char* text; double value; } cases[] = {
        { "",          0 },      { "abc",      0 },     { ".",       0 },      { "-",      0 },
        { "12",        12 },     { "12.5",     12.5 },  { "  \t7.25", 7.25 },  { "+3",     3 },
        { "-5",        -5 },     { ".5",       0.5 },   { "5.",      5 },      { "1e2",    100 },
        { "2.5E-1",    0.25 },   { "1e",       1 },     { "1e+",     1 },      { "3mm",    3 },
        { "12,5",      12 },     { "123.456",  123.456 }, { "0x1A",  0 },      { "inf",    0 },
        { "nan",       0 },      { "1.2.3",    1.2 },   { "- 5",     0 },      { "007",    7 },
    };
    for (const Case& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

// Short and long texts, exact ones and ties: all must read as strtod reads them.
TEST(ParseDecimal, ShortAndLongTextsAsStrtod)
{
    for (const char* text : { "0", "-0", "0.", ".5", "7", "12.5", "0.1", "0.3", "2.675", "123456789012345",
                              "1234567890123456", "0.000000000000000000001", "1e22", "1e23", "123.456e-20",
                              "9007199254740993", "4.35", "1.7976931348623157e308", "000000000000000012.5",
                              "3e-5", "8.589973e9", "5e-324", "0.1e1", "100000000000000000000000" })
        EXPECT_EQ(ParseDecimal(text), std::strtod(text, nullptr)) << text;

    // digits with a point somewhere and a small exponent, bit for bit
    std::mt19937_64 random(20261231);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        int digits = 1 + static_cast<int>(random() % 18);
        int point = static_cast<int>(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() & 1) {
            text += 'e';
            text += std::to_string(static_cast<int>(random() % 61) - 30);
        }
        double parsed = ParseDecimal(text.c_str()), expected = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(std::memcmp(&parsed, &expected, sizeof parsed), 0) << text;
    }
}

TEST(ParseDecimal, OverflowAndUnderflowAsStrtod)
{
    EXPECT_EQ(ParseDecimal("1e999"), HUGE_VAL);
    EXPECT_EQ(ParseDecimal("-1e999"), -HUGE_VAL);
    EXPECT_EQ(ParseDecimal("1e-999"), 0.0);
    EXPECT_EQ(ParseDecimal("0.0000001e-400"), 0.0);
    EXPECT_EQ(ParseDecimal("100000e99999999999999"), HUGE_VAL);
    EXPECT_EQ(ParseDecimal(std::string(400, '9').c_str()), HUGE_VAL);
    EXPECT_EQ(ParseDecimal("0e99999"), 0.0);
}

TEST(ParseDecimal, PointIsTheSeparatorInARussianLocale)
{
    const char* russian = std::setlocale(LC_ALL, "ru_RU.UTF-8");
    if (!russian) GTEST_SKIP() << "ru_RU.UTF-8 locale not installed";
    EXPECT_EQ(ParseDecimal("12.5"), 12.5);
    EXPECT_EQ(ParseDecimal("12,5"), 12);
    char text[NumberTextSize];
    FormatResult(1250.5, text);
    EXPECT_STREQ(text, "1250.500");
    std::setlocale(LC_ALL, "C");
}

TEST(FormatResult, MatchesPrintfThreeDecimals)
{
    struct Case { double value; const char* text; } cases[] = {
        { 0,          "0.000" },    { 1250,      "1250.000" }, { -5,        "-5.000" },
        { 175.85689,  "175.857" },  { 0.0001,    "0.000" },    { -0.0001,   "-0.000" },
        { 0.0005,     "0.001" },    { 2.0005,    "2.001" },    { 1.0005,    "1.000" },
        { 0.1 + 0.2,  "0.300" },    { 1e15,      "1000000000000000.000" },
        { -0.0,       "-0.000" },   { 999.9995,  "1000.000" },  { 9999.9996, "10000.000" },
    };
    char text[NumberTextSize];
    for (const Case& c : cases) {
        FormatResult(c.value, text);
        EXPECT_STREQ(text, c.text) << c.value;
    }
}

TEST(FormatResult, LargestValueFitsTheBuffer)
{
    char text[NumberTextSize];
    std::size_t length = FormatResult(-std::numeric_limits<double>::max(), text);
    EXPECT_EQ(length, 1 + 309 + 4u);
    EXPECT_EQ(std::string(text).substr(length - 4), ".000");
}

TEST(FormatResult, NonFiniteValuesAreRussianWords)
{
    char text[NumberTextSize];
    FormatResult(std::nan(""), text);
    EXPECT_STREQ(text, "\xED\xE5 \xF7\xE8\xF1\xEB\xEE");   // не число
    FormatResult(-std::nan(""), text);
    EXPECT_STREQ(text, "не число"_cp1251);
    FormatResult(HUGE_VAL, text);
    EXPECT_STREQ(text, "бесконечность"_cp1251);
    FormatResult(-HUGE_VAL, text);
    EXPECT_STREQ(text, "-бесконечность"_cp1251);
}

TEST(FormatFixed, OneDecimalForTheStrength)
{
    char text[NumberTextSize];
    FormatFixed(750, 1, text);
    EXPECT_STREQ(text, "750.0");
    FormatFixed(0.25, 1, text);
    EXPECT_STREQ(text, "0.2");   // ties go to the even neighbour of the exact binary value, as printf does
}

TEST(Cp1251, RoundTripsEveryDefinedByte)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        if (byte != 0x98) all += static_cast<char>(byte);
    std::string back;
    ASSERT_TRUE(Utf8ToCp1251(Cp1251ToUtf8(all), back));
    EXPECT_EQ(back, all);
}

// The UTF-8 side of the cases, as u8 literals: their type says their encoding.
static std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A _cp1251 literal is the bytes the run-time conversion gives, down to
// the last letter of the code page.
static_assert(std::string_view("Привет ёЁ №"_cp1251) == "\xCF\xF0\xE8\xE2\xE5\xF2 \xB8\xA8 \xB9");
static_assert(sizeof("Т15К6"_cp1251) == 6);

TEST(Cp1251, LiteralsAreTheRunTimeConversion)
{
    const char* const literals[] = { "проходной"_cp1251, "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—™љ›њќћџ"_cp1251,
                                     "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"_cp1251,
                                     "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"_cp1251 };
    const char8_t* const utf8[] = { u8"проходной", u8"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—™љ›њќћџ",
                                    u8"\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї",
                                    u8"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя" };
    std::string highHalf;
    for (int i = 0; i < 4; ++i) {
        std::string converted;
        ASSERT_TRUE(Utf8ToCp1251(Utf8(utf8[i]), converted)) << i;
        EXPECT_EQ(literals[i], converted) << i;
        if (i > 0) highHalf += literals[i];
    }
    EXPECT_EQ(highHalf.size(), 127u);   // every byte from 0x80 but the undefined 0x98
}

TEST(Cp1251, KnownTextsAndRejects)
{
    EXPECT_EQ(Cp1251ToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2 \xB8\xA8 \xB9"), Utf8(u8"Привет ёЁ №"));
    std::string out;
    EXPECT_TRUE(Utf8ToCp1251(Utf8(u8"проходной"), out));
    EXPECT_EQ(out, "\xEF\xF0\xEE\xF5\xEE\xE4\xED\xEE\xE9");
    EXPECT_FALSE(Utf8ToCp1251("\xE6\x97\xA5", out));    // a CJK character: not in the code page
    EXPECT_FALSE(Utf8ToCp1251("\xC3\x28", out));      // malformed sequence
    EXPECT_FALSE(Utf8ToCp1251("\xE0\x80\xAF", out));  // overlong form
    EXPECT_FALSE(Utf8ToCp1251("\xD0", out));          // cut short
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");  // the undefined byte
}

// glibc's printf rounds the exact binary value, which is the text wanted;
// FormatFixed must write it byte for byte, from its exact integer path
// below 2^53 and from the whole-number path above.
class AgainstPrintf : public ::testing::Test {
protected:
    void Check(double value, int decimals)
    {
        std::size_t length = FormatFixed(value, decimals, text);
        int expectedLength = std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
        if (std::strcmp(text, expected) != 0 || length != static_cast<std::size_t>(expectedLength))
            FAIL() << std::hexfloat << value << " with " << decimals << " decimals: " << text << ", printf " << expected;
    }
    // the value, its neighbours, and the same of the negated value
    void CheckAround(double value, int decimals)
    {
        for (double v : {value, std::nextafter(value, 0.0), std::nextafter(value, HUGE_VAL)}) {
            if (!std::isfinite(v)) continue;
            Check(v, decimals);
            Check(-v, decimals);
        }
    }
    char text[NumberTextSize], expected[NumberTextSize];
};

// An exact tie at three decimals is an odd number of sixteenths (x.0625,
// x.1875, ...), at one decimal of quarters, at none of halves.
TEST_F(AgainstPrintf, EveryExactTieAndItsNeighbours)
{
    const struct { int decimals; double step; } ties[] = {{3, 1.0 / 16}, {2, 1.0 / 4}, {1, 1.0 / 4}, {0, 1.0 / 2}};
    for (const auto& tie : ties) {
        for (int odd = 1; odd < 30000; odd += 2) CheckAround(odd * tie.step, tie.decimals);
        // the largest ties below 2^53, where the fraction has its last bits
        std::mt19937_64 random(16);
        for (int i = 0; i < 8000; ++i) {
            double odd = static_cast<double>((random() >> 12) | 1);   // below 2^52
            double value = odd * tie.step;
            if (value < 9007199254740992.0) CheckAround(value, tie.decimals);
        }
    }
}

// A tie that is not a double, x.xxx5, lies on one side of its nearest
// double; the carries of .9995 into the next whole number too.
TEST_F(AgainstPrintf, DecimalTiesAndCarries)
{
    std::mt19937_64 random(9995);
    for (int i = 0; i < 15000; ++i) {
        double whole = std::floor(std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 53)));
        CheckAround(whole + static_cast<double>(random() % 1000) / 1000 + 0.0005, 3);
        CheckAround(whole + 0.9995, 3);
        CheckAround(whole + 0.95, 1);
        CheckAround(whole + 0.5, 0);
    }
}

TEST_F(AgainstPrintf, ZerosPowersAndLimits)
{
    const double limits[] = {0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                             9007199254740992.0, 18446744073709551616.0, std::numeric_limits<double>::max(),
                             0.0005, 0.001, 0.5, 1.0};
    for (int decimals : {0, 1, 3, 9}) {
        for (double value : limits) CheckAround(value, decimals);
        for (int power = -30; power <= 308; ++power) CheckAround(std::pow(10.0, power), decimals);
    }
    for (int power = -1074; power <= 1023; ++power) CheckAround(std::ldexp(1.0, power), 3);
    Check(-0.0, 3);   // "-0.000", as the sign of a value rounded to zero stays
    Check(-1e-9, 3);
}

// Random bit patterns over every magnitude, and values spread evenly over
// the magnitudes the calculation meets, with every count of decimals.
TEST_F(AgainstPrintf, RandomValues)
{
    std::mt19937_64 random(20261231);
    std::uniform_real_distribution<double> exponent(-8, 17);
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && i % 4 == 0) Check(value, static_cast<int>(bits % 10));
        value = std::pow(10.0, exponent(random)) * (random() & 1 ? -1 : 1);
        Check(value, 3);
        Check(value, static_cast<int>(random() % 10));
    }
}

// What a field may hold for its number to be read as typed
TEST(FieldText, DecimalReadsWhole)
{
    struct Case { const char* text; bool whole; } cases[] = {
        { "", true },       { "   ", true },  { "12.5", true }, { " 12.5 ", true }, { "-3", true },
        { "+.5", true },    { "1e3", true },  { "5.", true },   { "\t7\t", true },  { "1e999", true },
        { "10abc", false }, { "5 мм"_cp1251, false }, { "12,5", false }, { "1e", false }, { "1e+", false },
        { ".", false },     { "-", false },   { "abc", false }, { "1 2", false },   { "0x10", false },
    };
    for (const Case& c : cases) EXPECT_EQ(DecimalReadsWhole(c.text), c.whole) << '"' << c.text << '"';
}

TEST(FieldText, ReadWholeNumber)
{
    struct Case { const char* text; bool read; int value; bool outOfRange; } cases[] = {
        { "", true, 0, false },            { "  ", true, 0, false },          { "10", true, 10, false },
        { "+10", true, 10, false },        { "-5", true, -5, false },         { " 45 ", true, 45, false },
        { "007", true, 7, false },         { "2147483647", true, 2147483647, false },
        { "-2147483648", true, -2147483647 - 1, false },
        { "2147483648", false, 0, true },  { "-99999999999", false, 0, true },
        { "10abc", false, 0, false },      { "12.5", false, 0, false },       { "+-1", false, 0, false },
        { "+", false, 0, false },          { "1 0", false, 0, false },        { "1\xA0", false, 0, false },
    };
    for (const Case& c : cases) {
        int value = -1;
        bool outOfRange = false;
        EXPECT_EQ(ReadWholeNumber(c.text, value, outOfRange), c.read) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(outOfRange, c.outOfRange) << '"' << c.text << '"';
    }
}
