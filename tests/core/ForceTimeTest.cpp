/*
 * Checks the force, power and main time stages against worked numbers and table rows. The tests
 * fill a record directly, call FindListEntries where typed texts such as grade and cutter matter,
 * then run the stage and read its results from the record. Force comes before power, since
 * ComputeCuttingPower takes the force and the actual speed from the same record. Inputs outside a
 * force table give a factor of 0, while a missing allowance leaves its field untouched.
 */
#include "FakePages.h"

#include "pass/CalculationPass.h"

#include "power/PowerStages.h"
#include "text/Cp1251.h"
#include "ui/resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// Wipes the record first, so angles, nose radius, depth and feed are zero while the stage runs. It
// suits checks of the material factor and the coefficients, not of values set afterwards.
static void ForceStage(CalcRecord& r, WorkMaterial material, int strength, const char* grade, const char* cutter)
{
    r = CalcRecord{};
    r.workMaterial = material;
    r.materialStrength = strength;
    std::strcpy(r.toolGrade, grade);
    std::strcpy(r.cutterType, cutter);
    FindListEntries(r);
    ComputeCuttingForce(r);
}

using CuttingForce = RecordTest;

TEST_F(CuttingForce, WorkedExample)
{
    CalcRecord& r = record;
    r.workMaterial = CarbonSteel;
    r.materialStrength = 750;
    std::strcpy(r.toolGrade, "Т15К6"_cp1251);
    std::strcpy(r.cutterType, "проходной"_cp1251);
    r.approachAngle = 45;
    r.rakeAngle = 10;
    r.noseRadius = 1.5;
    r.depthOfCut = 2;
    r.feed = 0.3;
    r.actualSpeed = 100;
    FindListEntries(record);
    ComputeCuttingForce(record);
    // Each factor is 1 here: (750 / 750) ^ 0.75, 45 degrees of approach, 10 of rake, and a radius
    // of 1.5 in the band up to 2. The force is then 10 * 300 * 2 * 0.3 ^ 0.75 * 100 ^ -0.15 =
    // 1218.968.
    EXPECT_EQ(r.forceCorrection, 1.0);
    EXPECT_EQ(Shown(record.cuttingForce), "1218.968");

    r.motorPower = 10.0;
    r.driveEfficiency = 0.75;
    // Uses the force just computed: 1218.968 * 100 / 61200 = 1.992, well under the limit of 10 *
    // 0.75 * 1.2 = 9.
    ComputeCuttingPower(record);
    EXPECT_EQ(Shown(record.cuttingPower), "1.992");
    EXPECT_EQ(std::string(record.verdict), "Обработка возможна"_cp1251);
}

TEST_F(CuttingForce, MaterialFactorRows)
{
    // For carbon steel with a Р grade the exponent jumps from 0.35 to 0.75 between strengths 600
    // and 601; with Т15К6 or no grade it is 0.75 at 600 too. For the irons the grade decides, 0.55
    // for Р and 0.4 for ВК. A strength of 0 makes the factor 0.
    struct Case { WorkMaterial material; int strength; const char* grade; double exponent, factor; } cases[] = {
        { CarbonSteel,       600, "Р6М5"_cp1251,  0.35, std::pow(600 * (1.0 / 750), 0.35) },
        { CarbonSteel,       601, "Р6М5"_cp1251,  0.75, std::pow(601 * (1.0 / 750), 0.75) },
        { ChromiumSteel,     600, "Т15К6"_cp1251, 0.75, std::pow(600 * (1.0 / 750), 0.75) },
        { ChromiumSteel,     601, "",      0.75, std::pow(601 * (1.0 / 750), 0.75) },
        { GreyCastIron,      200, "Р18"_cp1251,   0.55, std::pow(200 * (1.0 / 190), 0.55) },
        { GreyCastIron,      200, "ВК8"_cp1251,   0.4,  std::pow(200 * (1.0 / 190), 0.4) },
        { MalleableCastIron, 160, "Р6М5"_cp1251,  0.55, std::pow(160 * (1.0 / 150), 0.55) },
        { MalleableCastIron, 160, "ВК4"_cp1251,   0.4,  std::pow(160 * (1.0 / 150), 0.4) },
        { CarbonSteel,       0,   "Т15К6"_cp1251, 0.75, 0 },
    };
    for (const Case& c : cases) {
        ForceStage(record, c.material, c.strength, c.grade, "проходной"_cp1251);
        EXPECT_EQ(record.forceMaterialExponent, c.exponent) << c.material << ' ' << c.strength;
        EXPECT_DOUBLE_EQ(record.forceMaterialFactor, c.factor) << c.material << ' ' << c.strength;
    }
    ForceStage(record, CarbonSteel, 600, "Р6М5"_cp1251, "");
    // 600 / 750 = 0.8 and 0.8 ^ 0.35 = 0.9249; the tolerance is half a unit of the fourth decimal.
    EXPECT_NEAR(record.forceMaterialFactor, 0.9249, 5e-5);
}

