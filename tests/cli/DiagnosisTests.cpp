// Why a job failed, in words: the value that failed, what it is and the
// handbook table that had no row for which inputs; and the warning when the
// lathe's lowest speed or feed makes it run faster than the handbook asks.
// Run by a Russian user here, as the words were first written (the test
// in process and LanguageTests have the English).
#include "CsvText.h"
#include "words/Diagnosis.h"
#include "RunTochCalc.h"
#include "pass/CalculationPass.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// The line that a failed calculation starts its error output with, line end included, so that the
// checks can ask for the reasons straight after it.
static const std::string GenericFailure =
    "toch-calc: Ошибка расчёта !!! Некоторые исходные данные не введены или введены неверно\n";

// The parting job of the through-turning one's lathe, tool and blank
static CsvJob PartingJob(const CsvJob& changes)
{
    // The changes go on last, so a caller can override even the cutter and the approach angle set
    // here.
    return With(With(ThroughTurningJob(), { { "cutterType", "отрезной" }, { "approachAngle", "90" } }), changes);
}

TEST(Diagnosis, APartingJobOffTheCutOffTableNamesTheTableAndTheDiameter)
{
    // Only the part diameter and the extent are changed, and they come back in the reason as D = 0
    // and b = 4. No row means a feed of zero, and the infinite cutting speed is reported after it
    // in the same line.
    ToolRun run = RunTochCalc(OptionsOf(PartingJob({ { "partDiameter", "0" }, { "extent", "4" } })), "", RussianLocale);
    EXPECT_EQ(run.exitCode, 3);
    // The results are printed even though the job fails, with the feed as zero.
    EXPECT_NE(run.out.find("Подача:                                    0.000 мм/об"), std::string::npos) << run.out;
    // rfind with position 0 can match at the start alone, so this asks whether the error output
    // begins with the text.
    EXPECT_EQ(run.err.rfind(GenericFailure, 0), 0u) << "the generic text stays first:\n" << run.err;
    EXPECT_NE(run.err.find("toch-calc: подача S: ноль — в таблице подач для отрезания и прорезания нет строки для "
                           "D = 0 мм, b = 4 мм, материала «углеродистая сталь»; скорость резания V: бесконечность"),
              std::string::npos)
        << run.err;
}

// One failing job for each stage that can fail, changed from the through-turning job
struct FailingJob {
    const char* name;
    // Laid over the through-turning job by With, so a case names just the columns that make it
    // fail.
    CsvJob      changes;
    // Looked for anywhere in the error output, so a case may leave out the start of a reason or
    // those that follow it.
    const char* says;  // a part of the reasons
};

