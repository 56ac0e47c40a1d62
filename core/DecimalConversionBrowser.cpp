// Emscripten's C library has no floating-point charconv. Its strtod
// rounds exactly and knows no locale's decimal separator, but is slow
// there (it computes in software 128-bit floating point), so the texts the
// calculation meets take an exact short way first: few digits with a small
// exponent.
#include "DecimalConversion.h"

#include <algorithm>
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

// The digits of value with precision significant digits, and the power of
// ten of the first, from printf's %e.
static void Digits(double value, int precision, std::string& digits, int& exponent)
{
    char text[DoubleTextSize + 8];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, value);
    digits.clear();
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    exponent = *p == 'e' ? std::atoi(p + 1) : 0;
}

std::size_t ShortestDecimal(double value, char* text)
{
    std::string sign = std::signbit(value) ? "-" : "";
    double magnitude = std::fabs(value);
    std::string digits;
    int exponent = 0;
    if (magnitude == 0) {
        digits = "0";
    } else {
        for (int precision = 1; precision <= 17; ++precision) {
            Digits(magnitude, precision, digits, exponent);
            std::string back = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
            double read = 0;
            if (DecimalToDouble(back.data(), back.data() + back.size(), read) && read == magnitude) break;
        }
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    }
    // Fixed: the digits with the point placed, zeros added as needed
    std::string fixed;
    int count = static_cast<int>(digits.size());
    if (exponent < 0)
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    else if (exponent + 1 >= count) {
        // A whole number: its exact digits, as charconv writes them
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", magnitude);
        fixed = whole;
    }
    else
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." + digits.substr(static_cast<std::size_t>(exponent + 1));
    // With an exponent of at least two digits, as printf writes it
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    std::string scientific = digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + power;
    std::string shortest = sign + (scientific.size() < fixed.size() ? scientific : fixed);
    std::size_t length = shortest.copy(text, DoubleTextSize - 1);
    text[length] = '\0';
    return length;
}

std::size_t GeneralDecimal(double value, int precision, char* text)
{
    int length = std::snprintf(text, DoubleTextSize, "%.*g", precision, value);
    return length < 0 ? 0 : std::min(static_cast<std::size_t>(length), static_cast<std::size_t>(DoubleTextSize - 1));
}
