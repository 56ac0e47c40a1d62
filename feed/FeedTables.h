// The handbook feed tables, as the stages read them: their rows, and the
// tables themselves read-only for the help document, which prints them.
#ifndef TOCH_FEED_TABLES_H
#define TOCH_FEED_TABLES_H

#include <span>

// Roughing with the turning cutters. A cell without a feed: the handbook
// gives none for that pairing.
const double NoFeed = 0.0;

enum { DepthBandCount = 5 };

// A column of both roughing tables: a band of depths of cut t, mm
struct DepthBand { double depthUpToMm; };

struct RoughingFeedRow {
    double partDiameterUpToMm;                  // D, mm, upper bound of the row
    double feedMmPerRev[DepthBandCount];        // by depth band
};

std::span<const DepthBand>       RoughingDepthBandTable();
std::span<const RoughingFeedRow> SteelRoughingFeedTable();
std::span<const RoughingFeedRow> CastIronRoughingFeedTable();

// Finishing: a column is a band of nose radii r, mm; a row one Ra of the list.
enum { NoseRadiusBandCount = 6 };

struct NoseRadiusBand { double noseRadiusUpToMm; };

struct FinishingFeedRow {
    int    roughness;                           // index in RoughnessList
    double feedMmPerRev[NoseRadiusBandCount];
};

std::span<const NoseRadiusBand>   FinishingNoseRadiusBandTable();
std::span<const FinishingFeedRow> FinishingFeedTable();

// Parting off and grooving: a band of cutter widths b, mm, above
// widthAboveMm, up to and including widthUpToMm; the first band of the
// table has no lower bound.
struct WidthBand {
    double widthAboveMm;
    double widthUpToMm;
    double feedMmPerRev;
};

struct CutOffFeedRow {
    double    partDiameterUpToMm;
    WidthBand steel;
    WidthBand castIron;
};

std::span<const CutOffFeedRow> CutOffFeedTable();

#endif
