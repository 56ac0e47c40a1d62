// Handbook feed tables, band by band. A feed of -1 before a stage shows
// whether the stage wrote one.
#include "FakePages.h"

#include "pass/CalculationPass.h"

#include "feed/FeedStages.h"
#include "text/Cp1251.h"
#include "ui/resource.h"

#include <gtest/gtest.h>

#include <cstring>

// The feeds expected below are all positive, so -1 can't be taken for one, and it comes back
// unchanged for an exact comparison.
const double Unwritten = -1;

// Runs the roughing stage alone on a zeroed record that has just the two keys and the material, so
// no lathe alters the feed afterwards.
static double RoughingFeed(WorkMaterial material, double partDiameter, double depthOfCut)
{
    CalcRecord r{};
    r.workMaterial = material;
    r.partDiameter = partDiameter;
    r.depthOfCut = depthOfCut;
    r.feed = Unwritten;
    ChooseRoughingFeed(r);
    return r.feed;
}

TEST(RoughingFeed, SteelBandsAndBounds)
{
    // Bands have no lower limit at their first row and column, so a depth of -5 gives the first
    // column's 0.5 and a diameter of -10 the first row's 0.3. Past the last row, at 2500.001, or
    // in an empty cell, the stage leaves the feed alone.
    struct Case { double diameter, depth, feed; } cases[] = {
        { 20, 3, 0.3 },        { 20.001, 3, 0.4 },   { 20.001, 3.001, 0.3 },
        { 50, 5, 0.4 },        { 550, 13, 0.1 },     { 450, 13, 0.4 },      { 700, 13, 0.7 },
        { 2500, 20, 1.0 },     { 2500.001, 1, Unwritten },
        { 80, 13, Unwritten }, { 20, 3.001, Unwritten },
        { 50, -5, 0.5 },       { -10, 0, 0.3 },      { 100, 12, 0.4 },      { 100.001, 12, 0.5 },
        { 1000, 8, 0.9 },      { 400, 5, 0.7 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoughingFeed(CarbonSteel, c.diameter, c.depth), c.feed) << c.diameter << ' ' << c.depth;
        EXPECT_EQ(RoughingFeed(ChromiumSteel, c.diameter, c.depth), c.feed) << c.diameter << ' ' << c.depth;
    }
}

TEST(RoughingFeed, CastIronBandsAndOpenCells)
{
    struct Case { double diameter, depth, feed; } cases[] = {
        { 30, 2, 0.4 },  { 100, 6, 0.6 },  { 150, 6, 0.8 },  { 2500, 13, 1.2 },  { 550, 13, 0.8 },
        // cells where only the steel table has a feed
        { 20, 3, Unwritten }, { 30, 4, Unwritten }, { 450, 13, Unwritten },
        { 60, 9, Unwritten }, { 3000, 1, Unwritten },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoughingFeed(GreyCastIron, c.diameter, c.depth), c.feed) << c.diameter << ' ' << c.depth;
        EXPECT_EQ(RoughingFeed(MalleableCastIron, c.diameter, c.depth), c.feed) << c.diameter << ' ' << c.depth;
    }
}

TEST(RoughingFeed, NoTableWithoutAMaterial)
{
    // The cast gives a number that, like NoWorkMaterial, must select neither the steel nor the
    // iron table.
    EXPECT_EQ(RoughingFeed(NoWorkMaterial, 50, 2), Unwritten);
    EXPECT_EQ(RoughingFeed(static_cast<WorkMaterial>(5), 50, 2), Unwritten);
}

static double FinishingFeed(const char* roughness, double noseRadius)
{
    CalcRecord r{};
    std::strcpy(r.roughnessText, roughness);
    r.noseRadius = noseRadius;
    r.feed = Unwritten;
    // Has to run once the text is in the record and before the stage, because the roughness row is
    // found from the typed text.
    FindListEntries(r);
    ChooseFinishingFeed(r);
    return r.feed;
}

TEST(FinishingFeed, RoughnessRowsAndRadiusBands)
{
    // The roughness must match a row's text exactly: 3.20, 3,2 and 0.6 find nothing, although the
    // first equals 3.2 as a number. Radius bounds are inclusive, so for 3.2 a radius of 0.4 gives
    // 0.25, while 0.5 and 0.8 share 0.33.
    struct Case { const char* roughness; double radius, feed; } cases[] = {
        { "3.2", 0.4, 0.25 },   { "3.2", 0.5, 0.33 },   { "3.2", 0.8, 0.33 },  { "3.2", 0.9, 0.42 },
        { "12.5", 2.4, 1.14 },  { "12.5", 2.5, Unwritten },
        { "0.63", 0, 0.07 },    { "0.63", -1, 0.07 },   { "0.63", 2.0, 0.15 },
        { "1.25", 1.2, 0.165 }, { "2.5", 1.0, 0.246 },  { "6.3", 1.6, 0.72 },  { "6.3", 1.61, 0.8 },
        { "", 1, Unwritten },   { "3.20", 1, Unwritten }, { "3,2", 1, Unwritten }, { "0.6", 1, Unwritten },
    };
    for (const Case& c : cases) EXPECT_EQ(FinishingFeed(c.roughness, c.radius), c.feed) << c.roughness << ' ' << c.radius;
}

