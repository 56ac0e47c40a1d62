// The handbook tables of the cutting-speed law: its coefficients and the
// six correction factors, as the stage reads them, and the tables
// themselves read-only for the help document, which prints them.
#ifndef TOCH_SPEED_TABLES_H
#define TOCH_SPEED_TABLES_H

#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "core/ToolClass.h"

#include <span>

// Tool life T, min, the law is worked for
const double ToolLifeMin = 60;

// Cast irons have no group factor Kg
const double NoGroupFactor = 0;

// Work-material factor Kmv = Kg * (reference / strength)^nv
struct SpeedMaterialRow {
    WorkMaterial material;
    ToolClass    toolClass;
    double       strengthBelow;      // the row takes strengths below this, MPa
    double       groupFactor;        // Kg
    double       exponent;           // nv
    double       referenceStrength;  // MPa for steels, HB for cast irons
};

// Blank-surface factor Kpv for roughing, by the kind of blank
struct SurfaceRow { BlankTypeIndex blankType; double factor; };
const double FinishingSurfaceFactor = 1.0;

// Tool-grade factor Kiv, by tool grade
struct GradeRow { ToolGradeIndex toolGrade; double factor; };

// A factor by a band of angles, degrees
struct ApproachRow { int angleUpToDeg; double factor; };

// Nose-radius factor Krv, by a band of nose radii r, mm
struct NoseRadiusRow { double noseRadiusUpToMm; double factor; };

// Cv, x, y, m of the law for the turning cutters, by work material and
// band of the fitted feed S, mm/rev
struct TurningSpeedRow {
    WorkMaterial firstMaterial, lastMaterial;
    double       feedUpToMmPerRev;
    double       coefficient, depthExponent, feedExponent, toolLifeExponent;  // Cv, x, y, m
};

// Cv, y, m of the law for the cut-off cutters, by work material and tool class
struct CutOffSpeedRow {
    WorkMaterial firstMaterial, lastMaterial;
    ToolClass    toolClass;
    double       coefficient, feedExponent, toolLifeExponent;  // Cv, y, m
};

std::span<const SpeedMaterialRow> SpeedMaterialFactorTable();
std::span<const SurfaceRow>       SpeedSurfaceFactorTable();
std::span<const GradeRow>         SpeedToolGradeFactorTable();
std::span<const ApproachRow>      SpeedApproachFactorTable();
std::span<const ApproachRow>      SpeedMinorApproachFactorTable();
std::span<const NoseRadiusRow>    SpeedNoseRadiusFactorTable();
std::span<const TurningSpeedRow>  TurningSpeedCoefficientTable();
std::span<const CutOffSpeedRow>   CutOffSpeedCoefficientTable();

#endif
