#include "PowerLaw.h"

static constexpr std::uint64_t ExponentOneBits = 0x3FF0000000000000ull;

static constexpr RememberedPowerTable EmptyPowers()
{
    RememberedPowerTable slots{};
    for (RememberedPower& slot : slots) slot = { 0, ExponentOneBits, 0 };
    return slots;
}

constinit RememberedPowerTable rememberedPowers = EmptyPowers();
