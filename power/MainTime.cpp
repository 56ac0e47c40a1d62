// Main time of one pass, T0 = (y + L) / (n * S), with the approach allowance
// y (run-in plus overrun) from the handbook table of allowances by cutter
// group, main approach angle and depth of cut.
#include "PowerStages.h"

#include "core/Bands.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"

// Approach allowance y, mm, of the turning cutters at phi = 45, 60 and 75
// degrees, by depth of cut t, mm (a row takes t above the bound of the row
// before, up to and including its own); nothing for depths above 20 mm.
static const struct AllowanceRow {
    double depthUpToMm;
    double allowanceMm[3];   // phi = 45, 60, 75
} TurningApproachAllowances[] = {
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
static const int TurningAllowanceAnglesDeg[3] = { 45, 60, 75 };

// At phi = 90 degrees the allowance does not depend on the depth of cut
const int    SquareApproachAngleDeg = 90;
const double TurningSquareAllowanceMm = 4;
const double CutOffSquareAllowanceMm = 3.5;

static void ChooseApproachAllowance(CalcRecord& r)
{
    int angle = r.approachAngle;
    if (IsTurningCutter(r.cutterTypeIndex)) {
        if (angle == SquareApproachAngleDeg) {
            r.approachAllowance = TurningSquareAllowanceMm;
            return;
        }
        for (int column = 0; column < 3; ++column) {
            if (angle != TurningAllowanceAnglesDeg[column]) continue;
            if (const AllowanceRow* row = FindBand(TurningApproachAllowances, &AllowanceRow::depthUpToMm, r.depthOfCut))
                r.approachAllowance = row->allowanceMm[column];
            return;
        }
    } else if (IsCutOffCutter(r.cutterTypeIndex) && angle == SquareApproachAngleDeg) {
        r.approachAllowance = CutOffSquareAllowanceMm;
    }
}

void ComputeMainTime(CalcRecord& r)
{
    ChooseApproachAllowance(r);
    r.mainTime = (r.approachAllowance + r.travelLength) / (r.spindleSpeed * r.feed);
}
