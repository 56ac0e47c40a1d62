// Which operation the cutter performs, and the two lengths everything else
// builds on: the depth of cut t of the one pass that removes the whole
// allowance, and the travel L of the cutter at the working feed.
#include "FeedStages.h"

#include "core/CalcRecord.h"
#include "core/CalculationPass.h"
#include "core/ListTexts.h"
#include "core/Pages.h"
#include "core/TextNumber.h"
#include "ui/resource.h"

// Operation kinds shown for each cutter type, by CutterTypeIndex
static const char* const OperationKindText[CutterTypeCount] = {
    "Наружное продольное точение",           // through-turning
    "Подрезка торца",                        // facing
    "Растачивание",                          // boring
    "Отрезание детали, прорезание канавки",  // parting-off
    "Отрезание детали, прорезание канавки",  // grooving
};

void DetermineOperationAndDepth()
{
    CalcRecord& r = calcRecord;
    // The third dimension: machined length, facing allowance h or cutter width b
    double extent = ParseDecimal(r.extentText);

    int cutter = r.cutterTypeIndex;
    switch (cutter) {
    case ThroughTurningCutter:
        r.depthOfCut   = (r.blankDiameter - r.partDiameter) * 0.5;
        r.travelLength = extent;
        break;
    case BoringCutter:
        r.depthOfCut   = (r.partDiameter - r.blankDiameter) * 0.5;
        r.travelLength = extent;
        break;
    case FacingCutter:
        r.depthOfCut   = extent;
        r.travelLength = (r.blankDiameter - r.partDiameter) * 0.5;
        break;
    case PartingOffCutter:
    case GroovingCutter:
        r.depthOfCut   = extent;
        r.travelLength = r.blankDiameter * 0.5;
        break;
    }

    // An unknown cutter leaves no operation named, rather than the last job's.
    SetResultText(IDC_RESULTS_OPERATION_KIND, cutter == NoListEntry ? "" : OperationKindText[cutter]);
    ShowResult(IDC_RESULTS_DEPTH_OF_CUT, r.depthOfCut);
}
