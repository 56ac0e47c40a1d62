// Through-turning and boring feed along the axis and take the longitudinal
// feeds of the lathe; facing, parting-off and grooving feed across it and
// take the cross feeds.
#include "MachineStages.h"

#include "MachinePassport.h"
#include "core/CalcRecord.h"
#include "core/CalculationPass.h"
#include "core/ListTexts.h"
#include "ui/resource.h"

void FitFeedToMachine()
{
    CalcRecord& r = calcRecord;
    if (const MachinePassport* passport = PassportOf(r.machineModelIndex)) {
        r.motorPower      = passport->motorPower;
        r.driveEfficiency = passport->driveEfficiency;

        int cutter = r.cutterTypeIndex;
        if (cutter == ThroughTurningCutter || cutter == BoringCutter)
            r.feed = FitToSeries(r.feed, passport->longitudinalFeeds);
        else if (cutter == FacingCutter || IsCutOffCutter(cutter))
            r.feed = FitToSeries(r.feed, passport->crossFeeds);
    }
    ShowResult(IDC_RESULTS_FEED, r.feed);
}
