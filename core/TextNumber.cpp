// Number texts without the C runtime's printf and atof: glibc and the
// Windows runtime differ in rounding, in non-finite values and in the
// decimal separator that a locale may impose.
#include "TextNumber.h"

#include "DecimalConversion.h"
#include "core/Cp1251.h"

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

std::size_t FormatFixed(double value, int decimals, char* text)
{
    if (std::isnan(value)) return CopyWord("не число"_cp1251, text);
    if (std::isinf(value)) return CopyWord(value > 0 ? "бесконечность"_cp1251 : "-бесконечность"_cp1251, text);

    char* end = DoubleToFixed(value, decimals, text, text + NumberTextSize - 1);
    *end = '\0';
    return static_cast<std::size_t>(end - text);
}
