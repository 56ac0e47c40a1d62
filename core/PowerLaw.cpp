#include "PowerLaw.h"

static constexpr std::uint64_t ExponentOneBits = 0x3FF0000000000000ull;

static constexpr std::array<RememberedPower, 1024> EmptyPowers()
{
    std::array<RememberedPower, 1024> slots{};
    for (RememberedPower& slot : slots) slot = { 0, ExponentOneBits, 0 };
    return slots;
}

constinit std::array<RememberedPower, 1024> rememberedPowers = EmptyPowers();
