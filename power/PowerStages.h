// Cutting force, cutting power with the lathe's verdict, and main time.
#ifndef TOCH_POWER_STAGES_H
#define TOCH_POWER_STAGES_H

#include "core/CalcRecord.h"

// Tangential cutting force Pz, N, at the actual cutting speed.
void ComputeCuttingForce(CalcRecord& r);

// Cutting power N, kW, and whether the lathe's drive can deliver it.
void ComputeCuttingPower(CalcRecord& r);

// Main time T0, min, of one pass.
void ComputeMainTime(CalcRecord& r);

#endif
