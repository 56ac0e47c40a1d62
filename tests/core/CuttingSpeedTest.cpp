/*
 * Checks the cutting speed and the factors behind it, on two levels. The worked examples run a
 * whole calculation, so the feed and the depth reach the speed stage from the stages before it.
 * The table tests fill a fresh record themselves, call FindListEntries and then
 * ComputeCuttingSpeed, and read back single factors or the row that was chosen. Results are read
 * from the fixture's record, which is reset for each table case so that no value carries over.
 */
#include "FakePages.h"

#include "pass/CalculationPass.h"

#include "machine/MachineStages.h"
#include "text/Cp1251.h"
#include "ui/resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using CuttingSpeed = RecordTest;

// The three worked examples of the cutting speed, reached through whole
// calculations: the handbook feed and the lathe give the feed they use.
TEST_F(CuttingSpeed, TurningWorkedExample)
{
    Calculate(JobOf(ThroughTurningSteel16K20));
    const CalcRecord& r = record;
    // Feed and depth are checked first, because the speed depends on both: if they are off, the
    // fault lies in an earlier stage and the speed will miss its value too.
    EXPECT_EQ(r.feed, 0.5);
    EXPECT_EQ(r.depthOfCut, 2.5);
    EXPECT_DOUBLE_EQ(r.speedMaterialFactor, 1.25);
    EXPECT_EQ(r.speedSurfaceFactor, 0.9);
    EXPECT_EQ(r.speedToolGradeFactor, 1.0);
    EXPECT_EQ(r.speedApproachFactor, 1.0);
    EXPECT_EQ(r.speedMinorApproachFactor, 0.97);
    EXPECT_EQ(r.speedNoseRadiusFactor, 0.94);
    // The product of the six factors above: 1.25 * 0.9 * 1.0 * 1.0 * 0.97 * 0.94 = 1.025775. The
    // tolerance only absorbs the rounding of the multiplication.
    EXPECT_NEAR(r.speedCorrection, 1.025775, 1e-12);
    EXPECT_EQ(r.speedCoefficient, 350);
    EXPECT_EQ(r.speedDepthExponent, 0.15);
    EXPECT_EQ(r.speedFeedExponent, 0.35);
    EXPECT_EQ(r.toolLifeExponent, 0.20);
    EXPECT_EQ(Shown(record.cuttingSpeed), "175.857");
}

TEST_F(CuttingSpeed, CutOffWorkedExample)
{
    Calculate(JobOf(GroovingGreyIron16K20));
    const CalcRecord& r = record;
    EXPECT_EQ(r.feed, 0.15);
    // The hand-worked value has five decimals, so the tolerance is half a unit of the last one.
    EXPECT_NEAR(r.speedMaterialFactor, 0.93790, 5e-6);
    // 0.93790 * 0.9 = 0.84411, so the factors other than the material's come to 0.9 together.
    EXPECT_NEAR(r.speedCorrection, 0.84411, 5e-6);
    EXPECT_EQ(r.speedCoefficient, 68.5);
    EXPECT_EQ(r.speedFeedExponent, 0.40);
    EXPECT_EQ(r.toolLifeExponent, 0.20);
    EXPECT_EQ(r.speedDepthExponent, 0);   // the cut-off law has no depth term
    EXPECT_EQ(Shown(record.cuttingSpeed), "54.453");
}

TEST_F(CuttingSpeed, HighSpeedSteelBelow450MpaWorkedExample)
{
    Calculate(JobOf(FinishingHighSpeedSteel16K20));
    const CalcRecord& r = record;
    EXPECT_EQ(r.feed, 0.2);                          // 0.246 from the table, 0.2 on the lathe
    // This is (750 / 400) to the power -1. Below 450 MPa the exponent for high-speed steel turns
    // negative, so a softer steel lowers the factor instead of raising it.
    EXPECT_NEAR(r.speedMaterialFactor, 0.53333, 5e-6);
    EXPECT_EQ(r.speedToolGradeFactor, 0.3);
    // 0.53333 * 0.3 * 0.94 = 0.1504, so the factors not checked here leave 0.94.
    EXPECT_NEAR(r.speedCorrection, 0.1504, 1e-12);
    EXPECT_EQ(Shown(record.cuttingSpeed), "42.640");
}

