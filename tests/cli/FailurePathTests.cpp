// Where the results or the report cannot go: every case ends with the error
// exit, a message on standard error naming the cause, and nothing that
// reads as success.
#include "CsvText.h"
#include "RunTochCalc.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// Runs the tool against places the system refuses to write or read, and checks the exit status
// together with the text on standard error. Status 4 goes with results or a report that cannot be
// written, 2 with input that cannot be read. Helpers and tables prepare the refused paths, and the
// tests pass them to RunTochCalc, with a RunSetting that can send standard output to a device. The
// expected reasons are strerror texts as Linux words them.
static std::vector<std::string> ThroughTurningOptions() { return OptionsOf(ThroughTurningJob()); }

// The first test calls this again after its loop to look for a stray file, so it must accept a
// folder that already exists: create_directory then returns false and does not throw. The second
// look means something only while TemporaryPath gives the same path for the same name.
static std::string ReadOnlyFolder()
{
    std::string folder = TemporaryPath("read-only");
    fs::create_directory(folder);
    // Without a write bit, creating Result.txt fails with EACCES. The execute bits stay, because
    // without them even looking up a name in the folder would be refused.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
                                | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    return folder;
}

static std::string FolderNamedResultTxt()
{
    std::string folder = TemporaryPath("folder") + "/Result.txt";
    // Makes Result.txt itself a directory, parent included, so opening it for writing fails with
    // EISDIR.
    fs::create_directories(folder);
    return folder;
}

struct ReportFailure {
    const char* name;
    std::string path;
    const char* reason;  // strerror text
};

TEST(FailurePaths, ReportThatCannotBeWrittenIsAnErrorExit)
{
    const ReportFailure cases[] = {
        { "read-only folder", ReadOnlyFolder() + "/Result.txt", "Permission denied" },
        { "Result.txt is a folder", FolderNamedResultTxt(), "Is a directory" },
        { "disk full", "/dev/full", "No space left on device" },
        { "no such folder", TemporaryPath("no-such-folder") + "/Result.txt", "No such file or directory" },
    };
    for (const ReportFailure& c : cases) {
        std::vector<std::string> args = ThroughTurningOptions();
        args.insert(args.end(), { "--report", c.path });
        ToolRun run = RunTochCalc(args, "", RunSetting{ "", true });
        EXPECT_EQ(run.exitCode, 4) << c.name;
        EXPECT_EQ(run.err, "toch-calc: cannot write the report to " + c.path + ": " + c.reason + "\n") << c.name;
        EXPECT_NE(run.out.find("175.857"), std::string::npos) << c.name << ": the results are still shown";
    }
    EXPECT_FALSE(fs::exists(ReadOnlyFolder() + "/Result.txt"));
    EXPECT_TRUE(fs::is_directory(FolderNamedResultTxt()));
}

// A full disk: the report is not written, and the earlier one stays whole
// beside no file of the failed save.
TEST(FailurePaths, FullDiskKeepsTheEarlierReport)
{
    fs::path folder = TemporaryPath("full-disk");
    fs::create_directories(folder);
    std::string path = (folder / "Result.txt").string();
    std::vector<std::string> args = Plus(ThroughTurningOptions(), { "--report", path });
    ASSERT_EQ(RunTochCalc(args).exitCode, 0);
    const std::string earlier = ReadFile(path);
    // Has to exceed the 600 given to the run below, or the earlier report would be no evidence
    // that a report of this kind reaches that size.
    ASSERT_GT(earlier.size(), 600u);

    // With the same job a rewritten report would equal the earlier one, and the comparison below
    // would prove nothing.
    std::vector<std::string> longer = Plus(OptionsOf(With(ThroughTurningJob(), { { "extent", "40" } })), { "--report", path });
    ToolRun run = RunTochCalc(longer, "", RunSetting{ "/dev/null", false, 600 });
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, "toch-calc: cannot write the report to " + path + ": File too large\n");
    EXPECT_EQ(ReadFile(path), earlier);
    // The default-built iterator is the end, so this counts the folder's entries: 1 is Result.txt
    // alone, 2 would mean a leftover.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "a new file left behind";
}

struct OutputFailure {
    const char*              name;
    std::vector<std::string> args;
    std::string              input;
};

TEST(FailurePaths, ResultsThatCannotBeWrittenAreAnErrorExit)
{
    std::vector<CsvJob> jobs(5000, ThroughTurningJob());  // more than one buffer of output
    const OutputFailure cases[] = {
        { "single job", ThroughTurningOptions(), "" },
        { "single job with working values", [] { auto a = ThroughTurningOptions(); a.push_back("--explain"); return a; }(), "" },
        { "header only", { "--csv", "-" }, CsvOf({}) },
        { "one row", { "--csv", "-" }, CsvOf({ ThroughTurningJob() }) },
        { "many rows", { "--csv", "-" }, CsvOf(jobs) },
    };
    for (const OutputFailure& c : cases) {
        // Writes to /dev/full fail with ENOSPC, but output shorter than the buffer meets that
        // error only when it is flushed, while the 5000 rows meet it halfway. Both must end in the
        // same single message.
        ToolRun run = RunTochCalc(c.args, c.input, RunSetting{ "/dev/full", false });
        EXPECT_EQ(run.exitCode, 4) << c.name;
        EXPECT_EQ(run.err, "toch-calc: cannot write the results to standard output: No space left on device\n")
            << c.name;
    }
}

TEST(FailurePaths, ReportIsNotWrittenWhenTheResultsCannotBe)
{
    std::string path = TemporaryPath("unwritten-Result.txt");
    std::vector<std::string> args = ThroughTurningOptions();
    args.insert(args.end(), { "--report", path });
    // The report path itself can be written, so a missing report shows that the failed output
    // stopped the save.
    ToolRun run = RunTochCalc(args, "", RunSetting{ "/dev/full", false });
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_FALSE(fs::exists(path));
}

struct InputFailure {
    const char* name;
    std::string path;
    const char* message;
};

TEST(FailurePaths, InputThatCannotBeReadIsAnErrorExit)
{
    std::string unreadable = TemporaryPath("unreadable.csv");
    WriteFile(unreadable, CsvOf({ ThroughTurningJob() }));
    fs::permissions(unreadable, fs::perms::owner_write);
    std::string folder = TemporaryPath("jobs-folder.csv");
    // Linux lets a folder be opened for reading and refuses only the read itself, hence the "read
    // error" in its expected message.
    fs::create_directory(folder);
    const InputFailure cases[] = {
        { "no permission", unreadable, ": Permission denied" },
        { "a folder", folder, ": read error: Is a directory" },
    };
    for (const InputFailure& c : cases) {
        ToolRun run = RunTochCalc({ "--csv", c.path }, "", RunSetting{ "", true });
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    }
}
