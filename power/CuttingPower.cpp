// Cutting power N = Pz * V / 61200 (Pz in N, V in m/min, N in kW), judged
// against the lathe's drive: the cut may take up to 20 % more than the
// motor's effective power (motor power times drive efficiency).
#include "PowerStages.h"
#include "PowerTables.h"

#include "core/CalcRecord.h"
#include "core/Cp1251.h"

const double KilowattsPerNewtonMetrePerMin = 1.0 / 61200;

static const char* const MachiningPossibleText = "Обработка возможна"_cp1251;
static const char* const MachiningImpossibleText = "Обработка невозможна"_cp1251;

void ComputeCuttingPower(CalcRecord& r)
{
    r.cuttingPower = r.cuttingForce * r.actualSpeed * KilowattsPerNewtonMetrePerMin;
    double powerLimit = r.motorPower * r.driveEfficiency * DriveOverloadAllowance;
    // A power that is not a number is never judged possible.
    r.verdict = powerLimit >= r.cuttingPower ? MachiningPossibleText : MachiningImpossibleText;
}
