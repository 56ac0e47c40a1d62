// Number texts without the C runtime's printf and atof: glibc and the
// Windows runtime differ in rounding, in non-finite values and in the
// decimal separator that a locale may impose.
#include "TextNumber.h"

#include <charconv>
#include <cmath>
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

// The texts a user types are short: up to 15 digits and a power of ten up
// to 1e22 are exact doubles, so one multiplication or division gives the
// correctly rounded value, the same that from_chars gives. The digits are
// gathered while the text is read; a text with more goes to from_chars.
static bool ShortDecimalValue(unsigned long long digits, std::size_t digitCount, long exponent, double& value)
{
    static const double Powers[] = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
    };
    const long MaxPower = 22;
    const std::size_t MaxDigits = 15;
    if (digitCount > MaxDigits || exponent < -MaxPower || exponent > MaxPower) return false;
    double exact = static_cast<double>(digits);
    value = exponent < 0 ? exact / Powers[-exponent] : exact * Powers[exponent];
    return true;
}

double ParseDecimal(const char* text)
{
    const char* p = text;
    while (IsBlank(*p)) ++p;

    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }

    // The digits as one whole number (it may wrap past 19 digits, when only
    // from_chars is used) and the power of ten of its last digit.
    unsigned long long digits = 0;
    std::size_t digitCount = 0;
    long pointExponent = 0;
    const char* mantissa = p;
    for (; IsDigit(*p); ++p, ++digitCount) digits = digits * 10 + static_cast<unsigned>(*p - '0');
    if (*p == '.' && (digitCount > 0 || IsDigit(p[1]))) {
        for (++p; IsDigit(*p); ++p, ++digitCount, --pointExponent)
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
    }
    if (digitCount == 0) return 0.0;
    const char* mantissaEnd = p;

    long exponent = 0;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        bool negativeExponent = false;
        if (*q == '+' || *q == '-') {
            negativeExponent = *q == '-';
            ++q;
        }
        if (IsDigit(*q)) {
            while (IsDigit(*q)) {
                if (exponent < 100000) exponent = exponent * 10 + (*q - '0');
                ++q;
            }
            if (negativeExponent) exponent = -exponent;
            p = q;
        }
    }

    double value = 0.0;
    if (!ShortDecimalValue(digits, digitCount, exponent + pointExponent, value)) {
        std::from_chars_result parsed = std::from_chars(mantissa, p, value, std::chars_format::general);
        if (parsed.ec == std::errc::result_out_of_range)
            value = LeadingExponent(mantissa, mantissaEnd, exponent) >= 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

static std::size_t CopyWord(const char* word, char* text)
{
    std::size_t length = std::strlen(word);
    std::memcpy(text, word, length + 1);
    return length;
}

// Two decimal digits of each number below 100
static const char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Most results are moderate numbers whose last shown digit is not near a
// rounding tie; for those one multiplication gives the correctly rounded
// text, without the exact arithmetic of to_chars. Below 1e9 the product's
// own rounding error stays under 2.5e-4 of the last digit.
template <int Decimals>
static bool FormatFixedFast(double value, char* text, std::size_t& length)
{
    static_assert(Decimals >= 0 && Decimals <= 3);
    static const unsigned long long Powers[] = {
        1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000,
    };
    const unsigned long long Unit = Powers[Decimals];  // one in the last shown digit
    double magnitude = std::fabs(value);
    if (!(magnitude < 1e9)) return false;
    double scaled = magnitude * static_cast<double>(Unit);
    // scaled is not negative and below 2^63, so the conversion is floor
    unsigned long long whole = static_cast<unsigned long long>(scaled);
    double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) < 1e-3) return false;
    unsigned long long digits = whole + (fraction > 0.5 ? 1 : 0);
    unsigned long long integer = digits / Unit;
    unsigned decimalDigits = static_cast<unsigned>(digits % Unit);

    // How many digits stand before the point (one at least), then the
    // digits written from the last one back.
    int count = 1;
    while (integer >= Powers[count]) ++count;
    char* out = text;
    if (std::signbit(value)) *out++ = '-';
    char* end = out + count + (Decimals > 0 ? 1 + Decimals : 0);
    *end = '\0';
    char* p = end;
    if constexpr (Decimals == 3) {
        p -= 3;
        p[0] = static_cast<char>('0' + decimalDigits / 100);
        std::memcpy(p + 1, &DigitPairs[2 * (decimalDigits % 100)], 2);
    } else if constexpr (Decimals == 2) {
        p -= 2;
        std::memcpy(p, &DigitPairs[2 * decimalDigits], 2);
    } else if constexpr (Decimals == 1) {
        *--p = static_cast<char>('0' + decimalDigits);
    }
    if constexpr (Decimals > 0) *--p = '.';
    for (; integer >= 100; integer /= 100) {
        p -= 2;
        std::memcpy(p, &DigitPairs[2 * (integer % 100)], 2);
    }
    if (integer >= 10) {
        p -= 2;
        std::memcpy(p, &DigitPairs[2 * integer], 2);
    } else {
        *--p = static_cast<char>('0' + integer);
    }
    length = static_cast<std::size_t>(end - text);
    return true;
}

static bool FormatFixedFast(double value, int decimals, char* text, std::size_t& length)
{
    switch (decimals) {
    case 0:  return FormatFixedFast<0>(value, text, length);
    case 1:  return FormatFixedFast<1>(value, text, length);
    case 2:  return FormatFixedFast<2>(value, text, length);
    case 3:  return FormatFixedFast<3>(value, text, length);
    default: return false;
    }
}

std::size_t FormatFixed(double value, int decimals, char* text)
{
    if (std::isnan(value)) return CopyWord("не число", text);
    if (std::isinf(value)) return CopyWord(value > 0 ? "бесконечность" : "-бесконечность", text);

    std::size_t length;
    if (FormatFixedFast(value, decimals, text, length)) return length;

    std::to_chars_result written =
        std::to_chars(text, text + NumberTextSize - 1, value, std::chars_format::fixed, decimals);
    *written.ptr = '\0';
    return static_cast<std::size_t>(written.ptr - text);
}
