// The lathe's feed, the cutting speed and the lathe's spindle speed.
#ifndef TOCH_MACHINE_STAGES_H
#define TOCH_MACHINE_STAGES_H

#include "core/CalcRecord.h"

// Handbook feed replaced by a feed the lathe offers; the lathe's drive data
// copied into the record.
void FitFeedToMachine(CalcRecord& r);

// Cutting speed V, m/min, for a tool life of 60 minutes.
void ComputeCuttingSpeed(CalcRecord& r);

// Spindle speed n on the blank diameter, fitted to the lathe, and the
// actual cutting speed at it.
void ComputeSpindleSpeed(CalcRecord& r);

#endif
