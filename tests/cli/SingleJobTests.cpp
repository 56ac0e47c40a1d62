// Single-job mode: the results page on the terminal, the report file, the
// working values, and the command line itself.
#include "CsvText.h"
#include "RunTochCalc.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

// Option names and their values in turn, as separate arguments.
static std::vector<std::string> ThroughTurningOptions() { return OptionsOf(ThroughTurningJob()); }


// The figures hang together: 172.788 m/min at 1000 revolutions per minute is a diameter of 55 mm,
// the power is 1619.803 * 172.788 / (60 * 1020) = 4.573 kW, and the main time is (100 + 6) / (1000
// * 0.5) = 0.212 min, with the travel length and the approach that --explain shows.
TEST(SingleJob, PrintsTheResultsPageWithItsLabelsAndUnits)
{
    ToolRun run = RunTochCalc(ThroughTurningOptions());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Вид работы:                         Наружное продольное точение\n"
              "Глубина резания:                           2.500 мм\n"
              "Подача:                                    0.500 мм/об\n"
              "Скорость резания:                        175.857 м/мин\n"
              "Частота вращения шпинделя:              1000.000 мин -1\n"
              "Действительная скорость резания:         172.788 м/мин\n"
              "Сила резания:                           1619.803 Н\n"
              "Мощность, затрачиваемая на резание:        4.573 кВт\n"
              "Обработка возможна\n"
              "Основное время:                            0.212 мин\n");
}

TEST(SingleJob, OptionsTakeTheEqualsFormToo)
{
    std::vector<std::string> joined;
    std::vector<std::string> options = ThroughTurningOptions();
    // Steps by two because the list alternates names and values; each pair becomes a single
    // NAME=VALUE argument.
    for (std::size_t i = 0; i < options.size(); i += 2) joined.push_back(options[i] + "=" + options[i + 1]);
    EXPECT_EQ(RunTochCalc(joined).out, RunTochCalc(options).out);
}

TEST(SingleJob, FailedFinalCheckShowsTheResultsAndTheErrorText)
{
    // Boring widens a hole, so the depth is (46 - 50) / 2 = -2 mm. The page is printed all the
    // same, with the reason on standard error.
    ToolRun run = RunTochCalc({ "--cutter", "расточной", "--lathe", "16К20", "--part-diameter", "46", "--blank-diameter", "50" });
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.out.find("-2.000 мм"), std::string::npos) << run.out;
    // The window's words, then why
    EXPECT_EQ(run.err.rfind("toch-calc: Calculation error!!! Some input data are not entered or are entered wrongly\n"
                            "toch-calc: depth of cut t: below zero, -2.000 mm — the hole of the part is smaller than "
                            "the hole of the blank: D0 = 50 mm, D = 46 mm; ", 0), 0u) << run.err;
}

// Jobs the final check refuses: their results are shown, the verdict is
// empty, and the exit status is 3, in both modes.
struct FailedJob {
    const char* name;
    CsvJob      changes;  // to the through-turning job
    const char* shown;    // a result the page shows
};

static const FailedJob FailedJobs[] = {
    { "boring a blank of diameter -2", { { "cutterType", "расточной" }, { "partDiameter", "2" }, { "blankDiameter", "-2" } },
      "Частота вращения шпинделя:            -34666.702 мин -1" },
    { "an extent of 1e999", { { "extent", "1e999" } }, "Основное время:                     бесконечность мин" },
    { "through turning with no length", { { "extent", "" } }, "Основное время:                            0.012 мин" },
};

