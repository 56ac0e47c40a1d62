/*
 * Checks the text of the report against golden files, line counts and captions, and then the
 * saving of that text as a file. RecordTest supplies the record: a test enters or calculates a
 * job, and ComposeReport or ReportWriter works from what the record then holds. Inside
 * composed_report the name ReportWriter is the fixture, while below that namespace it is the
 * function that saves Result.txt in the current folder. The saving tests hand over their file
 * operations as a FileCalls table, so a test can watch or replace single calls.
 */
#include "FakePages.h"

#include "report/ReportWriter.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// POSIX rename replaces an existing file in one step, so a reader finds the old report or the new
// one; over a folder it fails, which FailureIsReported relies on.
static bool MovePosixFileOver(const char* from, const char* to) { return std::rename(from, to) == 0; }
static std::FILE* OpenPosixFile(const char* path, const char* mode) { return std::fopen(path, mode); }
static int RemovePosixFile(const char* path) { return std::remove(path); }
static const FileCalls PosixFiles = { OpenPosixFile, MovePosixFileOver, RemovePosixFile, nullptr };

// Binary mode keeps each CR LF as stored. A file that cannot be opened reads as an empty string,
// so callers must check for that where it matters.
static std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The path starts from TOCH_TESTS_DIR, not from the current folder, which ReportFileTest changes.
static std::string Golden(const char* path)
{
    return ReadBytes(fs::path(TOCH_TESTS_DIR) / path);
}

// The fixture bears the suite's name, which is also the writer's: inside
// this namespace the name is the fixture's.
namespace composed_report {

using ReportWriter = RecordTest;

TEST_F(ReportWriter, GoldenReports)
{
    for (const HandCheckedJob& checked : HandCheckedJobs) {
        if (!checked.reportGolden) continue;
        // One record serves all the jobs of the loop, so each begins with StartProgram.
        StartProgram();
        Calculate(checked.job);
        std::string golden = Golden(checked.reportGolden);
        // Without this a missing golden file would show up only as a difference from empty text.
        ASSERT_FALSE(golden.empty()) << checked.reportGolden;
        EXPECT_EQ(ComposeReport(record), golden) << checked.reportGolden;
    }
}

// Counts the CR LF pairs; a line is empty when its pair stands right where the line starts.
// "a\r\n\r\n" gives 2 lines, 1 of them empty, and start ends at 5, the size of the text.
static int CountLines(const std::string& report, int* emptyLines)
{
    int lines = 0;
    *emptyLines = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
        ++lines;
        if (end == start) ++*emptyLines;
    }
    EXPECT_EQ(start, report.size()) << "text after the last line end";
    return lines;
}

TEST_F(ReportWriter, EveryLineEndsInCrLfAndBlocksComeAndGo)
{
    // The first case has every block. Leaving out the material or the mode costs two lines each,
    // an empty cutter type one; the last case changes all three fields and loses five.
    struct Case { WorkMaterial material; MachiningMode mode; const char* cutter; int lines; } cases[] = {
        { CarbonSteel, Roughing, "проходной"_cp1251, 35 },
        { NoWorkMaterial, Roughing, "проходной"_cp1251, 33 },
        { CarbonSteel, NoMachiningMode, "проходной"_cp1251, 33 },
        { CarbonSteel, Finishing, "", 34 },
        { NoWorkMaterial, NoMachiningMode, "резец"_cp1251, 30 },
    };
    for (const Case& c : cases) {
        Job job = JobOf(ThroughTurningSteel16K20);
        job.cutterType = c.cutter;
        job.material = c.material;
        job.mode = c.mode;
        StartProgram();
        Calculate(job);
        std::string report = ComposeReport(record);
        int empty = 0;
        EXPECT_EQ(CountLines(report, &empty), c.lines);
        // The same five in every case: the lines that come and go are never empty ones.
        EXPECT_EQ(empty, 5);
        // CountLines sees only whole pairs and would take a lone CR or LF for part of a line, so
        // the pairs are removed here and any CR or LF still left is a stray.
        std::string withoutCrLf = report;
        for (std::size_t at; (at = withoutCrLf.find("\r\n")) != std::string::npos;) withoutCrLf.erase(at, 2);
        EXPECT_EQ(withoutCrLf.find('\r'), std::string::npos);
        EXPECT_EQ(withoutCrLf.find('\n'), std::string::npos);
    }
}

