// Operation kind, depth of cut and the handbook feed tables.
#ifndef TOCH_FEED_STAGES_H
#define TOCH_FEED_STAGES_H

#include "core/CalcRecord.h"

// Operation kind, depth of cut t and travel length L from the cutter type.
void DetermineOperationAndDepth(CalcRecord& r);

// Handbook feed S, mm/rev, for roughing with a turning cutter.
void ChooseRoughingFeed(CalcRecord& r);

// Handbook feed S, mm/rev, for finishing, by roughness and nose radius.
void ChooseFinishingFeed(CalcRecord& r);

// Handbook feed S, mm/rev, for roughing with a parting-off or grooving cutter.
void ChooseCutOffFeed(CalcRecord& r);

#endif