TEST(SingleJob, JobsThatFailTheFinalCheckExitWithThree)
{
    std::vector<CsvJob> jobs;
    for (const FailedJob& failed : FailedJobs) {
        CsvJob job = With(ThroughTurningJob(), failed.changes);
        jobs.push_back(job);
        ToolRun run = RunTochCalc(OptionsOf(job));
        EXPECT_EQ(run.exitCode, 3) << failed.name;
        // The line end after the text makes sure that the unit closes the line.
        EXPECT_NE(run.out.find(std::string(failed.shown) + "\n"), std::string::npos) << failed.name << ":\n" << run.out;
        // The verdict line starts with this word, so its absence from the whole page means that no
        // verdict was printed.
        EXPECT_EQ(run.out.find("Обработка"), std::string::npos) << failed.name << ": no verdict";
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // text begins with these words.
        EXPECT_EQ(run.err.rfind("toch-calc: Calculation error!!! Some input data are not entered or are entered wrongly\n"
                                "toch-calc: ", 0), 0u) << run.err;
    }
    // All the failing jobs go through one run, which shows that a refused job does not stop those
    // after it. Batch mode keeps standard error empty here and tells of the refusal in the row
    // itself.
    ToolRun batch = RunTochCalc({ "--csv", "-" }, CsvOf(jobs));
    EXPECT_EQ(batch.exitCode, 3);
    EXPECT_EQ(batch.err, "");
    CsvRows rows = ParseCsv(batch.out);
    // The header counts as a row, hence the one extra, while Cell numbers the jobs from 0. ASSERT
    // stops the test before the loop looks for rows that are not there.
    ASSERT_EQ(rows.size(), jobs.size() + 1);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(Cell(rows, i, "valid"), "0") << FailedJobs[i].name;
        EXPECT_EQ(Cell(rows, i, "verdict"), "") << FailedJobs[i].name;
    }
}

TEST(SingleJob, ExplainWritesTheWordsForValuesThatAreNotFiniteInUtf8)
{
    ToolRun run = RunTochCalc(Plus(OptionsOf(With(ThroughTurningJob(), { { "extent", "1e999" } })), { "--explain" }));
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.out.find("  L     бесконечность мм      travelLength"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  T0    бесконечность мин     mainTime"), std::string::npos) << run.out;
    // In batch mode --explain gives the working values as columns, found here by the same names as
    // on the page.
    ToolRun batch = RunTochCalc({ "--csv", "-", "--explain" }, CsvOf({ With(ThroughTurningJob(), { { "extent", "1e999" } }) }));
    EXPECT_EQ(Cell(ParseCsv(batch.out), 0, "travelLength"), "бесконечность");
}

TEST(SingleJob, BadValueNamesTheOption)
{
    // Two bad values in one command: both must be reported, so checking goes on after the first,
    // and no results page is printed.
    ToolRun run = RunTochCalc({ "--cutter", "проходной", "--part-diameter", "50,5", "--nose-radius", "0.25" });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("toch-calc: --part-diameter: \"50,5\" has a comma"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("toch-calc: --nose-radius: \"0.25\" is 4 characters long"), std::string::npos) << run.err;
}

// The shared jobs that keep a golden report, which is what the window's
// report writer gives for them
static std::vector<const HandCheckedJob*> ReportJobs()
{
    // Pointers into HandCheckedJobs rather than copies, so that a job's index can be had by
    // subtracting the start of the array. Jobs without a golden report have a null reportGolden
    // and are passed over.
    std::vector<const HandCheckedJob*> jobs;
    for (const HandCheckedJob& checked : HandCheckedJobs)
        if (checked.reportGolden) jobs.push_back(&checked);
    return jobs;
}

static std::string Golden(const HandCheckedJob& checked)
{
    // The golden files are read from the tests' source folder. A missing one reads as empty, so
    // callers check for that where it matters.
    return ReadFile(std::string(TOCH_TESTS_DIR) + "/" + checked.reportGolden);
}

TEST(SingleJob, ReportHasTheBytesOfResultTxt)
{
    // Without this check an empty list would let the test pass with no report compared.
    ASSERT_FALSE(ReportJobs().empty());
    for (const HandCheckedJob* checked : ReportJobs()) {
        // The pointer difference is the job's index, which gives each report a file name of its
        // own.
        std::string path = TemporaryPath(std::string("report-") + std::to_string(checked - HandCheckedJobs) + ".txt");
        ToolRun run = RunTochCalc(Plus(OptionsOf(CsvJobOf(checked->job)), { "--report", path }));
        EXPECT_EQ(run.exitCode, 0) << checked->name << ": " << run.err;
        std::string golden = Golden(*checked);
        // A missing golden file and an unwritten report would both read as empty and so compare
        // equal; this stops the test first.
        ASSERT_FALSE(golden.empty()) << checked->reportGolden;
        EXPECT_EQ(ReadFile(path), golden) << checked->name;
    }
}

// "-" is standard output, as for --csv: no file named "-" is made.
TEST(SingleJob, ReportToADashGoesToStandardOutputAfterTheResults)
{
    const HandCheckedJob& checked = *ReportJobs().front();
    ToolRun plain = RunTochCalc(OptionsOf(CsvJobOf(checked.job)));
    ToolRun run = RunTochCalc(Plus(OptionsOf(CsvJobOf(checked.job)), { "--report", "-" }));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The results page must be unchanged and the report must follow it byte for byte, with nothing
    // in between.
    EXPECT_EQ(run.out, plain.out + Golden(checked));
    // The program inherits the tests' working directory, so a file named "-" would turn up under
    // this relative path. ReadFile gives an empty string when there is none.
    EXPECT_EQ(ReadFile("-"), "") << "no file named -";
}

// Keywords and list texts in any letter case, Cyrillic ones too
TEST(SingleJob, TextsAreTakenInAnyLetterCase)
{
    ToolRun exact = RunTochCalc(ThroughTurningOptions());
    // Upper, lower and mixed case, in Latin and Cyrillic, all in one job. Comparing the whole page
    // with the exact spelling shows that each text was taken as the same choice.
    CsvJob shouted = With(ThroughTurningJob(), { { "cutterType", "ПРОХОДНОЙ" }, { "toolGrade", "т15к6" },
                                                  { "machineModel", "16к20" }, { "workMaterial", "carbonsteel" },
                                                  { "machiningMode", "ROUGHING" }, { "blankType", "Прокат" } });
    ToolRun run = RunTochCalc(OptionsOf(shouted));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, exact.out);
    // The button texts of the material and the mode as well
    ToolRun buttons = RunTochCalc(OptionsOf(With(ThroughTurningJob(), { { "workMaterial", "УГЛЕРОДИСТАЯ СТАЛЬ" } })));
    EXPECT_EQ(buttons.exitCode, 0) << buttons.err;
}

