// Number texts the same on every C runtime and in every locale: glibc and
// the Windows runtime differ in rounding, in non-finite values and in the
// decimal separator that a locale may impose, so atof is not used, and
// printf only for whole numbers, written without a point.
#include "TextNumber.h"

#include "DecimalConversion.h"
#include "text/Cp1251.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Decimal exponent of the first significant digit of a text that overflows
// or underflows, to tell which of the two it does.
static long LeadingExponent(const char* mantissa, const char* mantissaEnd, long exponent)
{
    long integerDigits = -1, firstSignificant = -1, index = 0;
    for (const char* p = mantissa; p < mantissaEnd; ++p) {
        if (*p == '.') {
            integerDigits = index;
            continue;
        }
        if (firstSignificant < 0 && *p != '0') firstSignificant = index;
        ++index;
    }
    if (integerDigits < 0) integerDigits = index;
    return integerDigits - firstSignificant - 1 + exponent;
}

static const char* SkipBlanks(const char* p)
{
    while (IsBlank(*p)) ++p;
    return p;
}

// The parts of the number at the start of a text, as atof reads it: blanks,
// an optional sign, digits with an optional point, then an exponent only
// when digits follow its sign.
struct DecimalExtent {
    bool        negative;
    const char* mantissa;     // first digit or point
    const char* mantissaEnd;  // just after the last digit before the exponent
    long        exponent;     // its value, held at 100000 and above
    const char* end;          // just after the number
};

// False when the text starts with no number.
static bool FindDecimal(const char* text, DecimalExtent& d)
{
    const char* p = SkipBlanks(text);
    d.negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    d.mantissa = p;
    bool anyDigit = IsDigit(*p);
    while (IsDigit(*p)) ++p;
    if (*p == '.' && (anyDigit || IsDigit(p[1]))) {
        anyDigit = true;
        for (++p; IsDigit(*p); ++p) {}
    }
    if (!anyDigit) return false;
    d.mantissaEnd = p;

    d.exponent = 0;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        bool negativeExponent = *q == '-';
        if (*q == '+' || *q == '-') ++q;
        if (IsDigit(*q)) {
            for (; IsDigit(*q); ++q)
                if (d.exponent < 100000) d.exponent = d.exponent * 10 + (*q - '0');
            if (negativeExponent) d.exponent = -d.exponent;
            p = q;
        }
    }
    d.end = p;
    return true;
}

double ParseDecimal(const char* text)
{
    DecimalExtent d;
    if (!FindDecimal(text, d)) return 0.0;
    double value = 0.0;
    if (!DecimalToDouble(d.mantissa, d.end, value))
        value = LeadingExponent(d.mantissa, d.mantissaEnd, d.exponent) >= 0 ? HUGE_VAL : 0.0;
    return d.negative ? -value : value;
}

bool DecimalReadsWhole(const char* text)
{
    if (*SkipBlanks(text) == '\0') return true;
    DecimalExtent d;
    return FindDecimal(text, d) && *SkipBlanks(d.end) == '\0';
}

bool ReadWholeNumber(const char* text, int& value, bool& outOfRange)
{
    value = 0;
    outOfRange = false;
    const char* p = SkipBlanks(text);
    if (*p == '\0') return true;
    const char* digits = *p == '+' || *p == '-' ? p + 1 : p;
    const char* end = digits;
    while (IsDigit(*end)) ++end;
    if (end == digits || *SkipBlanks(end) != '\0') return false;

    // from_chars takes a minus sign but not a plus
    std::from_chars_result parsed = std::from_chars(*p == '-' ? p : digits, end, value);
    if (parsed.ec == std::errc::result_out_of_range) {
        value = 0;
        outOfRange = true;
        return false;
    }
    return true;
}

static std::size_t CopyWord(const char* word, char* text)
{
    std::size_t length = std::strlen(word);
    std::memcpy(text, word, length + 1);
    return length;
}

__extension__ typedef unsigned __int128 Wide;

static const std::uint32_t PowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Below 2^53 every double is mantissa / 2^shift with the mantissa below
// 2^53, so its fraction times 10^9 fits 128 bits: the decimals and the
// remainder that decides their rounding come out exact, and the rounding
// is printf's, half to even. This path is the pass's formatting cost.
static constexpr double ExactLimit = 9007199254740992.0;   // 2^53

static char* WriteDigits(std::uint64_t number, int width, char* at)
{
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number || count < width);
    while (count) *at++ = digits[--count];
    return at;
}

static char* WriteExactFixed(double value, int decimals, char* at)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    int biasedExponent = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biasedExponent) mantissa |= std::uint64_t{1} << 52;
    else biasedExponent = 1;   // subnormal
    int shift = 1075 - biasedExponent;   // value = mantissa / 2^shift, shift >= 0 below 2^53

    std::uint64_t whole = shift < 64 ? mantissa >> shift : 0;
    std::uint64_t fraction = shift < 64 ? mantissa - (whole << shift) : mantissa;
    std::uint64_t unit = PowersOfTen[decimals];
    std::uint64_t decimalDigits = 0;
    // From 2^-84 down the scaled fraction (below 2^83) is under half a unit.
    if (fraction && shift <= 84) {
        Wide scaled = Wide{fraction} * unit;
        decimalDigits = static_cast<std::uint64_t>(scaled >> shift);
        Wide rest = scaled - (Wide{decimalDigits} << shift);
        Wide half = Wide{1} << (shift - 1);
        bool odd = (decimals ? decimalDigits : whole) & 1;
        if (rest > half || (rest == half && odd)) ++decimalDigits;
        if (decimalDigits == unit) {
            ++whole;
            decimalDigits = 0;
        }
    }
    if (bits >> 63) *at++ = '-';
    at = WriteDigits(whole, 1, at);
    if (decimals) {
        *at++ = '.';
        at = WriteDigits(decimalDigits, decimals, at);
    }
    return at;
}

// Above 2^53 a double is a whole number, which the printf of every build
// writes exactly (glibc, MinGW-w64's own, Emscripten's); "%.0f" has no
// point, so no locale can change it.
static char* WriteWholeFixed(double value, int decimals, char* at)
{
    int written = std::snprintf(at, NumberTextSize - 11, "%.0f", value);
    at += written > 0 ? written : 0;
    if (decimals) {
        *at++ = '.';
        std::memset(at, '0', static_cast<std::size_t>(decimals));
        at += decimals;
    }
    return at;
}

std::size_t FormatFixed(double value, int decimals, char* text)
{
    if (std::isnan(value)) return CopyWord("не число"_cp1251, text);
    if (std::isinf(value)) return CopyWord(value > 0 ? "бесконечность"_cp1251 : "-бесконечность"_cp1251, text);

    char* end = std::fabs(value) < ExactLimit ? WriteExactFixed(value, decimals, text) : WriteWholeFixed(value, decimals, text);
    *end = '\0';
    return static_cast<std::size_t>(end - text);
}
