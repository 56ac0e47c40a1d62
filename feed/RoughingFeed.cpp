// Roughing feed for the turning cutters (through-turning, boring, facing),
// from the handbook tables of feeds for rough external turning, by part
// diameter and depth of cut. Steels share one table, cast irons the other.
#include "FeedStages.h"
#include "FeedTables.h"

#include "core/Bands.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"

// Three cells of the cast-iron table, where the steel table has a feed, are
// left without a feed (NoFeed) too: the handbook has no figure to take.

// Columns of both tables: depth of cut t, mm, up to 3, 3 to 5, 5 to 8, 8 to
// 12 and above 12 (each band takes its upper bound, not its lower one).
static const DepthBand RoughingDepthBands[DepthBandCount] = {
    { 3 }, { 5 }, { 8 }, { 12 }, { Unbounded },
};

// The handbook's feed for rough external turning, boring and facing of
// carbon and chromium steels, whatever the tool material: S, mm/rev, by part
// diameter D, mm (a row takes D above the bound of the row before, up to
// and including its own; nothing above 2500 mm) and by depth band.
static const RoughingFeedRow SteelRoughingFeeds[] = {
    {   20, { 0.3, NoFeed, NoFeed, NoFeed, NoFeed } },
    {   40, { 0.4, 0.3,    NoFeed, NoFeed, NoFeed } },
    {   60, { 0.5, 0.4,    0.3,    NoFeed, NoFeed } },
    {  100, { 0.6, 0.5,    0.5,    0.4,    NoFeed } },
    {  400, { 0.8, 0.7,    0.6,    0.5,    NoFeed } },
    {  500, { 1.1, 1.0,    0.7,    0.6,    0.4    } },
    {  600, { 1.2, 1.0,    0.8,    0.6,    0.1    } },
    { 1000, { 1.2, 1.1,    0.9,    0.8,    0.7    } },
    { 2500, { 1.3, 1.3,    1.2,    1.1,    1.0    } },
};

// The handbook's feed for rough external turning, boring and facing of grey
// and malleable cast irons, whatever the tool material: S, mm/rev, by part
// diameter D, mm, and depth band, with the bands of the steel table.
static const RoughingFeedRow CastIronRoughingFeeds[] = {
    {   20, { NoFeed, NoFeed, NoFeed, NoFeed, NoFeed } },
    {   40, { 0.4,    NoFeed, NoFeed, NoFeed, NoFeed } },
    {   60, { 0.6,    0.5,    0.4,    NoFeed, NoFeed } },
    {  100, { 0.8,    0.7,    0.6,    0.5,    NoFeed } },
    {  400, { 1.0,    0.8,    0.8,    0.6,    NoFeed } },
    {  500, { 1.3,    1.2,    1.0,    0.7,    NoFeed } },
    {  600, { 1.5,    1.2,    1.0,    0.9,    0.8    } },
    { 1000, { 1.5,    1.3,    1.0,    1.0,    0.9    } },
    { 2500, { 1.6,    1.6,    1.4,    1.3,    1.2    } },
};

std::span<const DepthBand>       RoughingDepthBandTable()    { return RoughingDepthBands; }
std::span<const RoughingFeedRow> SteelRoughingFeedTable()    { return SteelRoughingFeeds; }
std::span<const RoughingFeedRow> CastIronRoughingFeedTable() { return CastIronRoughingFeeds; }

void ChooseRoughingFeed(CalcRecord& r)
{
    const RoughingFeedRow* row = nullptr;
    const RoughingFeedRow* table;
    HandbookTable noted;
    if (IsSteel(r.workMaterial)) {
        row = FindBand(SteelRoughingFeeds, &RoughingFeedRow::partDiameterUpToMm, r.partDiameter);
        table = SteelRoughingFeeds;
        noted = HandbookTable::SteelRoughingFeeds;
    } else if (IsCastIron(r.workMaterial)) {
        row = FindBand(CastIronRoughingFeeds, &RoughingFeedRow::partDiameterUpToMm, r.partDiameter);
        table = CastIronRoughingFeeds;
        noted = HandbookTable::CastIronRoughingFeeds;
    } else {
        return;
    }

    const DepthBand* column = FindBand(RoughingDepthBands, &DepthBand::depthUpToMm, r.depthOfCut);
    double feed = row && column ? row->feedMmPerRev[column - RoughingDepthBands] : NoFeed;
    if (feed != NoFeed) r.feed = feed;
    NoteLookup(r.lookups, noted, feed != NoFeed ? static_cast<int>(row - table) : NoRow,
               { { PartDiameterInput, r.partDiameter }, { DepthOfCutInput, r.depthOfCut } });
}