TEST(SingleJob, ReportReplacesAnOlderFile)
{
    std::string path = TemporaryPath("Result.txt");
    // The old content is there to be overwritten: any of it left behind the new report would break
    // the comparison below.
    WriteFile(path, std::string(5000, 'x'));
    const HandCheckedJob& checked = HandCheckedJobs[GroovingGreyIron16K20];
    ToolRun run = RunTochCalc(Plus(OptionsOf(CsvJobOf(checked.job)), { "--report", path }));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadFile(path), Golden(checked));
}

TEST(SingleJob, UnwritableReportIsAnErrorAfterTheResults)
{
    // A missing folder makes the write fail even for root, whom file permissions would not stop.
    std::string path = TemporaryPath("no-such-directory/Result.txt");
    ToolRun run = RunTochCalc(Plus(ThroughTurningOptions(), { "--report", path }));
    EXPECT_EQ(run.exitCode, 4);
    // The cutting speed on the page shows that the results were already printed when the report
    // failed.
    EXPECT_NE(run.out.find("175.857"), std::string::npos);
    EXPECT_NE(run.err.find("toch-calc: cannot write the report to " + path + ": No such file or directory"),
              std::string::npos) << run.err;
}

TEST(SingleJob, ExplainTracesTheResultsToTheirWorkingValues)
{
    ToolRun run = RunTochCalc(Plus(ThroughTurningOptions(), { "--explain" }));
    EXPECT_EQ(run.exitCode, 0);
    const char* expected[] = {
        "  Kmv   1.25                  speedMaterialFactor       ",  // 750 / 600
        "  Kv    1.025775              speedCorrection           ",  // 0.94 * 0.97 * 0.9 * 1.25
        "  Cv    350                   speedCoefficient          ",
        "  Krp   0.93                  forceNoseRadiusFactor     ",
        "  Nдв   10 кВт                motorPower                ",
        "  y     6 мм                  approachAllowance         ",
        "  L     100 мм                travelLength              ",
        "продольные подачи, мм/об (longitudinal feeds): 0.05 0.06 0.075",
    };
    // The spaces are part of what is compared, so these texts also fix the column widths of the
    // listing.
    for (const char* line : expected) EXPECT_NE(run.out.find(line), std::string::npos) << line;
    // For these values only the presence of the name is checked, not the number.
    for (const char* name : { "speedMaterialGroupFactor", "forceMaterialExponent", "toolLifeExponent",
                              "forceCorrection", "driveEfficiency", "cuttingPower", "mainTime" })
        EXPECT_NE(run.out.find(name), std::string::npos) << name;
}

