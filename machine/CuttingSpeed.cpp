// Cutting speed by the tool-life law of turning,
//     V = Cv * Kv / (S^y * t^x * T^m)   (cut-off cutters: no t^x term),
// for a tool life T of 60 minutes, with Cv, x, y, m from the handbook table
// of speed coefficients and Kv the product of six correction factors from
// the handbook tables of correction factors for the cutting speed.
#include "MachineStages.h"
#include "SpeedTables.h"

#include "core/Bands.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "core/ToolClass.h"

#include <cmath>

// The handbook's work-material factor of the cutting speed in turning, Kmv =
// Kg * (reference / strength)^nv, for steels (Kg the steel's group factor)
// by tensile strength in MPa, for cast irons by Brinell hardness in HB, with
// the exponent nv of the tool material. Rows by work material and tool
// class; the first row that matches and whose bound lies above the strength
// applies (carbon steel with high-speed steel: below 450 MPa the exponent
// -1, from 450 MPa on 1.75).
static const SpeedMaterialRow SpeedMaterialFactors[] = {
    { CarbonSteel,       HighSpeedSteelTool, 450,       1.0,           -1.0,  750 },
    { CarbonSteel,       HighSpeedSteelTool, Unbounded, 1.0,           1.75,  750 },
    { CarbonSteel,       HardAlloyTool,      Unbounded, 1.0,           1.0,   750 },
    { ChromiumSteel,     HighSpeedSteelTool, Unbounded, 0.85,          1.75,  750 },
    { ChromiumSteel,     HardAlloyTool,      Unbounded, 0.95,          1.0,   750 },
    { GreyCastIron,      HighSpeedSteelTool, Unbounded, NoGroupFactor, 1.7,   190 },
    { GreyCastIron,      HardAlloyTool,      Unbounded, NoGroupFactor, 1.25,  190 },
    { MalleableCastIron, HighSpeedSteelTool, Unbounded, NoGroupFactor, 1.7,   150 },
    { MalleableCastIron, HardAlloyTool,      Unbounded, NoGroupFactor, 1.25,  150 },
};

// The handbook's surface factor of the cutting speed, Kpv, dimensionless, for
// roughing by the kind of blank (its skin); finishing takes 1
static const SurfaceRow SpeedSurfaceFactors[] = {
    { RolledStock,   0.9 },
    { Forging,       0.8 },
    { NormalCasting, 0.8 },
};

// The handbook's tool-material factor of the cutting speed, Kiv,
// dimensionless, by the grade of hard alloy or high-speed steel
static const GradeRow SpeedToolGradeFactors[] = {
    { T5K10, 0.65 }, { T15K6, 1.0 }, { T30K4, 1.4 },
    { R18,   0.3 },  { R6M5,  1.0 },
    { VK3,   1.15 }, { VK4,   1.1 }, { VK6,   1.0 },
    { VK8,   0.83 },
};

// The handbook's main-approach-angle factor of the cutting speed, K phi v,
// dimensionless, by phi in degrees (each band takes its upper bound, not
// its lower one); nothing above 90.
static const ApproachRow SpeedApproachFactors[] = {
    { 20, 1.4 }, { 30, 1.2 }, { 45, 1.0 }, { 60, 0.9 }, { 75, 0.8 }, { 90, 0.7 },
};

// The handbook's secondary-approach-angle factor of the cutting speed, K
// phi1 v, dimensionless, by phi1 in degrees, bands as above; nothing above 45.
static const ApproachRow SpeedMinorApproachFactors[] = {
    { 10, 1.0 }, { 15, 0.97 }, { 20, 0.94 }, { 30, 0.91 }, { 45, 0.87 },
};

// The handbook's nose-radius factor of the cutting speed, Krv,
// dimensionless, by nose radius r in mm, bands as above; nothing above 5 mm.
static const NoseRadiusRow SpeedNoseRadiusFactors[] = {
    { 1, 0.94 }, { 2, 1.0 }, { 3, 1.03 }, { 5, 1.13 },
};

// The handbook's coefficient and exponents of the cutting-speed law for
// external turning, boring and facing, Cv (V in m/min), x, y, m, by work
// material and band of the fitted feed S, mm/rev (each band takes its upper
// bound, not its lower one).
static const TurningSpeedRow TurningSpeedCoefficients[] = {
    { CarbonSteel,       ChromiumSteel,     0.3,       420, 0.15, 0.20, 0.20 },
    { CarbonSteel,       ChromiumSteel,     0.7,       350, 0.15, 0.35, 0.20 },
    { CarbonSteel,       ChromiumSteel,     Unbounded, 340, 0.15, 0.45, 0.20 },
    { GreyCastIron,      GreyCastIron,      0.4,       292, 0.15, 0.20, 0.20 },
    { GreyCastIron,      GreyCastIron,      Unbounded, 243, 0.15, 0.40, 0.20 },
    { MalleableCastIron, MalleableCastIron, 0.4,       317, 0.15, 0.20, 0.20 },
    { MalleableCastIron, MalleableCastIron, Unbounded, 215, 0.15, 0.45, 0.20 },
};