TEST_F(CuttingForce, ApproachRakeAndRadiusFactors)
{
    // Angles are whole numbers and upper bounds inclusive: 30 gives 1.08, 31 gives 1.0. From 46 on
    // the grade matters too, 0.94 for Т15К6 against 0.98 for Р18. Above 90 no row fits and the
    // factor is 0.
    struct AngleCase { int angle; const char* grade; double approach; } approaches[] = {
        { -10, "Т15К6"_cp1251, 1.08 }, { 30, "Т15К6"_cp1251, 1.08 }, { 31, "Т15К6"_cp1251, 1.0 }, { 45, "Р18"_cp1251, 1.0 },
        { 46, "Т15К6"_cp1251, 0.94 },  { 46, "Р18"_cp1251, 0.98 },   { 60, "Р6М5"_cp1251, 0.98 }, { 90, "Т15К6"_cp1251, 0.89 },
        { 90, "Р18"_cp1251, 1.08 },    { 91, "Т15К6"_cp1251, 0 },    { 95, "Р18"_cp1251, 0 },
    };
    for (const AngleCase& c : approaches) {
        // ForceStage can't serve here, as it would clear the angle or run the stage before the
        // angle is set.
        record = CalcRecord{};
        record.approachAngle = c.angle;
        std::strcpy(record.toolGrade, c.grade);
        FindListEntries(record);
        ComputeCuttingForce(record);
        EXPECT_EQ(record.forceApproachFactor, c.approach) << c.angle;
    }

    // The Р grades have rows up to 15 and from 20 to 25 degrees; the gap between, 16 to 19, gives
    // 0, and so does 26. Other grades, an empty one included, have a row for every angle tried
    // here.
    struct RakeCase { int angle; const char* grade; double rake; } rakes[] = {
        { -20, "Т15К6"_cp1251, 1.25 }, { -15, "Т15К6"_cp1251, 1.25 }, { -14, "Т15К6"_cp1251, 1.1 }, { 0, "", 1.1 },
        { 1, "ВК8"_cp1251, 1.0 },      { 40, "Т15К6"_cp1251, 1.0 },   { -30, "Р18"_cp1251, 1.15 },  { 15, "Р18"_cp1251, 1.15 },
        { 16, "Р6М5"_cp1251, 0 },      { 19, "Р18"_cp1251, 0 },       { 20, "Р18"_cp1251, 1.0 },    { 25, "Р6М5"_cp1251, 1.0 },
        { 26, "Р18"_cp1251, 0 },
    };
    for (const RakeCase& c : rakes) {
        record = CalcRecord{};
        record.rakeAngle = c.angle;
        std::strcpy(record.toolGrade, c.grade);
        FindListEntries(record);
        ComputeCuttingForce(record);
        EXPECT_EQ(record.forceRakeFactor, c.rake) << c.angle;
    }

    // With no grade entered the radius alone picks the row, and the bands close at 0.5, 1, 2, 3
    // and 4.
    struct RadiusCase { double radius, factor; } radii[] = {
        { -1, 0.87 }, { 0.5, 0.87 }, { 0.51, 0.93 }, { 1, 0.93 }, { 2, 1.0 }, { 3, 1.04 }, { 4, 1.1 }, { 4.5, 0 },
    };
    for (const RadiusCase& c : radii) {
        record = CalcRecord{};
        record.noseRadius = c.radius;
        FindListEntries(record);
        ComputeCuttingForce(record);
        EXPECT_EQ(record.forceNoseRadiusFactor, c.factor) << c.radius;
    }
}

