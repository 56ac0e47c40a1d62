// " Ход расчёта" in the "&Расчёт" menu: grayed until the results are shown
// and again with Save and Print; it writes the trace of the job on the
// results page to the temporary folder, the same bytes as toch-calc
// --trace, and hands that file to the shell to open. When the shell cannot
// open it, or the file cannot be written, a stop box says so.
#include "Program.h"
#include "User.h"

#include "Headless.h"
#include "text/Cp1251.h"
#include "resource.h"
#include "tests/cli/CsvText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The adjacent literals join into one text at compile time, so the box must carry exactly this
// wording and these line breaks.
const char* const TraceNotShownText = "Не удалось открыть ход расчёта:\n"_cp1251 "нет браузера для его просмотра."_cp1251;
const char* const TraceNotWrittenText = "Не удалось записать ход расчёта\n"_cp1251
                                        "во временную папку: она недоступна для записи\n"_cp1251
                                        "или на диске нет места."_cp1251;

// Wraps a word in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What toch-calc --trace - writes for the job
std::string TraceOfTochCalc(const Job& job)
{
    std::string command = Quoted(TOCH_CALC_PATH);
    for (const std::string& word : OptionsOf(CsvJobOf(job))) command += " " + Quoted(word);
    // The dash sends the trace to standard output, which the pipe reads. Messages on standard
    // error are dropped so they cannot mix with its bytes.
    command += " --trace - 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string out;
    char buffer[4096];
    // Appends by the count read, not up to a zero byte, so the bytes come through unchanged for
    // the comparison.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::string ReadWhole(const fs::path& path)
{
    // Binary mode keeps line ends as written. A file that cannot be opened reads as an empty
    // string, which never equals a trace that passed the DOCTYPE check.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Grayed(UINT commandId)
{
    return (GetMenuState(GetMenu(MainWindow()), commandId, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

struct TraceRun {
    std::vector<bool>                  grayed;  // at start, filled in, results shown, back on the input page
    std::vector<headless::Box>         boxes;
    std::vector<headless::ShellRequest> requests;
};

// The job filled in and calculated, the trace asked for from the menu, then back
std::string RunTrace(const Job& job, bool browser, const std::string& temporaryFolder, TraceRun& run)
{
    // Set before the program starts, so the whole run sees this temporary folder. The tests call
    // this function inside InChild.
    setenv("TMPDIR", temporaryFolder.c_str(), 1);
    User user;
    auto noteGrayed = [&] { run.grayed.push_back(Grayed(IDM_CALC_TRACE)); };
    user.Then([&] { headless::SetDesktop(browser, false); });
    user.Then(noteGrayed);
    user.Menu(IDM_CALC_NEW);
    user.Fill(job);
    user.Then(noteGrayed);
    user.Click(WizardBar, IDC_WIZARD_NEXT);
    user.Then(noteGrayed);
    user.Menu(IDM_CALC_TRACE);
    // The driver answers an open box before it takes the next step, so a box raised by the menu
    // command is already recorded when the lists are copied here, before going back.
    user.Then([&] {
        run.boxes = headless::Boxes();
        run.requests = headless::ShellRequests();
    });
    user.Click(WizardBar, IDC_WIZARD_BACK);
    user.Then(noteGrayed);
    user.Then([] { PostQuitMessage(0); });
    try {
        RunProgram([&user] { return user.Drive(); });
    } catch (const UserFailure& f) {
        // What was recorded up to the failure stays in run. A run cut short has fewer than four
        // grayed entries, so the caller's comparison fails as well.
        return f.what();
    }
    return "";
}

TEST(TraceCommand, WritesTheTraceOfTochCalcAndOpensIt)
{
    for (HandCheckedJobName name : { ThroughTurningSteel16K20Window, GroovingGreyIron16B16P, BoringNegativeDepth })
        for (bool browser : { true, false }) {
            const Job& job = JobOf(name);
            std::string expected = TraceOfTochCalc(job);
            // A search from position 0 tests for a prefix. Without this check, a toch-calc that
            // could not run would give an empty trace, and a missing file would then seem to match
            // it.
            ASSERT_EQ(expected.rfind("<!DOCTYPE html>", 0), 0u);
            std::string failure = InChild([&] {
                // The folder is named before RunTrace points TMPDIR at it, so it lies in the
                // ordinary temporary folder.
                std::string folder = (fs::temp_directory_path() / "toch-trace-XXXXXX").string();
                // mkdtemp replaces the X's in place, so folder holds the real name from here on.
                if (!mkdtemp(folder.data())) return std::string("no temporary folder");
                TraceRun run;
                std::string result = RunTrace(job, browser, folder, run);
                fs::path written = fs::path(folder) / "toch-trace.html";
                if (run.grayed != std::vector<bool>{ true, true, false, true })
                    result += "not grayed at start and on the input page, enabled with the results\n";
                if (ReadWhole(written) != expected) result += "the file differs from toch-calc --trace\n";
                // The size is tested first, so requests[0] is read only when there is exactly one
                // request.
                if (run.requests.size() != 1 || run.requests[0].verb != "open" || run.requests[0].file != written.string())
                    result += "the shell was not asked to open " + written.string() + "\n";
                bool told = !run.boxes.empty() && run.boxes.back().text == headless::FromProgram(TraceNotShownText)
                         && run.boxes.back().icon == "error" && run.boxes.back().owner == MainWindow();
                // The box must appear exactly when there is no browser, so equal values are the
                // fault: both true means a needless box, both false a missing one.
                if (told == browser) result += browser ? "a stop box, though the browser took it\n" : "no stop box\n";
                fs::remove_all(folder);
                return result;
            });
            EXPECT_EQ(failure, "") << HandCheckedJobs[name].name << (browser ? ", a browser" : ", no browser");
        }
}

TEST(TraceCommand, AFileThatCannotBeWrittenIsTold)
{
    std::string failure = InChild([&] {
        TraceRun run;
        // The browser is available here, so the box can only be about the file, whose folder does
        // not exist.
        std::string result = RunTrace(JobOf(ThroughTurningSteel16K20Window), true, "/nonexistent-toch-folder", run);
        if (!run.requests.empty()) result += "the shell was asked to open a file not written\n";
        if (run.boxes.empty() || run.boxes.back().text != headless::FromProgram(TraceNotWrittenText))
            result += "no stop box saying the trace was not written\n";
        return result;
    });
    EXPECT_EQ(failure, "");
}

}