// The handbook's coefficient and exponents of the cutting-speed law for
// parting off and grooving, Cv (V in m/min), y, m, by work material and
// tool class (for the cast irons either).
static const CutOffSpeedRow CutOffSpeedCoefficients[] = {
    { CarbonSteel,       ChromiumSteel,     HighSpeedSteelTool, 23.7, 0.66, 0.25 },
    { CarbonSteel,       ChromiumSteel,     HardAlloyTool,      47,   0.80, 0.20 },
    { GreyCastIron,      GreyCastIron,      AnyToolClass,       68.5, 0.40, 0.20 },
    { MalleableCastIron, MalleableCastIron, AnyToolClass,       86,   0.40, 0.20 },
};

std::span<const SpeedMaterialRow> SpeedMaterialFactorTable()      { return SpeedMaterialFactors; }
std::span<const SurfaceRow>       SpeedSurfaceFactorTable()       { return SpeedSurfaceFactors; }
std::span<const GradeRow>         SpeedToolGradeFactorTable()     { return SpeedToolGradeFactors; }
std::span<const ApproachRow>      SpeedApproachFactorTable()      { return SpeedApproachFactors; }
std::span<const ApproachRow>      SpeedMinorApproachFactorTable() { return SpeedMinorApproachFactors; }
std::span<const NoseRadiusRow>    SpeedNoseRadiusFactorTable()    { return SpeedNoseRadiusFactors; }
std::span<const TurningSpeedRow>  TurningSpeedCoefficientTable()  { return TurningSpeedCoefficients; }
std::span<const CutOffSpeedRow>   CutOffSpeedCoefficientTable()   { return CutOffSpeedCoefficients; }

static void ChooseMaterialFactor(CalcRecord& r)
{
    const SpeedMaterialRow* found = nullptr;
    for (const SpeedMaterialRow& row : SpeedMaterialFactors) {
        if (row.material == r.workMaterial && ToolClassMatches(row.toolClass, r.toolGradeIndex)
            && r.materialStrength < row.strengthBelow) {
            found = &row;
            break;
        }
    }
    NoteLookup(r.lookups, HandbookTable::SpeedMaterialFactors, RowIndex(SpeedMaterialFactors, found),
               { { WorkMaterialInput, static_cast<double>(r.workMaterial) },
                 { ToolGradeInput, static_cast<double>(r.toolGradeIndex) },
                 { MaterialStrengthInput, r.materialStrength } });
    if (found) {
        const SpeedMaterialRow& row = *found;
        r.speedMaterialExponent = row.exponent;
        double ratio = std::pow(row.referenceStrength / r.materialStrength, r.speedMaterialExponent);
        if (row.groupFactor == NoGroupFactor) {
            r.speedMaterialFactor = ratio;
        } else {
            r.speedMaterialGroupFactor = row.groupFactor;
            r.speedMaterialFactor = r.speedMaterialGroupFactor * ratio;
        }
    }
}

static void ChooseSurfaceFactor(CalcRecord& r)
{
    if (r.machiningMode == Finishing) {
        r.speedSurfaceFactor = FinishingSurfaceFactor;
    } else if (r.machiningMode == Roughing) {
        const SurfaceRow* found = nullptr;
        for (const SurfaceRow& row : SpeedSurfaceFactors)
            if (row.blankType == r.blankTypeIndex) {
                r.speedSurfaceFactor = row.factor;
                found = &row;
                break;
            }
        NoteLookup(r.lookups, HandbookTable::SpeedSurfaceFactors, RowIndex(SpeedSurfaceFactors, found),
                   { { BlankTypeInput, static_cast<double>(r.blankTypeIndex) } });
    }
}

static void ChooseToolGradeFactor(CalcRecord& r)
{
    const GradeRow* found = nullptr;
    for (const GradeRow& row : SpeedToolGradeFactors)
        if (row.toolGrade == r.toolGradeIndex) {
            r.speedToolGradeFactor = row.factor;
            found = &row;
            break;
        }
    NoteLookup(r.lookups, HandbookTable::SpeedToolGradeFactors, RowIndex(SpeedToolGradeFactors, found),
               { { ToolGradeInput, static_cast<double>(r.toolGradeIndex) } });
}

