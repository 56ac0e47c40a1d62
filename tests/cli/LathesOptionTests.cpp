// --lathes: toch-calc knows the lathes of a passport file as the window
// knows those of its lathes.txt, and writes the same report for a job on
// one of them; without the option only the three built-in lathes.
#include "CsvText.h"
#include "RunTochCalc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

// A lathe with lists, the stepless one of the window's scenario, and one
// whose efficiency is wrong.
const char LathesFile[] =
    "# Станки цеха\n"
    "станок = ТВ-320\nмощность = 5.5\nкпд = 0.8\n"
    "продольные подачи = 0.07 0.14 0.28 0.56 1.12\nпоперечные подачи = 0.035 0.07 0.14 0.28 0.56\n"
    "частоты вращения = 20 40 80 160 315 630 1250\n"
    "\n"
    "станок = 16К20Ф3 учебный\nмощность = 11\nкпд = 0.75\n"
    "продольные подачи = 0.01-2.8\nпоперечные подачи = 0.005-1.4\nчастоты вращения = 10-2000\n"
    "\n"
    "станок = 1К62\nмощность = 10\nкпд = 1.5\n"
    "продольные подачи = 0.07-4.16\nпоперечные подачи = 0.035-2.08\nчастоты вращения = 12.5-2000\n";

// The refusal names the file as the option gave it.
std::string Refusal(const std::string& path)
{
    return "toch-calc: " + path + ", line 18: the efficiency must be from 0.3 to 1, not \"1.5\"; lathe \"1К62\" not taken\n";
}

std::string LathesPath()
{
    std::string path = TemporaryPath("lathes.txt");
    WriteFile(path, LathesFile);
    return path;
}

std::vector<std::string> JobOn(const char* lathe)
{
    return OptionsOf(With(ThroughTurningJob(), { { "machineModel", lathe } }));
}

}

TEST(LathesOption, AJobOnAFileLatheIsFittedToItsSeries)
{
    std::string path = LathesPath();
    ToolRun run = RunTochCalc(Plus({ "--lathes", path }, JobOn("ТВ-320")));
    EXPECT_EQ(run.exitCode, 1) << "a lathe of the file was refused";
    EXPECT_EQ(run.err, Refusal(path));
    EXPECT_NE(run.out.find("0.280 мм/об"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("630.000 мин -1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Обработка возможна"), std::string::npos) << run.out;
}

// The window writes these bytes for the same job on the same file lathe
// (tests/scenarios/own-lathe.scn).
TEST(LathesOption, TheReportIsTheWindows)
{
    std::string report = TemporaryPath("Result.txt");
    ToolRun run = RunTochCalc(Plus({ "--lathes", LathesPath(), "--report", report }, JobOn("16К20Ф3 учебный")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(ReadFile(report), ReadFile(std::string(TOCH_TESTS_DIR) + "/core/golden/file-lathe-stepless-roughing.txt"));
}

TEST(LathesOption, BatchesKnowTheFileLathesToo)
{
    CsvJob job = With(ThroughTurningJob(), { { "machineModel", "ТВ-320" } });
    std::string path = LathesPath();
    ToolRun run = RunTochCalc({ "--lathes", path, "--csv", "-" }, CsvOf({ job }));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, Refusal(path));
    CsvRows rows = ParseCsv(run.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Cell(rows, 0, "feed"), "0.280");
    EXPECT_EQ(Cell(rows, 0, "valid"), "1");
}

TEST(LathesOption, WithoutItOnlyTheBuiltInLathes)
{
    ToolRun run = RunTochCalc(JobOn("ТВ-320"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("unknown text \"ТВ-320\"; one of: 16К20, 16Б16П, 1Г340"), std::string::npos) << run.err;
}

TEST(LathesOption, HelpListsTheLathesItKnows)
{
    ToolRun run = RunTochCalc({ "--lathes", LathesPath(), "--help" });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("16К20, 16Б16П, 1Г340, ТВ-320, 16К20Ф3 учебный"), std::string::npos) << run.out;
}

// A file that cannot be read, for whatever reason, is unreadable input: one
// exit status, and the reason.
TEST(LathesOption, AFileThatCannotBeReadIsAnErrorWithItsReason)
{
    std::string folder = TemporaryPath("lathes-folder");
    std::filesystem::create_directory(folder);
    std::string file = TemporaryPath("not-a-folder.txt");
    WriteFile(file, "# файл\n");
    const struct { std::string path; std::string reason; } cases[] = {
        { TemporaryPath("no-lathes.txt"), "No such file or directory" },
        { folder, folder + ": not a regular file (a folder), not read" },
        { "/dev/zero", "/dev/zero: not a regular file (a device), not read" },
        { file + "/lathes.txt", "the file could not be opened (Not a directory)" },
    };
    for (const auto& c : cases) {
        ToolRun run = RunTochCalc(Plus({ "--lathes", c.path }, JobOn("16К20")));
        EXPECT_EQ(run.exitCode, 2) << c.path;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.path;
    }
}

// With thousands of lathes an unknown one is answered with the few nearest
// names, not the whole list.
TEST(LathesOption, AnUnknownLatheAmongManyNamesTheNearest)
{
    std::string lathes;
    for (int i = 0; i < 2000; ++i) {
        char model[16];
        std::snprintf(model, sizeof model, "ТВ-%04d", i);
        lathes += std::string("станок = ") + model + "\nмощность = 5\nкпд = 0.8\nпродольные подачи = 0.1-1\n"
                  "поперечные подачи = 0.1-1\nчастоты вращения = 10-2000\n";
    }
    std::string path = TemporaryPath("many-lathes.txt");
    WriteFile(path, lathes);
    ToolRun run = RunTochCalc(Plus({ "--lathes", path }, JobOn("ТВ-1234а")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_LT(run.err.size(), 400u) << run.err.substr(0, 400);
    EXPECT_NE(run.err.find("unknown text \"ТВ-1234а\"; the nearest of the 2003 known: ТВ-1234, "), std::string::npos)
        << run.err.substr(0, 400);
    run = RunTochCalc(Plus({ "--lathes", path }, JobOn("ТВ-1999")));
    EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 400);
}
