// Main time of one pass, T0 = (y + L) / (n * S), with the approach allowance
// y (run-in plus overrun) from the handbook table of allowances by cutter
// group, main approach angle and depth of cut.
#include "PowerStages.h"
#include "PowerTables.h"

#include "core/Bands.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"

// The handbook's approach allowance (run-in plus overrun) y, mm, of the
// through-turning, boring and facing cutters at a main approach angle phi of
// 45, 60 and 75 degrees, by depth of cut t, mm (a row takes t above the
// bound of the row before, up to and including its own); nothing for depths
// above 20 mm. At phi = 90 the handbook gives one allowance for any depth.
static const AllowanceRow TurningApproachAllowances[] = {   // phi = 45, 60, 75
    {  1, {  2,   2,   2   } },
    {  2, {  3.5, 2.5, 2.5 } },
    {  4, {  6,   4,   3   } },
    {  6, {  8,   5,   4   } },
    {  8, { 11,   7,   5   } },
    { 10, { 13,   8,   6   } },
    { 12, { 15,   9,   6   } },
    { 16, { 18,  11,   7   } },
    { 20, { 24,  16,  10   } },
};
const int TurningAllowanceAnglesDeg[TurningAllowanceAngleCount] = { 45, 60, 75 };

std::span<const AllowanceRow> TurningApproachAllowanceTable() { return TurningApproachAllowances; }

static void ChooseApproachAllowance(CalcRecord& r)
{
    int angle = r.approachAngle;
    if (IsTurningCutter(r.cutterTypeIndex)) {
        if (angle == SquareApproachAngleDeg) {
            r.approachAllowance = TurningSquareAllowanceMm;
            return;
        }
        const AllowanceRow* found = nullptr;
        for (int column = 0; column < TurningAllowanceAngleCount; ++column) {
            if (angle != TurningAllowanceAnglesDeg[column]) continue;
            found = FindBand(TurningApproachAllowances, &AllowanceRow::depthUpToMm, r.depthOfCut);
            if (found) r.approachAllowance = found->allowanceMm[column];
            break;
        }
        NoteLookup(r.lookups, HandbookTable::ApproachAllowances, RowIndex(TurningApproachAllowances, found),
                   { { ApproachAngleInput, static_cast<double>(angle) }, { DepthOfCutInput, r.depthOfCut } });
    } else if (IsCutOffCutter(r.cutterTypeIndex)) {
        if (angle == SquareApproachAngleDeg) r.approachAllowance = CutOffSquareAllowanceMm;
        NoteLookup(r.lookups, HandbookTable::ApproachAllowances, angle == SquareApproachAngleDeg ? 0 : NoRow,
                   { { ApproachAngleInput, static_cast<double>(angle) } });
    }
}

void ComputeMainTime(CalcRecord& r)
{
    ChooseApproachAllowance(r);
    // Fixed for identical results: the sum, then the product, then the quotient.
    r.mainTime = (r.approachAllowance + r.travelLength) / (r.spindleSpeed * r.feed);
}