// The symbol and the name of each line of --explain: "  x     0.15   speedDepthExponent  ...". The
// symbol may be missing (a code); the name is the first word in lowercase-led Latin camel case.
static std::vector<std::pair<std::string, std::string>> ExplainedSymbolsAndNames(const std::string& out)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream text(out);
    std::string line;
    while (std::getline(text, line)) {
        // Takes the indented lines that contain a slash between spaces and skips the rest of the
        // output, such as the results page.
        if (line.rfind("  ", 0) != 0 || line.find(" / ") == std::string::npos) continue;
        std::istringstream words(line);
        std::string word, symbol, name;
        // A symbol starts in the third column. When that column is blank there is none, and
        // reading one anyway would take the value for it.
        if (line[2] != ' ') words >> symbol;
        // Reads on until a word fits as a name. In "  Kmv   1.25   speedMaterialFactor" the symbol
        // is Kmv, 1.25 fails on its first character, and speedMaterialFactor is taken. Cyrillic
        // units fail too, as their bytes lie outside a to z.
        while (words >> word && name.empty())
            if (word[0] >= 'a' && word[0] <= 'z'
                && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string::npos)
                name = word;
        lines.emplace_back(symbol, name);
    }
    return lines;
}

// x, y and n are exponents of both laws in the handbook, and n is also the spindle speed: each line
// of --explain has a symbol and a name of its own.
TEST(SingleJob, ExplainNamesEveryValueOnce)
{
    for (const HandCheckedJob& checked : HandCheckedJobs) {
        ToolRun run = RunTochCalc(Plus(OptionsOf(CsvJobOf(checked.job)), { "--explain" }));
        std::vector<std::pair<std::string, std::string>> lines = ExplainedSymbolsAndNames(run.out);
        // Guards the parsing: if the layout changed and few lines were recognised, the counts
        // below would pass while checking next to nothing.
        EXPECT_GT(lines.size(), std::size_t(40)) << checked.name << ":\n" << run.out;
        std::map<std::string, int> symbols, names;
        for (const auto& [symbol, name] : lines) {
            // Lines without a symbol are left out, or their empty symbols would count as repeats.
            // Names are counted even when empty, so two lines with no recognised name fail the
            // test.
            if (!symbol.empty()) ++symbols[symbol];
            ++names[name];
        }
        for (const auto& [symbol, count] : symbols) EXPECT_EQ(count, 1) << checked.name << ": symbol " << symbol;
        for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << checked.name << ": name '" << name << "'";
    }
}

struct UsageCase {
    // The program's name is not included; RunTochCalc puts it in front.
    std::vector<std::string> args;
    const char*              message;
};

