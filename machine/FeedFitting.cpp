// The handbook feed replaced by a feed the lathe offers, from its
// longitudinal or its cross feeds as the cutter feeds along or across the axis.
#include "MachineStages.h"

#include "MachinePassport.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"

void FitFeedToMachine(CalcRecord& r)
{
    if (const MachinePassport* passport = PassportOf(r.machineModelIndex)) {
        r.motorPower      = passport->motorPower;
        r.driveEfficiency = passport->driveEfficiency;

        if (FeedsAlongAxis(r.cutterTypeIndex))
            r.feed = FitToSeries(r.feed, passport->longitudinalFeeds);
        else if (FeedsAcrossAxis(r.cutterTypeIndex))
            r.feed = FitToSeries(r.feed, passport->crossFeeds);
    }
}
