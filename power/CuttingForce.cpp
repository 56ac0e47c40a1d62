// Tangential cutting force by the handbook's power law
//     Pz = 10 * Cp * t^x * S^y * V^n * Kp,
// with Cp, x, y, n from the table of force coefficients for turning and Kp
// the product of four correction factors (work material, approach angle,
// rake angle, nose radius) from the handbook tables of force corrections.
#include "PowerStages.h"
#include "PowerTables.h"

#include "core/Bands.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "core/ToolClass.h"

#include <cmath>

// The handbook's work-material factor of the cutting force in turning, Kmp =
// (strength * scale)^n sigma, dimensionless, for steels by tensile strength
// in MPa, for cast irons by Brinell hardness in HB. The strength is
// multiplied by the scale, not divided by 750, 190 or 150: fixed for
// identical results. Rows by work material and tool class; the first that
// matches and whose bound is not below the strength applies (high-speed
// steel on steels: up to 600 MPa n sigma 0.35, above it 0.75).
static const ForceMaterialRow ForceMaterialFactors[] = {
    { CarbonSteel,       ChromiumSteel,     HighSpeedSteelTool, 600,       0.35, 1.0 / 750 },
    { CarbonSteel,       ChromiumSteel,     HighSpeedSteelTool, Unbounded, 0.75, 1.0 / 750 },
    { CarbonSteel,       ChromiumSteel,     HardAlloyTool,      Unbounded, 0.75, 1.0 / 750 },
    { GreyCastIron,      GreyCastIron,      HighSpeedSteelTool, Unbounded, 0.55, 1.0 / 190 },
    { GreyCastIron,      GreyCastIron,      HardAlloyTool,      Unbounded, 0.4,  1.0 / 190 },
    { MalleableCastIron, MalleableCastIron, HighSpeedSteelTool, Unbounded, 0.55, 1.0 / 150 },
    { MalleableCastIron, MalleableCastIron, HardAlloyTool,      Unbounded, 0.4,  1.0 / 150 },
};

// The handbook's main-approach-angle factor of the cutting force in turning,
// K phi p, dimensionless, by phi in degrees (each band takes its upper
// bound, not its lower one), for hard-alloy and high-speed-steel cutters;
// nothing above 90.
static const ForceApproachRow ForceApproachFactors[] = {
    { 30, 1.08, 1.08 }, { 45, 1.0, 1.0 }, { 60, 0.94, 0.98 }, { 90, 0.89, 1.08 },
};

// The handbook's rake-angle factor of the cutting force in turning, K gamma
// p, dimensionless, by gamma in degrees, one table for hard-alloy and one for
// high-speed-steel cutters; bands take their upper bound, and where the handbook
// gives no factor (high-speed steel, 15 to 19 and above 25 degrees) the
// factor stays zero.
static const RakeRow HardAlloyRakeFactors[] = {
    { -15, 1.25 }, { 0, 1.1 }, { UnboundedAngle, 1.0 },
};
static const RakeRow HighSpeedSteelRakeFactors[] = {
    { 15, 1.15 }, { 19, NoFactor }, { 25, 1.0 }, { UnboundedAngle, NoFactor },
};

// The handbook's nose-radius factor of the cutting force in turning, Krp,
// dimensionless, by nose radius r in mm (each band takes its upper bound,
// not its lower one), both tool classes; nothing above 4 mm.
static const ForceNoseRadiusRow ForceNoseRadiusFactors[] = {
    { 0.5, 0.87 }, { 1, 0.93 }, { 2, 1.0 }, { 3, 1.04 }, { 4, 1.1 },
};

// The handbook's coefficient and exponents of the tangential cutting force
// in turning, Cp (Pz in N with the factor 10 of the law), x, y, n, by work
// material, tool class (for the cast irons either) and cutter group:
// through-turning, boring and facing, or parting off and grooving.
static const ForceCoefficientRow ForceCoefficients[] = {
    { CarbonSteel,       ChromiumSteel,     HardAlloyTool,      TurningCutters, 300, 1.0,  0.75, -0.15 },
    { CarbonSteel,       ChromiumSteel,     HardAlloyTool,      CutOffCutters,  408, 0.72, 0.8,  0 },
    { CarbonSteel,       ChromiumSteel,     HighSpeedSteelTool, TurningCutters, 200, 1.0,  0.75, 0 },
    { CarbonSteel,       ChromiumSteel,     HighSpeedSteelTool, CutOffCutters,  247, 1.0,  1.0,  0 },
    { GreyCastIron,      GreyCastIron,      AnyToolClass,       TurningCutters, 92,  1.0,  0.75, 0 },
    { GreyCastIron,      GreyCastIron,      AnyToolClass,       CutOffCutters,  158, 1.0,  1.0,  0 },
    { MalleableCastIron, MalleableCastIron, AnyToolClass,       TurningCutters, 100, 1.0,  0.75, 0 },
    { MalleableCastIron, MalleableCastIron, AnyToolClass,       CutOffCutters,  139, 1.0,  1.0,  0 },
};

std::span<const ForceMaterialRow>    ForceMaterialFactorTable()      { return ForceMaterialFactors; }
std::span<const ForceApproachRow>    ForceApproachFactorTable()      { return ForceApproachFactors; }
std::span<const RakeRow>             HardAlloyRakeFactorTable()      { return HardAlloyRakeFactors; }
std::span<const RakeRow>             HighSpeedSteelRakeFactorTable() { return HighSpeedSteelRakeFactors; }
std::span<const ForceNoseRadiusRow>  ForceNoseRadiusFactorTable()    { return ForceNoseRadiusFactors; }
std::span<const ForceCoefficientRow> ForceCoefficientTable()         { return ForceCoefficients; }

