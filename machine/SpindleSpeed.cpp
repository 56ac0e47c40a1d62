// Spindle speed that gives the cutting speed on the blank diameter, lowered
// to a speed of the lathe's gearbox, and the cutting speed the lathe then
// actually reaches.
#include "MachineStages.h"

#include "MachinePassport.h"
#include "core/CalcRecord.h"

// pi as the handbook formulas take it
const double Pi = 3.1415926536;

void ComputeSpindleSpeed(CalcRecord& r)
{
    // Fixed for identical results: n = (V * 1000) / (D * pi), and the actual
    // speed ((n * D) * pi) * 0.001, a multiplication rather than a division.
    double computed = (r.cuttingSpeed * 1000) / (r.blankDiameter * Pi);
    double speed = computed;
    if (const MachinePassport* passport = PassportOf(r.machineModelIndex)) {
        speed = FitToSeries(computed, passport->spindleSpeeds);
        NoteSeriesFit(r.lookups, HandbookTable::LatheSpindleSpeeds, passport->spindleSpeeds, SpindleSpeedInput, computed, speed);
    }
    r.spindleSpeed = speed;
    r.actualSpeed = ((r.spindleSpeed * r.blankDiameter) * Pi) * 0.001;
}
