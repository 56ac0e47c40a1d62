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

double ParseDecimal(const char* text)
{
    const char* p = text;
    while (IsBlank(*p)) ++p;

    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }

    // The number's extent as atof reads it: digits with an optional point,
    // then an exponent only when digits follow its sign.
    const char* mantissa = p;
    bool anyDigit = IsDigit(*p);
    while (IsDigit(*p)) ++p;
    if (*p == '.' && (anyDigit || IsDigit(p[1]))) {
        anyDigit = true;
        for (++p; IsDigit(*p); ++p) {}
    }
    if (!anyDigit) return 0.0;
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
    std::from_chars_result parsed = std::from_chars(mantissa, p, value, std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range)
        value = LeadingExponent(mantissa, mantissaEnd, exponent) >= 0 ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

static std::size_t CopyWord(const char* word, char* text)
{
    std::size_t length = std::strlen(word);
    std::memcpy(text, word, length + 1);
    return length;
}

std::size_t FormatFixed(double value, int decimals, char* text)
{
    if (std::isnan(value)) return CopyWord("не число", text);
    if (std::isinf(value)) return CopyWord(value > 0 ? "бесконечность" : "-бесконечность", text);

    std::to_chars_result written =
        std::to_chars(text, text + NumberTextSize - 1, value, std::chars_format::fixed, decimals);
    *written.ptr = '\0';
    return static_cast<std::size_t>(written.ptr - text);
}