TEST_F(ReportWriter, ThirdDimensionCaptionFollowsTheCutter)
{
    struct Case { const char* cutter; const char* caption; } cases[] = {
        { "проходной"_cp1251, "Длина обрабатываемой поверхности"_cp1251 }, { "расточной"_cp1251, "Длина обрабатываемой поверхности"_cp1251 },
        { "подрезной"_cp1251, "Припуск на обработку"_cp1251 },             { "отрезной"_cp1251, "Ширина резца(канавки)"_cp1251 },
        { "прорезной"_cp1251, "Ширина резца(канавки)"_cp1251 },
    };
    // Each report must hold its own caption and neither of the other two. The check compares
    // captions by address, so equal literals here and in the cases must be one object.
    const char* captions[] = { "Длина обрабатываемой поверхности"_cp1251, "Припуск на обработку"_cp1251, "Ширина резца(канавки)"_cp1251 };
    for (const Case& c : cases) {
        StartProgram();
        Job job = JobOf(ThroughTurningSteel16K20);
        job.cutterType = c.cutter;
        // Read as a number this would be 125, so a report that printed the value instead of the
        // typed text would fail below.
        job.extent = "12.5e1x";
        EnterJob(job);
        std::string report = ComposeReport(record);
        for (const char* caption : captions)
            EXPECT_EQ(report.find(caption) != std::string::npos, caption == c.caption) << caption;
        // the raw text of the field, cut to seven characters, not a number
        EXPECT_NE(report.find(" -  12.5e1x \xEC\xEC\r\n"), std::string::npos);
    }
}

}

// Gives each test an empty folder of its own as the current one, since ReportWriter saves under a
// bare file name and the tests count what lies beside it.
class ReportFileTest : public RecordTest {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("toch-report-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                                              + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same folder name can come again in a later run, so leftovers of a run that was cut
        // off go first.
        fs::remove_all(folder);
        fs::create_directories(folder);
        previous = fs::current_path();
        fs::current_path(folder);
    }
    void TearDown() override
    {
        // The folder must be left before it is removed, or the next SetUp could not ask for the
        // current path.
        fs::current_path(previous);
        fs::remove_all(folder);
    }
    fs::path folder, previous;
};

TEST_F(ReportFileTest, WritingTwiceLeavesTheSecondReport)
{
    Calculate(JobOf(ThroughTurningSteel16K20));
    ASSERT_TRUE(ReportWriter(record, PosixFiles));
    Calculate(JobOf(GroovingGreyIron16K20));
    ASSERT_TRUE(ReportWriter(record, PosixFiles));
    // The comparison is of the whole file, so nothing of the first report may remain, whichever of
    // the two is longer.
    EXPECT_EQ(ReadBytes("Result.txt"), Golden(HandCheckedJobs[GroovingGreyIron16K20].reportGolden));
}

TEST_F(ReportFileTest, FailureIsReported)
{
    Calculate(JobOf(ThroughTurningSteel16K20));
    // A folder under the report's name lets the new file be written but not moved into place; the
    // path below it fails already at opening.
    fs::create_directory("Result.txt");
    EXPECT_FALSE(ReportWriter(record, PosixFiles));
    EXPECT_FALSE(WriteReportFile(record, "no-such-folder/Result.txt", PosixFiles));
    // The one entry allowed is the Result.txt folder itself.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "a new file left behind";
}

// A full disk, as a file size limit of a child process makes it: the save
// fails, the earlier report stays whole and no new file is left.
TEST_F(ReportFileTest, FullDiskKeepsTheEarlierReport)
{
    Calculate(JobOf(ThroughTurningSteel16K20));
    ASSERT_TRUE(ReportWriter(record, PosixFiles));
    const std::string earlier = ReadBytes("Result.txt");
    Calculate(JobOf(GroovingGreyIron16K20));
    // The limit is set in a child because it holds for a whole process and, with the hard limit
    // lowered too, might not be raised again.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit = { 100, 100 };
        // By default this signal kills the process; ignored, it lets the write fail with an error
        // that the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit skips the exit handlers and the flushing of output buffers copied from the parent,
        // which would print the parent's pending text twice.
        _exit(ReportWriter(record, PosixFiles) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Only a normal exit with 1, that is ReportWriter returning false, counts; a child killed by a
    // signal does not.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the save did not fail";
    EXPECT_EQ(ReadBytes("Result.txt"), earlier);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "a new file left behind";
}

// A device or a pipe has no file to keep: the report goes to it in place,
// with no new file beside it.
TEST_F(ReportFileTest, SomethingOtherThanAFileIsWrittenInPlace)
{
    // Static, because a lambda without captures, the only kind that turns into a plain function
    // pointer, can still reach it. It outlives the test, hence the clear for repeated runs.
    static std::vector<std::string> opened;
    opened.clear();
    static const FileCalls InPlace = {
        [](const char* path, const char* mode) { opened.push_back(path); return std::fopen(path, mode); },
        MovePosixFileOver, RemovePosixFile, [](const char*) { return true; } };
    Calculate(JobOf(ThroughTurningSteel16K20));
    ASSERT_TRUE(WriteReportFile(record, "Result.txt", InPlace));
    // Exactly one opening, under the final name, proves that no new file was made on the way.
    EXPECT_EQ(opened, std::vector<std::string>{ "Result.txt" });
    EXPECT_EQ(ReadBytes("Result.txt"), ComposeReport(record));
}
