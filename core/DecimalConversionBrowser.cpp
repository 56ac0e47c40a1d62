// Emscripten's C library has no floating-point charconv. Its strtod
// rounds exactly and knows no locale's decimal separator, but is slow
// there (it computes in software 128-bit floating point), so the texts the
// calculation meets take an exact short way first: few digits with a small
// exponent.
#include "DecimalConversion.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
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
