// The handbook tables of the cutting force and of the approach allowance,
// as the stages read them, and the tables themselves read-only for the
// help document, which prints them.
#ifndef TOCH_POWER_TABLES_H
#define TOCH_POWER_TABLES_H

#include "core/CalcRecord.h"
#include "core/ToolClass.h"

#include <span>

// The cut may take this many times the motor's effective power
const double DriveOverloadAllowance = 1.2;

// A band of a factor table where the handbook gives no factor
const double NoFactor = 0;

// Material factor Kmp = (strength * scale)^n sigma
struct ForceMaterialRow {
    WorkMaterial firstMaterial, lastMaterial;
    ToolClass    toolClass;
    double       strengthUpTo;       // MPa for steels, HB for cast irons
    double       exponent;           // n sigma
    double       strengthScale;      // 1/750 MPa, 1/190 HB or 1/150 HB
};

// Approach-angle factor K phi p, by a band of phi, degrees, and tool class
struct ForceApproachRow {
    int    angleUpToDeg;
    double hardAlloyFactor;
    double highSpeedSteelFactor;
};

// Rake-angle factor K gamma p, by a band of gamma, degrees
struct RakeRow { int angleUpToDeg; double factor; };

// Nose-radius factor Krp, by a band of nose radii r, mm
struct ForceNoseRadiusRow { double noseRadiusUpToMm; double factor; };

enum CutterGroup { TurningCutters, CutOffCutters };

// Cp, x, y, n of the force law, by work material, tool class and cutter group
struct ForceCoefficientRow {
    WorkMaterial firstMaterial, lastMaterial;
    ToolClass    toolClass;
    CutterGroup  cutterGroup;
    double       coefficient, depthExponent, feedExponent, speedExponent;
};

std::span<const ForceMaterialRow>    ForceMaterialFactorTable();
std::span<const ForceApproachRow>    ForceApproachFactorTable();
std::span<const RakeRow>             HardAlloyRakeFactorTable();
std::span<const RakeRow>             HighSpeedSteelRakeFactorTable();
std::span<const ForceNoseRadiusRow>  ForceNoseRadiusFactorTable();
std::span<const ForceCoefficientRow> ForceCoefficientTable();

// Approach allowance y, mm, of the turning cutters by depth of cut t, mm,
// one column for each angle of TurningAllowanceAnglesDeg
enum { TurningAllowanceAngleCount = 3 };
struct AllowanceRow {
    double depthUpToMm;
    double allowanceMm[TurningAllowanceAngleCount];
};
extern const int TurningAllowanceAnglesDeg[TurningAllowanceAngleCount];

// At phi = 90 degrees the allowance does not depend on the depth of cut
const int    SquareApproachAngleDeg = 90;
const double TurningSquareAllowanceMm = 4;
const double CutOffSquareAllowanceMm = 3.5;

std::span<const AllowanceRow> TurningApproachAllowanceTable();

#endif
