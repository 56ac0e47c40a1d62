/*
 * Fills the power table at compile time, so Power works even during static initialization.
 */
#include "PowerLaw.h"

static constexpr RememberedPowerTable EmptyPowers()
{
    RememberedPowerTable slots{};
    for (RememberedPower& slot : slots) slot = { 0, std::bit_cast<std::uint64_t>(1.0), 0 };
    return slots;
}

constinit RememberedPowerTable rememberedPowers = EmptyPowers();