// Each change aims at one stage and leaves those before it in order. The through-turning job has
// D0 = 55 and D = 50: a part of 60 gives a depth of (55 - 60) / 2 = -2.5, and boring, where the
// hole grows, gives (50 - 55) / 2, also -2.5. In the cases beyond the feed tables both diameters
// move together, 3000 with 3005 and 10 with 15, so the depth stays 2.5 and the diameter alone has
// no row. An empty text counts as zero, as in L = 0 mm for an empty extent.
static const FailingJob FailingJobs[] = {
    { "a blank smaller than the part", { { "partDiameter", "60" } },
      "глубина резания t: меньше нуля, -2.500 мм — заготовка меньше детали: D0 = 55 мм, D = 60 мм" },
    { "boring a hole larger than the part's", { { "cutterType", "расточной" } },
      "глубина резания t: меньше нуля, -2.500 мм — отверстие детали меньше отверстия заготовки: D0 = 55 мм, D = 50 мм" },
    { "facing with no allowance", { { "cutterType", "подрезной" }, { "extent", "0" } },
      "глубина резания t: ноль — припуск на подрезку h = 0 мм" },
    { "no machined length", { { "extent", "" } }, "длина рабочего хода L: ноль — длина обработки L = 0 мм" },
    { "no cutter", { { "cutterType", "" } }, "глубина резания t: ноль — не задан тип резца" },
    { "a part beyond the steel feeds", { { "partDiameter", "3000" }, { "blankDiameter", "3005" } },
      "подача S: ноль — в таблице подач для черновой обработки сталей нет строки для D = 3000 мм, t = 2.5 мм" },
    { "a small cast-iron part",
      { { "workMaterial", "GreyCastIron" }, { "toolGrade", "ВК6" }, { "materialStrength", "200" },
        { "partDiameter", "10" }, { "blankDiameter", "15" } },
      "подача S: ноль — в таблице подач для черновой обработки чугунов нет строки для D = 10 мм, t = 2.5 мм" },
    { "finishing with a nose radius beyond the table",
      { { "machiningMode", "Finishing" }, { "roughness", "0.63" }, { "noseRadius", "3" } },
      "подача S: ноль — в таблице подач для чистовой обработки нет строки для Ra = 0.63 мкм, r = 3 мм" },
    { "an approach angle beyond the tables", { { "approachAngle", "95" } },
      "скорость резания V: ноль — в таблице коэффициента Kφv скорости на главный угол в плане нет строки для φ = 95°" },
    { "a secondary approach angle beyond the table", { { "minorApproachAngle", "50" } },
      "скорость резания V: ноль — в таблице коэффициента Kφ1v скорости на вспомогательный угол в плане нет строки для "
      "φ1 = 50°" },
    { "a nose radius beyond the speed table", { { "noseRadius", "6" } },
      "в таблице коэффициента Krv скорости на радиус вершины нет строки для r = 6 мм" },
    { "no kind of blank", { { "blankType", "" } },
      "скорость резания V: ноль — в таблице коэффициента Kпv скорости на состояние поверхности заготовки нет строки: "
      "не задан вид заготовки" },
    { "no strength", { { "materialStrength", "" } }, "скорость резания V: бесконечность — не задан предел прочности σв" },
    { "a rake angle the high-speed-steel table has no factor for", { { "toolGrade", "Р6М5" }, { "rakeAngle", "17" } },
      "сила резания Pz: ноль — в таблице коэффициента Kγp силы на передний угол нет строки для марки «Р6М5», γ = 17°" },
    { "a nose radius beyond the force table", { { "noseRadius", "4.5" } },
      "сила резания Pz: ноль — в таблице коэффициента Krp силы на радиус вершины нет строки для r = 4.5 мм" },
    { "parting a blank of no diameter", { { "cutterType", "отрезной" }, { "approachAngle", "90" }, { "extent", "4" },
                                          { "blankDiameter", "" } },
      "действительная скорость: ноль — диаметр заготовки D0 = 0 мм" },
};

TEST(Diagnosis, EachStageThatFailsNamesItsValueAndTable)
{
    for (const FailingJob& failing : FailingJobs) {
        // All cases share one test, so every check carries the name of its case; a failed one does
        // not stop the rest.
        ToolRun run = RunTochCalc(OptionsOf(With(ThroughTurningJob(), failing.changes)), "", RussianLocale);
        EXPECT_EQ(run.exitCode, 3) << failing.name;
        // The prefix added to the generic text asks for a reason on the very next line.
        EXPECT_EQ(run.err.rfind(GenericFailure + "toch-calc: ", 0), 0u) << failing.name << ":\n" << run.err;
        EXPECT_NE(run.err.find(failing.says), std::string::npos) << failing.name << ":\n" << run.err;
    }
}

TEST(Diagnosis, ALiftedSpindleSpeedWarnsByHowMuch)
{
    // V = 78.540, n = 1000 V / (9999 pi) = 2.500, below the 16К20's lowest 12.5;
    // Vact = 12.5 * 9999 * pi / 1000 = 392.660
    ToolRun run = RunTochCalc(OptionsOf(PartingJob({ { "extent", "5" }, { "blankDiameter", "9999" } })), "", RussianLocale);
    // A warning does not make the job fail: the exit code stays 0.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The whole error output is compared, so a second warning or a reason would fail here. Both
    // speeds are at the same diameter, so their ratio is that of the spindle speeds, 12.5 / 2.5 =
    // 5.00.
    EXPECT_EQ(run.err, "toch-calc: предупреждение: частота вращения поднята до наименьшей частоты станка 12.5 мин-1 "
                       "(расчётная 2.500 мин-1): действительная скорость 392.660 м/мин выше расчётной 78.540 м/мин "
                       "в 5.00 раза\n");
}

