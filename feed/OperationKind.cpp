// Which operation the cutter performs, and the two lengths everything else
// builds on: the depth of cut t of the one pass that removes the whole
// allowance, and the travel L of the cutter at the working feed.
#include "FeedStages.h"

#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "core/TextNumber.h"
#include "text/Cp1251.h"

// The operation each cutter type performs, by CutterTypeIndex
static const char* const OperationKindText[CutterTypeCount] = {
    "Наружное продольное точение"_cp1251,           // through-turning
    "Подрезка торца"_cp1251,                        // facing
    "Растачивание"_cp1251,                          // boring
    "Отрезание детали, прорезание канавки"_cp1251,  // parting-off
    "Отрезание детали, прорезание канавки"_cp1251,  // grooving
};

void DetermineOperationAndDepth(CalcRecord& r)
{
    // The third dimension: machined length, facing allowance h or cutter width b
    double extent = ParseDecimal(r.extentText);

    // Halving is a multiplication by 0.5, fixed for identical results.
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
    if (cutter != NoListEntry) r.operationKind = OperationKindText[cutter];
}
