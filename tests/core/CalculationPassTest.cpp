// Whole calculations, as the Next command runs them, against values worked
// out by hand from the handbook formulas.
#include "FakePages.h"

#include "pass/CalculationPass.h"
#include "text/Cp1251.h"
#include "ui/resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

// Shared by all the tests below and const: a test that needs a variant copies the job and changes
// the copy.
static const Job& ThroughTurning          = JobOf(ThroughTurningSteel16K20);
static const Job& Grooving                = JobOf(GroovingGreyIron16K20);
static const Job& HighSpeedSteelFinishing = JobOf(FinishingHighSpeedSteel16K20);
static const Job& Facing                  = JobOf(FacingChromiumSteel16B16P);
static const Job& HeavyTurning            = JobOf(HeavyTurning1G340);

// The fixture bears the suite's name, which is also the pass's: inside this
// namespace the name is the fixture's, and the pass is ::CalculationPass.
namespace {

// Both helpers work on the record and the fake pages that the tests also read directly. Each
// Calculate leaves its results there for the next one to meet, which is why tests of separate jobs
// call StartProgram in between.
class CalculationPass : public RecordTest {
protected:
    void ExpectShown(const ShownResults& e);
    std::vector<std::map<int, std::string>> RunInOrder(const std::vector<const Job*>& jobs);
};

void CalculationPass::ExpectShown(const ShownResults& e)
{
    // A null text means the hand-checked job makes no claim about that field. It has to be
    // skipped, as a std::string cannot be compared with a null pointer.
    const struct { int controlId; const char* text; } fields[] = {
        { IDC_RESULTS_OPERATION_KIND, e.operationKind }, { IDC_RESULTS_DEPTH_OF_CUT, e.depthOfCut },
        { IDC_RESULTS_FEED, e.feed },                    { IDC_RESULTS_CUTTING_SPEED, e.cuttingSpeed },
        { IDC_RESULTS_SPINDLE_SPEED, e.spindleSpeed },   { IDC_RESULTS_ACTUAL_SPEED, e.actualSpeed },
        { IDC_RESULTS_CUTTING_FORCE, e.cuttingForce },   { IDC_RESULTS_CUTTING_POWER, e.cuttingPower },
        { IDC_RESULTS_VERDICT, e.verdict },              { IDC_RESULTS_MAIN_TIME, e.mainTime },
    };
    for (const auto& field : fields) {
        if (field.text) {
            EXPECT_EQ(ResultText(field.controlId), field.text) << field.controlId;
        }
    }
}

TEST_F(CalculationPass, WholeJobsCheckedByHand)
{
    for (const HandCheckedJob& checked : HandCheckedJobs) {
        // A fresh start for each job; otherwise the error box of a failed job would still be
        // counted against the valid job after it.
        StartProgram();
        Calculate(checked.job);
        SCOPED_TRACE(checked.name);
        ExpectShown(checked.shown);
        EXPECT_EQ(pages.errorBoxes.empty(), checked.valid);
        EXPECT_EQ(ResultsValid(record), checked.valid);
    }
}

TEST_F(CalculationPass, CodesComeFromTheRadioButtons)
{
    EXPECT_EQ(record.workMaterial, NoWorkMaterial);
    EXPECT_EQ(record.machiningMode, NoMachiningMode);
    Calculate(Grooving);
    EXPECT_EQ(record.workMaterial, GreyCastIron);
    EXPECT_EQ(record.machiningMode, Finishing);

    // With no button checked the codes stay as the last pass left them.
    Job unchecked = ThroughTurning;
    // Everything else comes from ThroughTurning, so the job is complete but for the two codes, and
    // what the record holds afterwards can only be what Grooving left there.
    unchecked.material = NoWorkMaterial;
    unchecked.mode = NoMachiningMode;
    Calculate(unchecked);
    EXPECT_EQ(record.workMaterial, GreyCastIron);
    EXPECT_EQ(record.machiningMode, Finishing);
}

TEST_F(CalculationPass, ErrorBoxOnceWithItsText)
{
    // A job with nothing entered. The count is asserted before the box is read, since
    // errorBoxes[0] on an empty list would be out of range.
    Calculate(Job{});
    ASSERT_EQ(pages.errorBoxes.size(), 1u);
    EXPECT_EQ(pages.errorBoxes[0].text,
              "\xCE\xF8\xE8\xE1\xEA\xE0 \xF0\xE0\xF1\xF7\xB8\xF2\xE0 !!!\n"
              "\xCD\xE5\xEA\xEE\xF2\xEE\xF0\xFB\xE5 \xE8\xF1\xF5\xEE\xE4\xED\xFB\xE5 \xE4\xE0\xED\xED\xFB\xE5\n"
              "\xED\xE5 \xE2\xE2\xE5\xE4\xE5\xED\xFB \xE8\xEB\xE8 \xE2\xE2\xE5\xE4\xE5\xED\xFB \xED\xE5\xE2\xE5\xF0\xED\xEE");
    EXPECT_EQ(pages.errorBoxes[0].caption, "\xCE\xF8\xE8\xE1\xEA\xE0");
    // every field but the operation kind is written all the same, before the box
    EXPECT_EQ(pages.results.count(IDC_RESULTS_OPERATION_KIND), 0u);
    EXPECT_EQ(ResultText(IDC_RESULTS_DEPTH_OF_CUT), "0.000");
    EXPECT_EQ(ResultText(IDC_RESULTS_CUTTING_SPEED), "0.000");
    // Ten result fields less the operation kind leave 9. The same number at the moment the box
    // appears shows that no field is written after it.
    EXPECT_EQ(pages.results.size(), 9u);
    EXPECT_EQ(pages.resultsWhenBoxShown, 9u);
}

TEST_F(CalculationPass, ResultsShownTopToBottomThenTheBox)
{
    // A part diameter of 0 makes the job fail while its cutter is still known, so all ten fields
    // are written, operation kind included, and the box comes as well.
    Job noLength = ThroughTurning;
    noLength.partDiameter = "0";
    Calculate(noLength);
    const std::vector<int> topToBottom = {
        IDC_RESULTS_OPERATION_KIND, IDC_RESULTS_DEPTH_OF_CUT,  IDC_RESULTS_FEED,
        IDC_RESULTS_CUTTING_SPEED,  IDC_RESULTS_SPINDLE_SPEED, IDC_RESULTS_ACTUAL_SPEED,
        IDC_RESULTS_CUTTING_FORCE,  IDC_RESULTS_CUTTING_POWER, IDC_RESULTS_VERDICT,
        IDC_RESULTS_MAIN_TIME,
    };
    // Comparing the whole sequence also catches a field written twice or left out, which a look at
    // the final texts would miss.
    EXPECT_EQ(pages.writeOrder, topToBottom);
    EXPECT_EQ(pages.resultsWhenBoxShown, topToBottom.size());
}

TEST_F(CalculationPass, AnUnknownCutterLeavesTheOperationKindShown)
{
    Calculate(ThroughTurning);
    std::string shown = ResultText(IDC_RESULTS_OPERATION_KIND);
    // Without this guard the comparison below would also hold if the field had been empty both
    // times.
    ASSERT_NE(shown, "");
    Job unknownCutter = ThroughTurning;
    unknownCutter.cutterType = "резец"_cp1251;
    Calculate(unknownCutter);
    EXPECT_EQ(ResultText(IDC_RESULTS_OPERATION_KIND), shown);
    // Page and record part here on purpose: the record drops the kind, while the page keeps the
    // text of the job before because nothing is written over it.
    EXPECT_EQ(record.operationKind, nullptr);
    EXPECT_EQ(pages.errorBoxes.size(), 1u);
}

TEST_F(CalculationPass, BadInputEndsInTheErrorBox)
{
    // Each job is built by a lambda called on the spot, which copies a base job and spoils one
    // thing about it. The lambdas capture nothing; they can name the base jobs only because those
    // are static.
    struct Case { const char* what; Job job; } cases[] = {
        { "no cutter type", [] { Job j = ThroughTurning; j.cutterType = ""; return j; }() },
        { "boring a smaller bore", [] { Job j = ThroughTurning; j.cutterType = "расточной"_cp1251; j.partDiameter = "46"; j.blankDiameter = "50"; return j; }() },
        { "no blank diameter", [] { Job j = ThroughTurning; j.blankDiameter = ""; return j; }() },
        { "no strength", [] { Job j = ThroughTurning; j.strength = ""; return j; }() },
        { "feed table gap", [] { Job j = ThroughTurning; j.partDiameter = "80"; j.blankDiameter = "110"; return j; }() },
        { "open cast-iron cell", [] { Job j = ThroughTurning; j.material = GreyCastIron; j.toolGrade = "ВК6"_cp1251;
                                      j.partDiameter = "20"; j.blankDiameter = "24"; return j; }() },
        { "steel cut-off gap", [] { Job j = Grooving; j.material = CarbonSteel; j.toolGrade = "Т15К6"_cp1251; j.mode = Roughing;
                                    j.blankType = "прокат"_cp1251; j.partDiameter = "120"; j.extent = "7"; return j; }() },
        { "no roughness", [] { Job j = Grooving; j.roughness = ""; return j; }() },
        { "approach angle above 90", [] { Job j = ThroughTurning; j.approachAngle = "95"; return j; }() },
        { "rake with no factor", [] { Job j = HighSpeedSteelFinishing; j.rakeAngle = "17"; return j; }() },
    };
    // Exactly one box is expected per case, however many results went wrong, and the validity test
    // must agree with it.
    for (const Case& c : cases) {
        StartProgram();
        Calculate(c.job);
        EXPECT_EQ(pages.errorBoxes.size(), 1u) << c.what;
        EXPECT_FALSE(ResultsValid(record)) << c.what;
    }
    // A failed job still shows its computed values with their sign: boring to 46 from a bore of 50
    // gives (46 - 50) / 2 = -2.
    StartProgram();
    Job boring = ThroughTurning;
    boring.cutterType = "расточной"_cp1251;
    boring.partDiameter = "46";
    boring.blankDiameter = "50";
    Calculate(boring);
    EXPECT_EQ(ResultText(IDC_RESULTS_DEPTH_OF_CUT), "-2.000");
}

TEST_F(CalculationPass, ValidityTestsNineResults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Pointers to members let one loop break each result in turn. A result added to the validity
    // test needs a place here too, or its cases are not run and the record stays at zero for it.
    double CalcRecord::*tested[] = {
        &CalcRecord::depthOfCut,   &CalcRecord::feed,         &CalcRecord::cuttingSpeed,
        &CalcRecord::actualSpeed,  &CalcRecord::cuttingForce, &CalcRecord::cuttingPower,
        &CalcRecord::mainTime,     &CalcRecord::spindleSpeed, &CalcRecord::travelLength,
    };
    // The edges of "positive and finite". -0.0 compares equal to zero and must fail. NaN makes
    // every ordered comparison false, so a test written as "reject if <= 0" would let it through.
    struct Case { double value; bool valid; } cases[] = {
        { 1, true }, { 0.0001, true }, { 1e300, true }, { inf, false }, { 0, false }, { -0.0, false },
        { -1, false }, { nan, false }, { -inf, false },
    };
    for (double CalcRecord::*field : tested) {
        for (const Case& c : cases) {
            record = CalcRecord{};
            // Sets all nine to a good value, the tested one included, so the bad value must be
            // stored after this loop. The outcome then rests on that one field.
            for (double CalcRecord::*other : tested) record.*other = 1;
            record.*field = c.value;
            EXPECT_EQ(ResultsValid(record), c.valid) << c.value;
        }
    }
}

// Jobs whose power looked possible only because the job was wrong
TEST_F(CalculationPass, AFailedJobGetsNoVerdict)
{
    // The first job looks sound by its depth alone: (50 - (-2)) / 2 = 26, a positive number from
    // an impossible blank.
    struct Case { const char* what; Job job; } cases[] = {
        { "boring with a negative blank", [] { Job j = ThroughTurning; j.cutterType = "расточной"_cp1251; j.partDiameter = "50";
                                               j.blankDiameter = "-2"; return j; }() },
        { "an endless length", [] { Job j = ThroughTurning; j.extent = "1e999"; return j; }() },
        { "no length at all", [] { Job j = ThroughTurning; j.extent = ""; return j; }() },
        { "no cutter type", [] { Job j = ThroughTurning; j.cutterType = ""; return j; }() },
    };
    for (const Case& c : cases) {
        StartProgram();
        // A valid job goes first to put a verdict on the page and in the record. The empty text
        // checked below then proves that the failed job replaced it, not that none was ever
        // written.
        Calculate(ThroughTurning);
        ASSERT_EQ(ResultText(IDC_RESULTS_VERDICT), "Обработка возможна"_cp1251);
        // The count below must belong to the failed job alone.
        pages.errorBoxes.clear();
        Calculate(c.job);
        EXPECT_EQ(pages.errorBoxes.size(), 1u) << c.what;
        EXPECT_EQ(ResultText(IDC_RESULTS_VERDICT), "") << c.what;
        EXPECT_STREQ(record.verdict, "") << c.what;
    }
}

// What the results page shows after each job of a sequence, each on a
// fresh page as a new calculation gives
std::vector<std::map<int, std::string>> CalculationPass::RunInOrder(const std::vector<const Job*>& jobs)
{
    // Called once for the whole sequence, so the record passes from job to job; only the page is
    // renewed. That is how a value left over from an earlier job can come to light.
    StartProgram();
    std::vector<std::map<int, std::string>> shown;
    for (const Job* job : jobs) {
        ClearResultsPage();
        Calculate(*job);
        shown.push_back(pages.results);
        // Key 0 carries the outcome, so comparing two maps compares it along with the fields. It
        // must not be the id of a results field. Boxes of earlier jobs must be gone by now, or a
        // valid job after a failed one would read "error box".
        shown.back()[0] = pages.errorBoxes.empty() ? "valid" : "error box";
    }
    return shown;
}

TEST_F(CalculationPass, NoResultDependsOnAnEarlierJob)
{
    Job steepApproach = ThroughTurning;
    steepApproach.approachAngle = "95";
    Job tableGap = ThroughTurning;
    tableGap.partDiameter = "80";
    tableGap.blankDiameter = "110";
    Job noLathe = Grooving;
    noLathe.machineModel = "";
    Job oddAngle = ThroughTurning;
    oddAngle.approachAngle = "50";
    Job unknownCutter = ThroughTurning;
    unknownCutter.cutterType = "резец"_cp1251;

    // Failing jobs follow sound ones, so a stage that finds no table row could fall back on a
    // stale value if one survived. The reversed run gives every job a different predecessor.
    std::vector<const Job*> jobs = { &ThroughTurning, &steepApproach, &Grooving, &tableGap, &noLathe,
                                     &HighSpeedSteelFinishing, &oddAngle, &Facing, &unknownCutter, &HeavyTurning };
    std::vector<const Job*> reversed(jobs.rbegin(), jobs.rend());

    auto forward = RunInOrder(jobs);
    auto backward = RunInOrder(reversed);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        auto alone = RunInOrder({ jobs[i] });
        EXPECT_EQ(forward[i], alone[0]) << "job " << i;
        // The reversed run holds job i at the mirrored place: of ten jobs, job 3 stands at index
        // 6.
        EXPECT_EQ(backward[jobs.size() - 1 - i], alone[0]) << "job " << i;
    }

