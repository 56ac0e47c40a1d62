// Cutting power N = Pz * V / 61200 (Pz in N, V in m/min, N in kW), judged
// against the lathe's drive: the cut may take up to 20 % more than the
// motor's effective power (motor power times drive efficiency).
#include "PowerStages.h"
#include "PowerTables.h"

#include "core/CalcRecord.h"
#include "text/Cp1251.h"

// The handbook's divisor of its power formula, 1020 * 60: 60 turns metres
// per minute into metres per second, and 1020 is the 102 kgf*m/s of a
// kilowatt times the 10 N the handbook takes for a kilogram-force. (With
// 9.81 N it would be about 60 000; the handbook's figure is kept.)
const double HandbookPowerDivisor = 1020 * 60;

static const char* const MachiningPossibleText = "Обработка возможна"_cp1251;
static const char* const MachiningImpossibleText = "Обработка невозможна"_cp1251;

void ComputeCuttingPower(CalcRecord& r)
{
    // Fixed for identical results: the product left to right, times the
    // double nearest to 1/61200 (dividing by 61200 would round otherwise);
    // the limit likewise, power times efficiency times the allowance.
    r.cuttingPower = r.cuttingForce * r.actualSpeed * (1 / HandbookPowerDivisor);
    double powerLimit = r.motorPower * r.driveEfficiency * DriveOverloadAllowance;
    // A power that is not a number is never judged possible.
    r.verdict = powerLimit >= r.cuttingPower ? MachiningPossibleText : MachiningImpossibleText;
}