TEST_F(CuttingForce, CoefficientRows)
{
    // An empty grade takes a steel row with a coefficient, but an empty cutter or no material
    // gives four zeros. In these rows the speed exponent differs from zero just for turning steel
    // with Т15К6.
    struct Case {
        WorkMaterial material; const char* grade; const char* cutter;
        double coefficient, depthExponent, feedExponent, speedExponent;
    } cases[] = {
        { CarbonSteel,       "Т15К6"_cp1251, "проходной"_cp1251, 300, 1.0,  0.75, -0.15 },
        { ChromiumSteel,     "",      "отрезной"_cp1251,  408, 0.72, 0.8,  0 },
        { CarbonSteel,       "Р18"_cp1251,   "расточной"_cp1251, 200, 1.0,  0.75, 0 },
        { CarbonSteel,       "Р6М5"_cp1251,  "прорезной"_cp1251, 247, 1.0,  1.0,  0 },
        { GreyCastIron,      "ВК8"_cp1251,   "подрезной"_cp1251, 92,  1.0,  0.75, 0 },
        { GreyCastIron,      "Р18"_cp1251,   "подрезной"_cp1251, 92,  1.0,  0.75, 0 },
        { GreyCastIron,      "ВК6"_cp1251,   "отрезной"_cp1251,  158, 1.0,  1.0,  0 },
        { MalleableCastIron, "Р18"_cp1251,   "проходной"_cp1251, 100, 1.0,  0.75, 0 },
        { MalleableCastIron, "ВК6"_cp1251,   "прорезной"_cp1251, 139, 1.0,  1.0,  0 },
        { CarbonSteel,       "Т15К6"_cp1251, "",          0,   0,    0,    0 },
        { NoWorkMaterial,    "Т15К6"_cp1251, "проходной"_cp1251, 0,   0,    0,    0 },
    };
    for (const Case& c : cases) {
        ForceStage(record, c.material, 600, c.grade, c.cutter);
        EXPECT_EQ(record.forceCoefficient, c.coefficient) << c.material << ' ' << c.grade;
        EXPECT_EQ(record.forceDepthExponent, c.depthExponent) << c.material << ' ' << c.grade;
        EXPECT_EQ(record.forceFeedExponent, c.feedExponent) << c.material << ' ' << c.grade;
        EXPECT_EQ(record.forceSpeedExponent, c.speedExponent) << c.material << ' ' << c.grade;
    }
}

// Feeds the wanted power in as the cutting force, so a case can state the power it judges.
static std::string Verdict(double motorPower, double driveEfficiency, double power)
{
    CalcRecord r{};
    r.motorPower = motorPower;
    r.driveEfficiency = driveEfficiency;
    // N = Pz * V / 61200, so V = 61200 makes N = Pz
    r.cuttingForce = power;
    r.actualSpeed = 61200;
    ComputeCuttingPower(r);
    return std::string(r.verdict);
}