    EXPECT_EQ(forward[1][0], "error box");   // phi = 95 right after a valid job
    EXPECT_EQ(forward[3][0], "error box");   // a feed-table gap gets no feed from the job before
    // The page was cleared before this job, so the operation kind is missing altogether instead of
    // being left from the job before.
    EXPECT_EQ(forward[8].count(IDC_RESULTS_OPERATION_KIND), 0u);
}

TEST_F(CalculationPass, WithoutALatheTheDriveIsZero)
{
    Job noLathe = Grooving;
    noLathe.machineModel = "";
    StartProgram();
    // Puts the drive of a real lathe into the record first; the zeros below then show that the
    // next pass resets it.
    Calculate(ThroughTurning);
    Calculate(noLathe);
    EXPECT_EQ(record.motorPower, 0);
    EXPECT_EQ(record.driveEfficiency, 0);
    // A refusal, not the empty text of a failed job: the power was computed, but there is no drive
    // to supply it.
    EXPECT_EQ(ResultText(IDC_RESULTS_VERDICT), "Обработка невозможна"_cp1251);
    EXPECT_EQ(ResultText(IDC_RESULTS_SPINDLE_SPEED), "288.881");   // computed, not fitted
}

TEST_F(CalculationPass, InputsAreKept)
{
    // Only enters the inputs, so the copy is taken before any pass has run. The comparison is byte
    // by byte, which asks that JobInputs stay a plain type without pointers to owned data.
    EnterJob(ThroughTurning);
    JobInputs before;
    std::memcpy(&before, static_cast<JobInputs*>(&record), sizeof before);
    ::CalculationPass(record, pages);
    EXPECT_EQ(std::memcmp(&before, static_cast<JobInputs*>(&record), sizeof before), 0);
}

}
