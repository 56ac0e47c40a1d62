// Cut-off feed for parting-off and grooving cutters: the handbook pairs each
// band of part diameters with one band of cutter widths (the wider cutter
// for the larger part) and gives one feed for each pair. The depth of cut of
// these cutters is the cutter width b.
#include "FeedStages.h"
#include "FeedTables.h"

#include "core/Bands.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"

// The handbook's feed for parting off and grooving of steels and of cast
// irons: S, mm/rev, by part diameter D, mm (a row
// takes D above the bound of the row before, up to and including its own;
// the last row has no upper bound), for the row's width band of steels and
// of cast irons. A width outside the row's band has no feed. Steels have
// no feed for 6 < b <= 8 mm at 100 < D <= 150 mm, where cast irons have one;
// none is made up for them.
static const CutOffFeedRow CutOffFeeds[] = {
    {        20, { -Unbounded, 3, 0.06 }, { -Unbounded, 3, 0.11 } },
    {        40, {  3,  4, 0.1  },        {  3,  4, 0.16 } },
    {        60, {  4,  5, 0.13 },        {  4,  5, 0.2  } },
    {       100, {  5,  8, 0.16 },        {  5,  8, 0.24 } },
    {       150, {  8, 10, 0.18 },        {  6, 10, 0.3  } },
    { Unbounded, { 10, 15, 0.28 },        { 10, 15, 0.4  } },
};

std::span<const CutOffFeedRow> CutOffFeedTable() { return CutOffFeeds; }

void ChooseCutOffFeed(CalcRecord& r)
{
    const CutOffFeedRow* row = FindBand(CutOffFeeds, &CutOffFeedRow::partDiameterUpToMm, r.partDiameter);
    const WidthBand* band = nullptr;
    if (row && IsSteel(r.workMaterial))
        band = &row->steel;
    else if (row && IsCastIron(r.workMaterial))
        band = &row->castIron;

    double width = r.depthOfCut;
    bool found = band && width > band->widthAboveMm && width <= band->widthUpToMm;
    if (found) r.feed = band->feedMmPerRev;
    NoteLookup(r.lookups, HandbookTable::CutOffFeeds, found ? static_cast<int>(row - CutOffFeeds) : NoRow,
               { { PartDiameterInput, r.partDiameter }, { CutterWidthInput, width },
                 { WorkMaterialInput, static_cast<double>(r.workMaterial) } });
}
