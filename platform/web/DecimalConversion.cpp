// Emscripten's C library has no floating-point charconv. Its printf and
// strtod round exactly and know no locale's decimal separator, but are
// slow there (strtod computes in software 128-bit floating point), so the
// numbers the calculation meets take exact short ways first: texts of few
// digits with a small exponent, and values below 10^15 with at most nine
// decimals.
#include "core/DecimalConversion.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Exact when the digits make an integer below 2^53 and the power of ten is
// at most 22: both are doubles exactly, so one multiplication or division
// rounds once, correctly.
static bool ShortDecimal(const char* first, const char* last, double& value)
{
    static const double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t digits = 0;
    long exponent = 0;
    int count = 0;
    bool point = false;
    const char* p = first;
    for (; p < last && ((*p >= '0' && *p <= '9') || *p == '.'); ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        if (digits == 0 && *p == '0') {
            if (point) --exponent;
            continue;
        }
        if (++count > 15) return false;
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        if (point) --exponent;
    }
    if (p < last) {
        if (*p != 'e' && *p != 'E') return false;
        ++p;
        bool negative = p < last && *p == '-';
        if (p < last && (*p == '+' || *p == '-')) ++p;
        long written = 0;
        for (; p < last; ++p) {
            if (*p < '0' || *p > '9' || written > 1000) return false;
            written = written * 10 + (*p - '0');
        }
        exponent += negative ? -written : written;
    }
    if (digits == 0) {
        value = 0.0;
        return true;
    }
    if (exponent < -22 || exponent > 22) return false;
    value = exponent < 0 ? static_cast<double>(digits) / PowersOfTen[-exponent]
                         : static_cast<double>(digits) * PowersOfTen[exponent];
    return true;
}

bool DecimalToDouble(const char* first, const char* last, double& value)
{
    if (ShortDecimal(first, last, value)) return true;
    std::string digits(first, last);
    errno = 0;
    value = std::strtod(digits.c_str(), nullptr);
    // strtod says ERANGE for subnormal results too; only lost values are out of range
    return errno != ERANGE || (value != 0.0 && !std::isinf(value));
}

__extension__ typedef unsigned __int128 Wide;

// value * 10^decimals rounded to an integer, half to even, as printf
// rounds; exact: value is m * 2^e with m below 2^53, and m * 10^decimals
// stays below 2^83.
static Wide ScaledAndRounded(double value, int decimals)
{
    int exponent = 0;
    double fraction = std::frexp(std::fabs(value), &exponent);   // value = fraction * 2^exponent, fraction in [0.5, 1)
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    Wide scaled = mantissa;
    for (int i = 0; i < decimals; ++i) scaled *= 10;
    if (exponent >= 0) return scaled << exponent;
    int shift = -exponent;
    if (shift > 100) return 0;   // below a half whatever the digits
    Wide whole = scaled >> shift;
    Wide rest = scaled - (whole << shift);
    Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (whole & 1))) ++whole;
    return whole;
}

static char* WriteDigits(std::uint64_t number, int width, char* at)
{
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number || count < width);
    while (count) *at++ = digits[--count];
    return at;
}

char* DoubleToFixed(double value, int decimals, char* first, char* last)
{
    if (std::isfinite(value) && std::fabs(value) < 1e15 && decimals >= 0 && decimals <= 9 && last - first >= 40) {
        std::uint64_t unit = 1;
        for (int i = 0; i < decimals; ++i) unit *= 10;
        Wide scaled = ScaledAndRounded(value, decimals);
        char* at = first;
        if (std::signbit(value)) *at++ = '-';
        at = WriteDigits(static_cast<std::uint64_t>(scaled / unit), 1, at);
        if (decimals > 0) {
            *at++ = '.';
            at = WriteDigits(static_cast<std::uint64_t>(scaled % unit), decimals, at);
        }
        return at;
    }
    int written = std::snprintf(first, static_cast<std::size_t>(last - first) + 1, "%.*f", decimals, value);
    if (written < 0) return first;
    return written > last - first ? last : first + written;
}