// One stage run on a record prepared field by field
static void SpeedStage(CalcRecord& r, WorkMaterial material, int strength, const char* grade, const char* cutter, double feed)
{
    // Clears whatever the last case left. Angles and nose radius stay at the values of a fresh
    // record, so callers look at the material, the grade and the chosen row, and at the speed only
    // where it must be 0.
    r = CalcRecord{};
    r.workMaterial = material;
    r.materialStrength = strength;
    std::strcpy(r.toolGrade, grade);
    std::strcpy(r.cutterType, cutter);
    r.feed = feed;
    r.depthOfCut = 2;
    // Comes after the texts are copied in and before the speed stage, the order that every test
    // here keeps; entries looked up earlier would not match this record's grade and cutter.
    FindListEntries(r);
    ComputeCuttingSpeed(r);
}

TEST_F(CuttingSpeed, MaterialFactorRows)
{
    // Steel expects group factor * (750 / strength) ^ exponent; cast iron has no group term, so
    // its 0 is not multiplied in, and its base is 190 for grey and 150 for malleable. 449 and 450
    // stand on both sides of the bound for high-speed steel: the factor jumps from about 0.60 to
    // about 2.44. An empty grade takes the same row as a carbide one.
    struct Case {
        WorkMaterial material; int strength; const char* grade;
        double groupFactor, exponent, factor;
    } cases[] = {
        { CarbonSteel,       449, "Р6М5"_cp1251,  1.0,  -1.0, std::pow(750.0 / 449, -1.0) },
        { CarbonSteel,       450, "Р6М5"_cp1251,  1.0,  1.75, std::pow(750.0 / 450, 1.75) },
        { CarbonSteel,       450, "Т5К10"_cp1251, 1.0,  1.0,  750.0 / 450 },
        { ChromiumSteel,     600, "Р18"_cp1251,   0.85, 1.75, 0.85 * std::pow(750.0 / 600, 1.75) },
        { ChromiumSteel,     600, "Т30К4"_cp1251, 0.95, 1.0,  0.95 * (750.0 / 600) },
        { ChromiumSteel,     600, "",      0.95, 1.0,  0.95 * (750.0 / 600) },
        { GreyCastIron,      200, "Р18"_cp1251,   0,    1.7,  std::pow(190.0 / 200, 1.7) },
        { GreyCastIron,      200, "ВК8"_cp1251,   0,    1.25, std::pow(190.0 / 200, 1.25) },
        { MalleableCastIron, 160, "Р6М5"_cp1251,  0,    1.7,  std::pow(150.0 / 160, 1.7) },
        { MalleableCastIron, 160, "ВК3"_cp1251,   0,    1.25, std::pow(150.0 / 160, 1.25) },
    };
    for (const Case& c : cases) {
        SpeedStage(record, c.material, c.strength, c.grade, "проходной"_cp1251, 0.5);
        EXPECT_EQ(record.speedMaterialGroupFactor, c.groupFactor) << c.material << ' ' << c.strength;
        EXPECT_EQ(record.speedMaterialExponent, c.exponent) << c.material << ' ' << c.strength;
        // The factor is computed, so it may differ in the last bits; the group factor and exponent
        // are table constants and must match exactly.
        EXPECT_DOUBLE_EQ(record.speedMaterialFactor, c.factor) << c.material << ' ' << c.strength;
    }
}

TEST_F(CuttingSpeed, ZeroStrengthGivesAnInfiniteFactorNotACrash)
{
    // The carbide grade matters: its exponent is 1, so 750 / 0 in floating point stays infinite.
    // With high-speed steel the exponent would be -1 at this strength, and the factor would be 0.
    SpeedStage(record, CarbonSteel, 0, "Т15К6"_cp1251, "проходной"_cp1251, 0.5);
    EXPECT_TRUE(std::isinf(record.speedMaterialFactor));
}