static void ChooseGeometryFactors(CalcRecord& r)
{
    const ApproachRow* approach = FindBand(SpeedApproachFactors, &ApproachRow::angleUpToDeg, r.approachAngle);
    if (approach) r.speedApproachFactor = approach->factor;
    NoteLookup(r.lookups, HandbookTable::SpeedApproachFactors, RowIndex(SpeedApproachFactors, approach),
               { { ApproachAngleInput, static_cast<double>(r.approachAngle) } });

    const ApproachRow* minor = FindBand(SpeedMinorApproachFactors, &ApproachRow::angleUpToDeg, r.minorApproachAngle);
    if (minor) r.speedMinorApproachFactor = minor->factor;
    NoteLookup(r.lookups, HandbookTable::SpeedMinorApproachFactors, RowIndex(SpeedMinorApproachFactors, minor),
               { { MinorApproachAngleInput, static_cast<double>(r.minorApproachAngle) } });

    const NoseRadiusRow* nose = FindBand(SpeedNoseRadiusFactors, &NoseRadiusRow::noseRadiusUpToMm, r.noseRadius);
    if (nose) r.speedNoseRadiusFactor = nose->factor;
    NoteLookup(r.lookups, HandbookTable::SpeedNoseRadiusFactors, RowIndex(SpeedNoseRadiusFactors, nose),
               { { NoseRadiusInput, r.noseRadius } });
}

static void ComputeTurningSpeed(CalcRecord& r)
{
    const TurningSpeedRow* found = nullptr;
    for (const TurningSpeedRow& row : TurningSpeedCoefficients) {
        if (MaterialInRange(r.workMaterial, row.firstMaterial, row.lastMaterial) && r.feed <= row.feedUpToMmPerRev) {
            r.speedCoefficient   = row.coefficient;
            r.speedDepthExponent = row.depthExponent;
            r.speedFeedExponent  = row.feedExponent;
            r.toolLifeExponent   = row.toolLifeExponent;
            found = &row;
            break;
        }
    }
    NoteLookup(r.lookups, HandbookTable::TurningSpeedCoefficients, RowIndex(TurningSpeedCoefficients, found),
               { { WorkMaterialInput, static_cast<double>(r.workMaterial) }, { FeedInput, r.feed } });
    // Fixed for identical results: (Cv * Kv) / ((S^y * t^x) * T^m).
    double numerator = r.speedCoefficient * r.speedCorrection;
    double denominator = (std::pow(r.feed, r.speedFeedExponent) * std::pow(r.depthOfCut, r.speedDepthExponent))
                       * std::pow(ToolLifeMin, r.toolLifeExponent);
    r.cuttingSpeed = numerator / denominator;
}

static void ComputeCutOffSpeed(CalcRecord& r)
{
    const CutOffSpeedRow* found = nullptr;
    for (const CutOffSpeedRow& row : CutOffSpeedCoefficients) {
        if (MaterialInRange(r.workMaterial, row.firstMaterial, row.lastMaterial)
            && ToolClassMatches(row.toolClass, r.toolGradeIndex)) {
            r.speedCoefficient  = row.coefficient;
            r.speedFeedExponent = row.feedExponent;
            r.toolLifeExponent  = row.toolLifeExponent;
            found = &row;
            break;
        }
    }
    NoteLookup(r.lookups, HandbookTable::CutOffSpeedCoefficients, RowIndex(CutOffSpeedCoefficients, found),
               { { WorkMaterialInput, static_cast<double>(r.workMaterial) },
                 { ToolGradeInput, static_cast<double>(r.toolGradeIndex) } });
    // Fixed for identical results: (Cv * Kv) / (S^y * T^m).
    double numerator = r.speedCoefficient * r.speedCorrection;
    r.cuttingSpeed = numerator / (std::pow(r.feed, r.speedFeedExponent) * std::pow(ToolLifeMin, r.toolLifeExponent));
}

void ComputeCuttingSpeed(CalcRecord& r)
{
    ChooseMaterialFactor(r);
    ChooseSurfaceFactor(r);
    ChooseToolGradeFactor(r);
    ChooseGeometryFactors(r);
    // Fixed for identical results: Kv = Krv * Kphi1 v * Kphi v * Kiv * Kpv * Kmv left to right.
    r.speedCorrection = r.speedNoseRadiusFactor * r.speedMinorApproachFactor * r.speedApproachFactor
                      * r.speedToolGradeFactor * r.speedSurfaceFactor * r.speedMaterialFactor;

    if (IsTurningCutter(r.cutterTypeIndex))
        ComputeTurningSpeed(r);
    else if (IsCutOffCutter(r.cutterTypeIndex))
        ComputeCutOffSpeed(r);

}
