// Finishing feed, limited by the roughness the part must reach: the
// handbook table of feeds for finish turning by roughness Ra and nose
// radius r. The work material and the cutter type do not enter it.
#include "FeedStages.h"
#include "FeedTables.h"

#include "core/Bands.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"

// Columns: nose radius r, mm, up to 0.4, 0.4 to 0.8, ... 2.0 to 2.4 (each
// band takes its upper bound, not its lower one); nothing above 2.4 mm.
static const NoseRadiusBand FinishingNoseRadiusBands[NoseRadiusBandCount] = {
    { 0.4 }, { 0.8 }, { 1.2 }, { 1.6 }, { 2.0 }, { 2.4 },
};

// The handbook's feed for finish turning by the surface roughness to reach:
// S, mm/rev, by Ra, micrometres (one row per Ra of the list, exact match),
// and the cutter's nose-radius band, for any work material and cutter.
static const FinishingFeedRow FinishingFeeds[RoughnessCount] = {
    { 0, { 0.07,  0.1,  0.12,  0.14, 0.15, 0.17 } },  // 0.63
    { 1, { 0.1,   0.13, 0.165, 0.19, 0.21, 0.23 } },  // 1.25
    { 2, { 0.144, 0.2,  0.246, 0.29, 0.32, 0.35 } },  // 2.5
    { 3, { 0.25,  0.33, 0.42,  0.49, 0.55, 0.6  } },  // 3.2
    { 4, { 0.35,  0.51, 0.63,  0.72, 0.8,  0.87 } },  // 6.3
    { 5, { 0.47,  0.66, 0.81,  0.94, 1.04, 1.14 } },  // 12.5
};

std::span<const NoseRadiusBand>   FinishingNoseRadiusBandTable() { return FinishingNoseRadiusBands; }
std::span<const FinishingFeedRow> FinishingFeedTable()           { return FinishingFeeds; }

void ChooseFinishingFeed(CalcRecord& r)
{
    int found = NoRow;
    for (const FinishingFeedRow& row : FinishingFeeds) {
        if (row.roughness != r.roughnessIndex) continue;
        const NoseRadiusBand* column =
            FindBand(FinishingNoseRadiusBands, &NoseRadiusBand::noseRadiusUpToMm, r.noseRadius);
        if (column) {
            r.feed = row.feedMmPerRev[column - FinishingNoseRadiusBands];
            found = static_cast<int>(&row - FinishingFeeds);
        }
        break;
    }
    NoteLookup(r.lookups, HandbookTable::FinishingFeeds, found,
               { { RoughnessInput, static_cast<double>(r.roughnessIndex) }, { NoseRadiusInput, r.noseRadius } });
}