TEST(CuttingPower, VerdictAgainstTheDriveWith20PercentReserve)
{
    const std::string possible = "Обработка возможна"_cp1251;
    const std::string impossible = "Обработка невозможна"_cp1251;
    // The limit is motor power * efficiency * 1.2, itself still possible: 10 * 0.75 * 1.2 = 9. The
    // products 5.292 and 5.76 may be off in their last binary digits, so those cases step 1e-12 to
    // either side. NaN must fail, which a test for power within the limit does, while a test for
    // power above it would let it pass.
    struct Case { double motorPower, efficiency, power; const std::string& verdict; } cases[] = {
        { 10.0, 0.75, 9.0, possible },              // 16К20: exactly the limit
        { 10.0, 0.75, 9.000001, impossible },
        { 6.3, 0.7, 5.292 * (1 - 1e-12), possible }, // 16Б16П: 6.3 * 0.7 * 1.2
        { 6.3, 0.7, 5.292 * (1 + 1e-12), impossible },
        { 6.0, 0.8, 5.76 * (1 - 1e-12), possible },  // 1Г340: 6.0 * 0.8 * 1.2
        { 6.0, 0.8, 5.76 * (1 + 1e-12), impossible },
        { 0, 0, 0.001, impossible },                // no lathe ever chosen
        { 0, 0, 0, possible },
        { 10.0, 0.75, std::nan(""), impossible },
    };
    for (const Case& c : cases) EXPECT_EQ(Verdict(c.motorPower, c.efficiency, c.power), c.verdict) << c.power;
}

static double Allowance(const char* cutter, int approachAngle, double depthOfCut)
{
    CalcRecord r{};
    std::strcpy(r.cutterType, cutter);
    r.approachAngle = approachAngle;
    r.depthOfCut = depthOfCut;
    // Stays -1 when the table has no row. Speed and feed remain zero here, as the main time itself
    // isn't looked at.
    r.approachAllowance = -1;
    FindListEntries(r);
    ComputeMainTime(r);
    return r.approachAllowance;
}

using MainTime = RecordTest;

TEST_F(MainTime, ApproachAllowanceTable)
{
    // Depth bounds are inclusive: turning at 45 degrees allows 3.5 at depth 2 and 6 at 2.0001. At
    // 90 degrees boring keeps 4 at 0.5 and at 30, so depth plays no part there. Angles without a
    // row, such as 50, and cutting off at 45 or 60 leave the field alone.
    struct Case { const char* cutter; int angle; double depth, allowance; } cases[] = {
        { "подрезной"_cp1251, 60, 1, 2 },      { "подрезной"_cp1251, 60, 1.5, 2.5 },  { "подрезной"_cp1251, 60, 20, 16 },
        { "подрезной"_cp1251, 60, 25, -1 },    { "проходной"_cp1251, 75, 9, 6 },      { "проходной"_cp1251, 75, 11, 6 },
        { "проходной"_cp1251, 45, 2, 3.5 },    { "проходной"_cp1251, 45, 2.0001, 6 }, { "проходной"_cp1251, 45, -3, 2 },
        { "расточной"_cp1251, 45, 16, 18 },    { "расточной"_cp1251, 90, 0.5, 4 },    { "расточной"_cp1251, 90, 30, 4 },
        { "отрезной"_cp1251, 90, 5, 3.5 },     { "прорезной"_cp1251, 90, 50, 3.5 },   { "отрезной"_cp1251, 45, 2, -1 },
        { "прорезной"_cp1251, 60, 2, -1 },     { "проходной"_cp1251, 50, 2, -1 },     { "", 90, 2, -1 },
    };
    for (const Case& c : cases) EXPECT_EQ(Allowance(c.cutter, c.angle, c.depth), c.allowance) << c.angle << ' ' << c.depth;
}

TEST_F(MainTime, WorkedExample)
{
    std::strcpy(record.cutterType, "проходной"_cp1251);
    record.approachAngle = 45;
    record.depthOfCut = 3;
    record.travelLength = 100;
    record.spindleSpeed = 500;
    record.feed = 0.3;
    FindListEntries(record);
    ComputeMainTime(record);
    // Depth 3 falls in the band after 2, so the time is (100 + 6) / (500 * 0.3) = 0.707.
    EXPECT_EQ(record.approachAllowance, 6);
    EXPECT_EQ(Shown(record.mainTime), "0.707");
}