TEST(Diagnosis, ALiftedFeedWarnsByHowMuch)
{
    std::string path = TemporaryPath("lathes.txt");
    // The lowest longitudinal feed, 0.8, lies above the 0.5 the handbook gives for this job, and
    // 0.8 / 0.5 is the 1.60 of the warning. The lowest cross feed, 0.4, lies below it, so a mix-up
    // of the two series would give no such warning.
    WriteFile(path, "станок = ТВ-800\nмощность = 10\nкпд = 0.75\nпродольные подачи = 0.8 1.2\n"
                    "поперечные подачи = 0.4 0.8\nчастоты вращения = 20 40 80 160 315 630 1250\n");
    // The machine model has to be the name given in the file, or the job would not run on this
    // lathe.
    ToolRun run = RunTochCalc(Plus({ "--lathes", path }, OptionsOf(With(ThroughTurningJob(), { { "machineModel", "ТВ-800" } }))), "",
                              RussianLocale);
    EXPECT_NE(run.err.find("toch-calc: предупреждение: подача поднята до наименьшей подачи станка 0.8 мм/об: "
                           "она выше справочной 0.5 мм/об в 1.60 раза"),
              std::string::npos)
        << run.err;
}

// The window's record of a shared job after the pass
static CalcRecord PassedRecord(const Job& job)
{
    // The braces set the record to zeros, so nothing undefined reaches the stages.
    CalcRecord r{};
    EnterTypedFields(r, job);
    // The material and the mode are values of the job and not typed texts; they have to be in the
    // record before the stages run.
    r.workMaterial = job.material;
    r.machiningMode = job.mode;
    RunStages(r);
    return r;
}

TEST(Diagnosis, HandCheckedJobsHaveNoReasonAndNoWarning)
{
    for (const HandCheckedJob& checked : HandCheckedJobs) {
        CalcRecord r = PassedRecord(checked.job);
        // Checked both ways: a valid job must have no reason, and one that is not valid must have
        // at least one.
        EXPECT_EQ(FailureReasons(r).empty(), checked.valid) << checked.name << ": " << FailureReasons(r);
        EXPECT_EQ(Warnings(r), "") << checked.name;
    }
    // Emptiness alone would not show a wrong reason, so one job that fails is checked for its
    // words.
    EXPECT_NE(FailureReasons(PassedRecord(JobOf(BoringNegativeDepth))).find("depth of cut t: below zero"),
              std::string::npos);
}

// The tables are named as the help page marks them.
TEST(Diagnosis, EveryTableIsOneOfTheHelpPage)
{
    std::ifstream page(TOCH_TESTS_DIR "/../ui/help/toch.html");
    std::stringstream text;
    text << page.rdbuf();
    // A page that could not be opened gives an empty text; stopping here tells that apart from
    // markers missing in the page.
    ASSERT_FALSE(text.str().empty());
    // Goes through the tables by number, so one added before HandbookTableCount is checked without
    // a change here.
    for (int table = 0; table < HandbookTableCount; ++table) {
        std::string marker = std::string("<!--toch:table:") + HandbookTableHelpId(static_cast<HandbookTable>(table)) + "-->";
        EXPECT_NE(text.str().find(marker), std::string::npos) << marker;
    }
}

// The handbook's feed 0.21 on the 16Б16П's cross series is 0.2.
TEST(Diagnosis, ExplainGivesTheHandbookFeedBeforeTheFittedOne)
{
    ToolRun run = RunTochCalc(Plus(OptionsOf(CsvJobOf(JobOf(GroovingGreyIron16B16P))), { "--explain" }));
    EXPECT_EQ(run.exitCode, 0);
    // The name at the end of each searched text ties the value to its row, and the spaces between
    // are part of the expected layout.
    std::size_t handbook = run.out.find("  Sтабл 0.21 мм/об            handbookFeed ");
    std::size_t fitted = run.out.find("  S     0.2 мм/об             feed ");
    // Both rows must be found before their order means anything: npos is the largest position, so
    // a missing second row would pass the comparison below.
    EXPECT_NE(handbook, std::string::npos) << run.out;
    EXPECT_NE(fitted, std::string::npos) << run.out;
    EXPECT_LT(handbook, fitted);
}
