// The handbook's laws of cutting raise numbers to exponents from its
// tables, and many of those exponents are 1: such a power is the number
// itself, exactly what std::pow returns, without its logarithm.
//
// The other powers repeat from job to job: the tool life is always the
// same, feeds come from a lathe's series, strengths and depths from a few
// handbook values. A small table keeps the powers last computed, keyed by
// the exact bits of base and exponent, so a repeated power is the very
// value std::pow gave for it.
#ifndef TOCH_POWER_LAW_H
#define TOCH_POWER_LAW_H

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

struct RememberedPower {
    std::uint64_t baseBits, exponentBits;
    double        power;
};

// A slot for each value of the top bits of a mix of base and exponent.
// Every slot starts with the exponent 1, which never reaches the table.
const int RememberedPowerSlotBits = 10;
using RememberedPowerTable = std::array<RememberedPower, std::size_t{ 1 } << RememberedPowerSlotBits>;
extern RememberedPowerTable rememberedPowers;

inline double Power(double base, double exponent)
{
    if (exponent == 1) return base;
    auto baseBits = std::bit_cast<std::uint64_t>(base);
    auto exponentBits = std::bit_cast<std::uint64_t>(exponent);
    std::uint64_t mixed = baseBits * 0x9E3779B97F4A7C15ull ^ exponentBits * 0xC2B2AE3D27D4EB4Full;
    RememberedPower& slot = rememberedPowers[mixed >> (64 - RememberedPowerSlotBits)];
    if (slot.baseBits != baseBits || slot.exponentBits != exponentBits) {
        slot.baseBits = baseBits;
        slot.exponentBits = exponentBits;
        slot.power = std::pow(base, exponent);
    }
    return slot.power;
}

#endif