TEST_F(CuttingSpeed, GradeAndGeometryFactorTables)
{
    // The factor follows the grade alone: cast-iron grades are looked up here with a steel
    // workpiece and still get their own value. An empty or unlisted grade gives 0, which brings
    // the correction down to 0 as well.
    struct GradeCase { const char* grade; double factor; } grades[] = {
        { "Т5К10"_cp1251, 0.65 }, { "Т15К6"_cp1251, 1.0 }, { "Т30К4"_cp1251, 1.4 }, { "Р18"_cp1251, 0.3 }, { "Р6М5"_cp1251, 1.0 },
        { "ВК3"_cp1251, 1.15 },   { "ВК4"_cp1251, 1.1 },   { "ВК6"_cp1251, 1.0 },   { "ВК8"_cp1251, 0.83 }, { "", 0 }, { "ВК10"_cp1251, 0 },
    };
    for (const GradeCase& c : grades) {
        SpeedStage(record, CarbonSteel, 600, c.grade, "проходной"_cp1251, 0.5);
        EXPECT_EQ(record.speedToolGradeFactor, c.factor) << c.grade;
    }

    // One angle is fed to both tables, with values on and just past each upper bound, which
    // belongs to its row: 45 gives 1.0 and 0.87, 46 gives 0.9 and 0. There is no lower limit, so
    // -5 takes the first row. Past the last row the factor is 0, which is how an approach angle of
    // 95 ends in the error box.
    struct AngleCase { int angle; double approach, minorApproach; } angles[] = {
        { -5, 1.4, 1.0 },  { 0, 1.4, 1.0 },   { 10, 1.4, 1.0 },  { 11, 1.4, 0.97 }, { 15, 1.4, 0.97 },
        { 16, 1.4, 0.94 }, { 20, 1.4, 0.94 }, { 21, 1.2, 0.91 }, { 30, 1.2, 0.91 }, { 31, 1.0, 0.87 },
        { 45, 1.0, 0.87 }, { 46, 0.9, 0 },    { 60, 0.9, 0 },    { 61, 0.8, 0 },    { 75, 0.8, 0 },
        { 76, 0.7, 0 },    { 90, 0.7, 0 },    { 91, 0, 0 },
    };
    for (const AngleCase& c : angles) {
        record = CalcRecord{};
        record.approachAngle = c.angle;
        record.minorApproachAngle = c.angle;
        FindListEntries(record);
        ComputeCuttingSpeed(record);
        EXPECT_EQ(record.speedApproachFactor, c.approach) << c.angle;
        EXPECT_EQ(record.speedMinorApproachFactor, c.minorApproach) << c.angle;
    }

    // Upper bounds belong to their row here too: 1 gives 0.94 and 1.01 gives 1.0. A radius of 0
    // counts as the smallest one, while 5.5 lies past the table and gives 0.
    struct RadiusCase { double radius, factor; } radii[] = {
        { 0, 0.94 }, { 1, 0.94 }, { 1.01, 1.0 }, { 2, 1.0 }, { 2.5, 1.03 }, { 3, 1.03 }, { 5, 1.13 }, { 5.5, 0 },
    };
    for (const RadiusCase& c : radii) {
        record = CalcRecord{};
        record.noseRadius = c.radius;
        FindListEntries(record);
        ComputeCuttingSpeed(record);
        EXPECT_EQ(record.speedNoseRadiusFactor, c.factor) << c.radius;
    }
}

TEST_F(CuttingSpeed, SurfaceFactorByModeAndBlank)
{
    // The blank counts only in roughing. Finishing gives 1.0 even with no blank named, whereas
    // roughing without a blank, or no mode at all, gives 0.
    struct Case { MachiningMode mode; const char* blank; double factor; } cases[] = {
        { Roughing, "прокат"_cp1251, 0.9 },  { Roughing, "поковка"_cp1251, 0.8 }, { Roughing, "нормальная отливка"_cp1251, 0.8 },
        { Roughing, "", 0 },          { Finishing, "прокат"_cp1251, 1.0 }, { Finishing, "", 1.0 },
        { NoMachiningMode, "прокат"_cp1251, 0 },
    };
    for (const Case& c : cases) {
        record = CalcRecord{};
        record.machiningMode = c.mode;
        std::strcpy(record.blankType, c.blank);
        FindListEntries(record);
        ComputeCuttingSpeed(record);
        EXPECT_EQ(record.speedSurfaceFactor, c.factor) << c.blank;
    }
}

