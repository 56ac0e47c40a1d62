// The handbook's laws of cutting raise numbers to exponents from its
// tables, and many of those exponents are 1: such a power is the number
// itself, exactly what std::pow returns, without its logarithm.
#ifndef TOCH_POWER_LAW_H
#define TOCH_POWER_LAW_H

#include <cmath>

inline double Power(double base, double exponent)
{
    return exponent == 1 ? base : std::pow(base, exponent);
}

#endif