static double CutOffFeed(WorkMaterial material, double partDiameter, double width)
{
    CalcRecord r{};
    r.workMaterial = material;
    r.partDiameter = partDiameter;
    // In cutting off, the width of the cut takes the place of the depth, so it goes into
    // depthOfCut.
    r.depthOfCut = width;
    r.feed = Unwritten;
    ChooseCutOffFeed(r);
    return r.feed;
}

TEST(CutOffFeed, DiameterRowsPairedWithWidthBands)
{
    // Diameter and width must fall in the same row; neither picks a row alone. A diameter of 40
    // with width 4 gives 0.1, but 40.001 with width 4 gives nothing, as the next row wants a wider
    // cut, such as 50 with 5.
    struct Case { WorkMaterial material; double diameter, width, feed; } cases[] = {
        { CarbonSteel, 20, 3, 0.06 },          { GreyCastIron, 20, 3, 0.11 },
        { CarbonSteel, 50, 5, 0.13 },          { CarbonSteel, 50, 4, Unwritten },
        { CarbonSteel, 40, 4, 0.1 },           { CarbonSteel, 40.001, 4, Unwritten },
        { GreyCastIron, 120, 7, 0.3 },         { MalleableCastIron, 120, 10, 0.3 },
        { ChromiumSteel, 120, 10, 0.18 },      { CarbonSteel, 120, 7, Unwritten },   // no steel feed there
        { CarbonSteel, 5000, 12, 0.28 },       { CarbonSteel, 5000, 15.001, Unwritten },
        { GreyCastIron, 80, 8, 0.24 },         { CarbonSteel, 10, 0, 0.06 },         { CarbonSteel, 10, -2, 0.06 },
        { NoWorkMaterial, 20, 3, Unwritten },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutOffFeed(c.material, c.diameter, c.width), c.feed) << c.material << ' ' << c.diameter << ' ' << c.width;
}

using OperationKind = RecordTest;

TEST_F(OperationKind, DepthAndTravelByCutter)
{
    // Turning takes half the difference of the diameters as depth, (60 - 50) / 2 = 5, and boring
    // takes it the other way round, so a part smaller than its blank gives -5. Facing takes the
    // extent as depth and travels (60 - 20) / 2 = 20. Cutting off travels to the centre, 60 / 2 =
    // 30, whatever the part diameter.
    struct Case {
        const char* cutter; const char* part; const char* blank; const char* extent;
        double depth, travel; const char* operation;
    } cases[] = {
        { "проходной"_cp1251, "50", "60", "100", 5, 100, "Наружное продольное точение"_cp1251 },
        { "расточной"_cp1251, "60", "50", "80", 5, 80, "Растачивание"_cp1251 },
        { "расточной"_cp1251, "50", "60", "80", -5, 80, "Растачивание"_cp1251 },
        { "подрезной"_cp1251, "20", "60", "2", 2, 20, "Подрезка торца"_cp1251 },
        { "подрезной"_cp1251, "0", "60", "2", 2, 30, "Подрезка торца"_cp1251 },
        { "отрезной"_cp1251, "10", "60", "4", 4, 30, "Отрезание детали, прорезание канавки"_cp1251 },
        { "прорезной"_cp1251, "10", "60", "4", 4, 30, "Отрезание детали, прорезание канавки"_cp1251 },
        { "проходной"_cp1251, "50", "60", "", 5, 0, "Наружное продольное точение"_cp1251 },
        { "", "50", "60", "100", 0, 0, "" },
    };
    for (const Case& c : cases) {
        // The last case has no cutter and expects an empty operation text, so the text of the case
        // before must be gone.
        StartProgram();
        Calculate({ .cutterType = c.cutter, .partDiameter = c.part, .blankDiameter = c.blank, .extent = c.extent });
        EXPECT_EQ(record.depthOfCut, c.depth) << c.part << ' ' << c.blank;
        EXPECT_EQ(record.travelLength, c.travel) << c.part << ' ' << c.blank;
        EXPECT_EQ(ResultText(IDC_RESULTS_OPERATION_KIND), c.operation);
    }
    // The record still holds the last case, whose depth is zero.
    EXPECT_EQ(Shown(record.depthOfCut), "0.000");
}