TEST_F(CuttingSpeed, CoefficientRowsByCutterMaterialFeedAndGrade)
{
    // Feed bounds belong to the lower row: for steel 0.3 gives 420 and 0.31 gives 350, then 0.7
    // gives 350 and 0.71 gives 340; for malleable iron the step lies between 0.4 and 0.41.
    // Turning, boring and facing cutters share these rows. The grade decides only when cutting off
    // steel, 23.7 against 47; for grey iron both grades give 68.5.
    struct Case {
        WorkMaterial material; const char* grade; const char* cutter; double feed;
        double coefficient, feedExponent, toolLifeExponent;
    } cases[] = {
        { CarbonSteel,       "Т15К6"_cp1251, "проходной"_cp1251, 0.3,  420,  0.20, 0.20 },
        { ChromiumSteel,     "Т15К6"_cp1251, "расточной"_cp1251, 0.31, 350,  0.35, 0.20 },
        { CarbonSteel,       "Р18"_cp1251,   "подрезной"_cp1251, 0.7,  350,  0.35, 0.20 },
        { CarbonSteel,       "Т15К6"_cp1251, "проходной"_cp1251, 0.71, 340,  0.45, 0.20 },
        { GreyCastIron,      "ВК6"_cp1251,   "проходной"_cp1251, 0.4,  292,  0.20, 0.20 },
        { GreyCastIron,      "ВК6"_cp1251,   "проходной"_cp1251, 0.5,  243,  0.40, 0.20 },
        { MalleableCastIron, "ВК6"_cp1251,   "проходной"_cp1251, 0.4,  317,  0.20, 0.20 },
        { MalleableCastIron, "ВК6"_cp1251,   "проходной"_cp1251, 0.41, 215,  0.45, 0.20 },
        { CarbonSteel,       "Р6М5"_cp1251,  "отрезной"_cp1251,  0.1,  23.7, 0.66, 0.25 },
        { ChromiumSteel,     "Т15К6"_cp1251, "прорезной"_cp1251, 0.1,  47,   0.80, 0.20 },
        { GreyCastIron,      "Р18"_cp1251,   "отрезной"_cp1251,  0.1,  68.5, 0.40, 0.20 },
        { GreyCastIron,      "ВК3"_cp1251,   "отрезной"_cp1251,  0.1,  68.5, 0.40, 0.20 },
        { MalleableCastIron, "Р18"_cp1251,   "прорезной"_cp1251, 0.1,  86,   0.40, 0.20 },
    };
    // The strength is the same 600 throughout, since it plays no part in choosing the row.
    for (const Case& c : cases) {
        SpeedStage(record, c.material, 600, c.grade, c.cutter, c.feed);
        EXPECT_EQ(record.speedCoefficient, c.coefficient) << c.material << ' ' << c.feed;
        EXPECT_EQ(record.speedFeedExponent, c.feedExponent) << c.material << ' ' << c.feed;
        EXPECT_EQ(record.toolLifeExponent, c.toolLifeExponent) << c.material << ' ' << c.feed;
    }
}

TEST_F(CuttingSpeed, NoSpeedWithoutACutterType)
{
    // With no cutter no row is chosen, so the coefficient stays 0 and the speed must come out as a
    // plain 0. Zero exponents and a zero coefficient must not end as NaN, which would be shown as
    // text that is no number.
    SpeedStage(record, CarbonSteel, 600, "Т15К6"_cp1251, "", 0.5);
    EXPECT_EQ(record.cuttingSpeed, 0);
    EXPECT_EQ(record.speedCoefficient, 0);
    EXPECT_EQ(Shown(record.cuttingSpeed), "0.000");
}