TEST(CommandLine, UsageErrorsExitWithTwo)
{
    // Control characters and bytes that are not UTF-8 must come back escaped, so that an argument
    // cannot act on the terminal through the message. An option followed by anything that starts
    // with two dashes counts as having no value, even when that is "--" itself.
    const UsageCase cases[] = {
        { {}, "nothing to calculate" },
        { { "--explain" }, "nothing to calculate" },
        { { "--" }, "nothing to calculate" },
        { { "--cuter", "проходной" }, "unknown option '--cuter'" },
        { { "--cuter\x1B[2J\xFF", "проходной" }, "unknown option '--cuter\\x1B[2J\\xFF'" },
        { { "проходной" }, "unexpected argument 'проходной'" },
        { { "\x1B[2J" }, "unexpected argument '\\x1B[2J'" },
        { { "--csv", "-", "--", "--explain" }, "unexpected argument '--explain' after '--'" },
        { { "--", "-h" }, "unexpected argument '-h' after '--'" },
        { { "--cutter" }, "option '--cutter' needs a value" },
        { { "--cutter", "--grade", "Т15К6" },
          "option '--cutter' needs a value; '--grade' after it is an option (a value that starts with -- goes as --cutter=VALUE)" },
        { { "--csv", "--explain" }, "option '--csv' needs a value; '--explain' after it is an option" },
        { { "--report", "--" }, "option '--report' needs a value; '--' after it is an option" },
        { { "--cutter", "проходной", "--cutter", "расточной" }, "given twice" },
        { { "--csv", "-", "--cutter", "проходной" }, "job options do not go with it" },
        { { "--csv", "-", "--report", "x.txt" }, "does not go with --csv" },
    };
    for (const UsageCase& c : cases) {
        ToolRun run = RunTochCalc(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        // Nothing may reach standard output on a usage error, so a caller reading results from
        // there gets none.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Try 'toch-calc --help'"), std::string::npos);
    }
}

TEST(CommandLine, DoubleDashEndsTheOptions)
{
    std::vector<std::string> options = ThroughTurningOptions();
    // With nothing after it, "--" must leave the output exactly as it is without it, in single and
    // in batch mode.
    EXPECT_EQ(RunTochCalc(Plus(options, { "--" })).out, RunTochCalc(options).out);
    ToolRun batch = RunTochCalc({ "--csv", "-", "--" }, CsvOf({ ThroughTurningJob() }));
    EXPECT_EQ(batch.exitCode, 0) << batch.err;
    EXPECT_EQ(batch.out, RunTochCalc({ "--csv", "-" }, CsvOf({ ThroughTurningJob() })).out);
}

TEST(CommandLine, NegativeNumbersAreValues)
{
    // One leading dash does not make an option of a value: "-5" is taken as the number, unlike
    // words that start with two dashes.
    CsvJob job = With(ThroughTurningJob(), { { "rakeAngle", "-5" }, { "inclinationAngle", "-5" } });
    ToolRun single = RunTochCalc(OptionsOf(job));
    EXPECT_EQ(single.exitCode, 0) << single.err;
    CsvRows batch = ParseCsv(RunTochCalc({ "--csv", "-" }, CsvOf({ job })).out);
    // 1619.803 is the force of the unchanged job, so a different figure proves that the angles had
    // an effect. The page must then show the same force as the batch row.
    EXPECT_NE(Cell(batch, 0, "cuttingForce"), "1619.803") << "the rake angle is read";
    EXPECT_NE(single.out.find(Cell(batch, 0, "cuttingForce") + " Н\n"), std::string::npos) << single.out;
}

TEST(CommandLine, AValueThatStartsWithTwoDashesGoesAfterAnEqualsSign)
{
    ToolRun run = RunTochCalc({ "--cutter=--grade" });
    // The status is 1, not 2: the command line itself is accepted, and "--grade" is refused later
    // as an unknown cutter text.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("toch-calc: --cutter: unknown text \"--grade\""), std::string::npos) << run.err;
}

TEST(CommandLine, HelpAndVersion)
{
    ToolRun help = RunTochCalc({ "--help" });
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: toch-calc", 0), 0u);
    // Samples from each part of the help: options, exit statuses, the accepted texts in Russian
    // and in English, a column name and the example command.
    for (const char* text : { "--csv FILE", "--explain", "--report PATH", "Exit status:", "проходной, подрезной",
                              "CarbonSteel, ChromiumSteel", "[minorApproachAngle]", "  --                 ends the options",
                              "toch-calc --cutter проходной --grade Т15К6 --lathe 16К20" })
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    EXPECT_EQ(RunTochCalc({ "-h" }).out, help.out);
    ToolRun version = RunTochCalc({ "--version" });
    EXPECT_EQ(version.exitCode, 0);
    // Only the beginning is compared, so the test does not depend on the version number.
    EXPECT_EQ(version.out.rfind("toch-calc ", 0), 0u);
}
