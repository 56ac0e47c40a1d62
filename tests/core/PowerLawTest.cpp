#include "core/PowerLaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>

// Does Power give what the library's pow gives, bit for bit (not a number
// staying not a number), when asked twice: the second time from the table
// while the power's slot still holds it?
static bool AgreesWithPowTwice(double base, double exponent)
{
    volatile double e = exponent;  // no folding at compile time: the library's pow
    double expected = std::pow(base, e);
    for (int ask = 0; ask < 2; ++ask) {
        double got = Power(base, exponent);
        bool same = std::isnan(expected) ? std::isnan(got) : std::memcmp(&got, &expected, sizeof got) == 0;
        if (!same) return false;
    }
    return true;
}

// Remembered powers must be the very values std::pow gives, whatever was
// asked before: many more bases and exponents than the table has slots
// force slots to be taken over.
TEST(PowerLaw, RememberedPowersAreStdPowBitForBit)
{
    const double exponents[] = { 0.15, 0.2, 0.25, 0.35, 0.45, 0.75, -0.15, -1.0, 1.75, 0, 0.72, 2 };
    const int Steps = 3000;
    static_assert(std::size(exponents) * Steps > std::tuple_size_v<RememberedPowerTable> * 10);
    for (int round = 0; round < 2; ++round) {
        for (double exponent : exponents) {
            for (int step = 0; step < Steps; ++step) {
                double base = 0.05 + step * 0.0137;
                ASSERT_TRUE(AgreesWithPowTwice(base, exponent)) << base << " ^ " << exponent;
            }
        }
    }
    // One base under more exponents than there are slots: some two of them
    // share a slot, which must not give one the other's power.
    for (int step = 1; step <= 4 * Steps; ++step)
        ASSERT_TRUE(AgreesWithPowTwice(0.4, step * 0.001)) << "0.4 ^ " << step * 0.001;
}

// The shortcut for an exponent of 1 and the remembered powers must give
// what std::pow gives, bit for bit, for every kind of base: zeros,
// subnormals, powers of two, huge, negative, infinite; not a number stays
// not a number.
TEST(PowerLaw, AgreesWithPowBitForBit)
{
    std::mt19937_64 random(20261231);
    auto check = [](double base, double exponent) {
        ASSERT_TRUE(AgreesWithPowTwice(base, exponent)) << base << " ^ " << exponent;
    };
    for (double base : { 0.0, -0.0, 1.0, -1.0, 2.0, 0.5, 1024.0, 5e-324, -5e-324, 2.2250738585072014e-308,
                         std::numeric_limits<double>::max(), HUGE_VAL, -HUGE_VAL, std::nan("") })
        for (double exponent : { 1.0, 0.0, 0.75, -0.15, 1.75 }) check(base, exponent);
    for (int i = 0; i < 1000000; ++i) {
        std::uint64_t bits = random();
        double base;
        std::memcpy(&base, &bits, sizeof base);
        check(base, 1.0);
        check(std::ldexp(1.0, static_cast<int>(random() % 2098) - 1074), 1.0);
    }
}