static void ChooseMaterialFactor(CalcRecord& r)
{
    const ForceMaterialRow* found = nullptr;
    for (const ForceMaterialRow& row : ForceMaterialFactors) {
        if (MaterialInRange(r.workMaterial, row.firstMaterial, row.lastMaterial)
            && ToolClassMatches(row.toolClass, r.toolGradeIndex) && r.materialStrength <= row.strengthUpTo) {
            r.forceMaterialExponent = row.exponent;
            r.forceMaterialFactor = std::pow(r.materialStrength * row.strengthScale, r.forceMaterialExponent);
            found = &row;
            break;
        }
    }
    NoteLookup(r.lookups, HandbookTable::ForceMaterialFactors, RowIndex(ForceMaterialFactors, found),
               { { WorkMaterialInput, static_cast<double>(r.workMaterial) },
                 { ToolGradeInput, static_cast<double>(r.toolGradeIndex) },
                 { MaterialStrengthInput, r.materialStrength } });
}

static void ChooseGeometryFactors(CalcRecord& r)
{
    bool highSpeedSteel = IsHighSpeedSteelGrade(r.toolGradeIndex);

    const ForceApproachRow* approach = FindBand(ForceApproachFactors, &ForceApproachRow::angleUpToDeg, r.approachAngle);
    if (approach) r.forceApproachFactor = highSpeedSteel ? approach->highSpeedSteelFactor : approach->hardAlloyFactor;
    NoteLookup(r.lookups, HandbookTable::ForceApproachFactors, RowIndex(ForceApproachFactors, approach),
               { { ApproachAngleInput, static_cast<double>(r.approachAngle) } });

    const RakeRow* rake = highSpeedSteel ? FindBand(HighSpeedSteelRakeFactors, &RakeRow::angleUpToDeg, r.rakeAngle)
                                         : FindBand(HardAlloyRakeFactors, &RakeRow::angleUpToDeg, r.rakeAngle);
    bool rakeFound = rake && rake->factor != NoFactor;
    if (rakeFound) r.forceRakeFactor = rake->factor;
    int rakeRow = !rakeFound ? NoRow
                : highSpeedSteel ? RowIndex(HighSpeedSteelRakeFactors, rake) : RowIndex(HardAlloyRakeFactors, rake);
    NoteLookup(r.lookups, HandbookTable::ForceRakeFactors, rakeRow,
               { { ToolGradeInput, static_cast<double>(r.toolGradeIndex) },
                 { RakeAngleInput, static_cast<double>(r.rakeAngle) } });

    const ForceNoseRadiusRow* nose =
        FindBand(ForceNoseRadiusFactors, &ForceNoseRadiusRow::noseRadiusUpToMm, r.noseRadius);
    if (nose) r.forceNoseRadiusFactor = nose->factor;
    NoteLookup(r.lookups, HandbookTable::ForceNoseRadiusFactors, RowIndex(ForceNoseRadiusFactors, nose),
               { { NoseRadiusInput, r.noseRadius } });
}

static void ChooseCoefficients(CalcRecord& r)
{
    CutterGroup group;
    if (IsTurningCutter(r.cutterTypeIndex))
        group = TurningCutters;
    else if (IsCutOffCutter(r.cutterTypeIndex))
        group = CutOffCutters;
    else
        return;

    const ForceCoefficientRow* found = nullptr;
    for (const ForceCoefficientRow& row : ForceCoefficients) {
        if (MaterialInRange(r.workMaterial, row.firstMaterial, row.lastMaterial)
            && ToolClassMatches(row.toolClass, r.toolGradeIndex) && row.cutterGroup == group) {
            r.forceCoefficient   = row.coefficient;
            r.forceDepthExponent = row.depthExponent;
            r.forceFeedExponent  = row.feedExponent;
            r.forceSpeedExponent = row.speedExponent;
            found = &row;
            break;
        }
    }
    NoteLookup(r.lookups, HandbookTable::ForceCoefficients, RowIndex(ForceCoefficients, found),
               { { WorkMaterialInput, static_cast<double>(r.workMaterial) },
                 { ToolGradeInput, static_cast<double>(r.toolGradeIndex) },
                 { CutterTypeInput, static_cast<double>(r.cutterTypeIndex) } });
}

void ComputeCuttingForce(CalcRecord& r)
{
    ChooseMaterialFactor(r);
    ChooseGeometryFactors(r);
    // Fixed for identical results: Kp = Krp * Kgamma p * Kphi p * Kmp left to
    // right; then S^y * t^x, times V^n, times Cp, times Kp, times 10.
    r.forceCorrection = r.forceNoseRadiusFactor * r.forceRakeFactor * r.forceApproachFactor * r.forceMaterialFactor;
    ChooseCoefficients(r);

    double force = std::pow(r.feed, r.forceFeedExponent) * std::pow(r.depthOfCut, r.forceDepthExponent);
    force *= std::pow(r.actualSpeed, r.forceSpeedExponent);
    r.cuttingForce = force * r.forceCoefficient * r.forceCorrection * 10;
}
