// The handbook feed replaced by a feed the lathe offers, from its
// longitudinal or its cross feeds as the cutter feeds along or across the axis.
#include "MachineStages.h"

#include "MachinePassport.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"

void FitFeedToMachine(CalcRecord& r)
{
    r.handbookFeed = r.feed;
    if (const MachinePassport* passport = PassportOf(r.machineModelIndex)) {
        r.motorPower      = passport->motorPower;
        r.driveEfficiency = passport->driveEfficiency;

        const Series* series = nullptr;
        if (FeedsAlongAxis(r.cutterTypeIndex))
            series = &passport->longitudinalFeeds;
        else if (FeedsAcrossAxis(r.cutterTypeIndex))
            series = &passport->crossFeeds;
        if (series) {
            r.feed = FitToSeries(r.feed, *series);
            NoteSeriesFit(r.lookups, HandbookTable::LatheFeeds, *series, FeedInput, r.handbookFeed, r.feed);
        }
    }
}
