// What the stages looked up in the handbook tables and the lathe's series
// during one pass: which table, by which inputs, and the row found or none.
// The stages note every lookup, so that a failed job can say which table
// had no row for which value; the calculation itself never reads them.
#ifndef TOCH_HANDBOOK_LOOKUPS_H
#define TOCH_HANDBOOK_LOOKUPS_H

#include <cstddef>
#include <initializer_list>

// The tables, in the order the stages consult them. A pass consults each
// at most once.
enum class HandbookTable : int {
    SteelRoughingFeeds,
    CastIronRoughingFeeds,
    CutOffFeeds,
    FinishingFeeds,
    LatheFeeds,                // the lathe's longitudinal or cross feeds
    SpeedMaterialFactors,      // Kmv
    SpeedSurfaceFactors,       // Kpv
    SpeedToolGradeFactors,     // Kiv
    SpeedApproachFactors,      // K phi v
    SpeedMinorApproachFactors, // K phi1 v
    SpeedNoseRadiusFactors,    // Krv
    TurningSpeedCoefficients,  // Cv, x, y, m
    CutOffSpeedCoefficients,   // Cv, y, m
    LatheSpindleSpeeds,
    ForceMaterialFactors,      // Kmp
    ForceApproachFactors,      // K phi p
    ForceRakeFactors,          // K gamma p, of the tool class's table
    ForceNoseRadiusFactors,    // Krp
    ForceCoefficients,         // Cp, x, y, n
    ApproachAllowances,        // y
    Count
};
const int HandbookTableCount = static_cast<int>(HandbookTable::Count);

// An input a table is looked up by. Numbers are in the units of the
// record; list entries, materials and modes are their codes.
enum LookupInput : int {
    PartDiameterInput,       // D, mm
    DepthOfCutInput,         // t, mm
    CutterWidthInput,        // b, mm
    RoughnessInput,          // RoughnessList index
    NoseRadiusInput,         // r, mm
    WorkMaterialInput,       // WorkMaterial code
    ToolGradeInput,          // ToolGradeList index
    MaterialStrengthInput,   // MPa (steels) or HB (cast irons)
    BlankTypeInput,          // BlankTypeList index
    ApproachAngleInput,      // phi, degrees
    MinorApproachAngleInput, // phi1, degrees
    RakeAngleInput,          // gamma, degrees
    CutterTypeInput,         // CutterTypeList index
    FeedInput,               // S, mm/rev, as the stage reads it
    SpindleSpeedInput,       // n, 1/min, as computed before fitting
};

struct LookupKey {
    LookupInput input;
    double      value;
};

// Row of a lookup that found none
const int NoRow = -1;

// The index of row in rows, NoRow for none
template <class Row, std::size_t N>
int RowIndex(const Row (&rows)[N], const Row* row)
{
    return row ? static_cast<int>(row - rows) : NoRow;
}

enum { MostLookupKeys = 3 };

struct TableLookup {
    HandbookTable table;
    int           row;       // index of the row (of a series, the value) taken, or NoRow
    int           keyCount;
    LookupKey     keys[MostLookupKeys];
};

// The lookups of one pass in the order they were made
struct HandbookLookups {
    int         count;
    TableLookup lookups[HandbookTableCount];
};

// Adds a lookup of table by keys, with the row it found or NoRow.
inline void NoteLookup(HandbookLookups& notes, HandbookTable table, int row, std::initializer_list<LookupKey> keys)
{
    if (notes.count == HandbookTableCount) return;  // only a stage consulting a table twice gets here
    TableLookup& lookup = notes.lookups[notes.count++];
    lookup.table = table;
    lookup.row = row;
    lookup.keyCount = 0;
    for (const LookupKey& key : keys)
        if (lookup.keyCount < MostLookupKeys) lookup.keys[lookup.keyCount++] = key;
}

// The lookup of table in this pass, or nullptr when the pass did not consult it.
inline const TableLookup* FindLookup(const HandbookLookups& notes, HandbookTable table)
{
    for (int i = 0; i < notes.count; ++i)
        if (notes.lookups[i].table == table) return &notes.lookups[i];
    return nullptr;
}

#endif
