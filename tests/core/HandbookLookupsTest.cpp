// The lookups a pass notes: every table and series it consulted, in the
// order of the stages, by which inputs, and the row it took or none.
#include "core/HandbookLookups.h"
#include "jobs/HandCheckedJobs.h"
#include "pass/CalculationPass.h"

#include <gtest/gtest.h>

#include <vector>

// Takes the record by value, so the result of one job can be passed in as the start of the next.
// Material and mode are set by hand, because no page is there to supply them.
static CalcRecord Passed(const Job& job, CalcRecord r = CalcRecord{})
{
    EnterTypedFields(r, job);
    r.workMaterial = job.material;
    r.machiningMode = job.mode;
    RunStages(r);
    return r;
}

static std::vector<HandbookTable> TablesOf(const CalcRecord& r)
{
    std::vector<HandbookTable> tables;
    for (int i = 0; i < r.lookups.count; ++i) tables.push_back(r.lookups.lookups[i].table);
    return tables;
}

TEST(HandbookLookups, ThroughTurningNotesEveryTableInStageOrderWithItsRow)
{
    CalcRecord r = Passed(JobOf(ThroughTurningSteel16K20));
    using T = HandbookTable;
    // The whole list is compared, so a lookup that is missing, added or moved to another stage
    // fails.
    EXPECT_EQ(TablesOf(r), (std::vector<T>{ T::SteelRoughingFeeds, T::LatheFeeds, T::SpeedMaterialFactors,
                                            T::SpeedSurfaceFactors, T::SpeedToolGradeFactors, T::SpeedApproachFactors,
                                            T::SpeedMinorApproachFactors, T::SpeedNoseRadiusFactors,
                                            T::TurningSpeedCoefficients, T::LatheSpindleSpeeds,
                                            T::ForceMaterialFactors, T::ForceApproachFactors, T::ForceRakeFactors,
                                            T::ForceNoseRadiusFactors, T::ForceCoefficients, T::ApproachAllowances }));

    // 40 < D <= 60 is the third row; t = 2.5 the first column
    const TableLookup* feed = FindLookup(r.lookups, T::SteelRoughingFeeds);
    ASSERT_NE(feed, nullptr);
    // Rows count from 0, so the third row is 2, and the same holds for the two lathe series below.
    EXPECT_EQ(feed->row, 2);
    ASSERT_EQ(feed->keyCount, 2);
    EXPECT_EQ(feed->keys[0].input, PartDiameterInput);
    EXPECT_EQ(feed->keys[0].value, 50);
    EXPECT_EQ(feed->keys[1].input, DepthOfCutInput);
    EXPECT_EQ(feed->keys[1].value, 2.5);

    // 0.5 is the 14th of the 16К20's longitudinal feeds; n = 1017.763 becomes its 20th speed, 1000
    EXPECT_EQ(FindLookup(r.lookups, T::LatheFeeds)->row, 13);
    const TableLookup* speed = FindLookup(r.lookups, T::LatheSpindleSpeeds);
    EXPECT_EQ(speed->row, 19);
    EXPECT_NEAR(speed->keys[0].value, 1017.763, 0.001);
    EXPECT_EQ(r.handbookFeed, 0.5);
}

TEST(HandbookLookups, ATableWithoutARowIsNotedSoAndAPassStartsAfresh)
{
    // The extent is the cutting width here and becomes the second key, 4. A diameter of 0 fits no
    // row of the cut-off table.
    Job parting = JobOf(PartingMalleableIron16K20);
    parting.partDiameter = "0";
    parting.extent = "4";
    // The inner pass leaves steel lookups in the record, and the second pass starts from it, so
    // they would show up again if a pass didn't clear the list.
    CalcRecord r = Passed(parting, Passed(JobOf(ThroughTurningSteel16K20)));
    const TableLookup* feed = FindLookup(r.lookups, HandbookTable::CutOffFeeds);
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->row, NoRow);
    EXPECT_EQ(feed->keys[0].value, 0);
    EXPECT_EQ(feed->keys[1].value, 4);
    EXPECT_EQ(FindLookup(r.lookups, HandbookTable::SteelRoughingFeeds), nullptr) << "nothing of the last job";
    // A table consulted in vain has an entry with NoRow; a table not consulted has no entry and
    // gives nullptr. With no cut-off feed found, the lathe's feeds are still tried, for a feed of
    // 0.
    EXPECT_EQ(FindLookup(r.lookups, HandbookTable::LatheFeeds)->row, NoRow) << "a feed of zero has no lathe feed";

    Job noLathe = JobOf(ThroughTurningSteel16K20);
    noLathe.machineModel = "";
    r = Passed(noLathe);
    // With an empty machine model there is no series to consult, so these lookups are absent
    // rather than marked NoRow.
    EXPECT_EQ(FindLookup(r.lookups, HandbookTable::LatheFeeds), nullptr);
    EXPECT_EQ(FindLookup(r.lookups, HandbookTable::LatheSpindleSpeeds), nullptr);
}
