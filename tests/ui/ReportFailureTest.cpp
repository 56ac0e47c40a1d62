// The report cannot be written: the folder is read-only, "Result.txt" is a
// folder, the disk is full; or it vanishes between the save and the print,
// on a desktop with a printer. The window must say so with its stop box,
// never claim "Данные сохранены", print nothing, and leave an earlier report
// whole with no file of the failed save beside it. The test is linked with
// --wrap=fopen and --wrap=rename, so the report's fopen and the move over
// "Result.txt" come here first: they let the disk fill up (the file made,
// its bytes written to /dev/full), the folder refuse even root, and the
// report vanish once saved.
#include "Program.h"
#include "User.h"

#include "Headless.h"
#include "text/Cp1251.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

enum class Fault { None, ReadOnlyFolder, ResultIsAFolder, DiskFull, VanishesAfterWriting };

static Fault fault = Fault::None;

extern "C" std::FILE* __real_fopen(const char* path, const char* mode);
extern "C" int __real_rename(const char* from, const char* to);

// The report itself, or the file it is first written to, named after it
extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode)
{
    if (std::strncmp(path, "Result.txt", 10) != 0) return __real_fopen(path, mode);
    switch (fault) {
    case Fault::ReadOnlyFolder:
        // The folder's mode refuses everyone but root; root is refused here.
        if (geteuid() == 0) {
            errno = EACCES;
            return nullptr;
        }
        break;
    case Fault::DiskFull: {
        std::FILE* file = __real_fopen(path, mode);
        if (!file) return nullptr;
        std::fclose(file);
        return __real_fopen("/dev/full", mode);
    }
    default: break;
    }
    return __real_fopen(path, mode);
}

extern "C" int __wrap_rename(const char* from, const char* to)
{
    int result = __real_rename(from, to);
    if (result == 0 && fault == Fault::VanishesAfterWriting && std::strcmp(to, "Result.txt") == 0) unlink(to);
    return result;
}

namespace {

namespace fs = std::filesystem;

const char* const WriteFailedText = "Не удалось записать файл \"Result.txt\".\n"_cp1251
                               "Проверьте, что папка доступна для записи\n"_cp1251
                               "и на диске есть место."_cp1251;
const char* const PrintFailedText = "Не удалось напечатать отчёт:\n"_cp1251
                               "нет принтера или программы печати.\n"_cp1251
                               "Отчёт сохранён, его можно напечатать позже."_cp1251;

const Job& job = JobOf(ThroughTurningSteel16K20Window);

enum class Command { Done, MenuSave, MenuPrint };

struct Case {
    const char* name;
    Fault fault;
    Command command;
    const char* stopText;  // what the stop box after the question says
    bool earlierReport;    // a report of an earlier session lies in the folder
};

const Case cases[] = {
    {"ReadOnlyFolderDone", Fault::ReadOnlyFolder, Command::Done, WriteFailedText, false},
    {"ReadOnlyFolderMenuSave", Fault::ReadOnlyFolder, Command::MenuSave, WriteFailedText, false},
    {"ReadOnlyFolderMenuPrint", Fault::ReadOnlyFolder, Command::MenuPrint, WriteFailedText, false},
    {"ResultIsAFolderDone", Fault::ResultIsAFolder, Command::Done, WriteFailedText, false},
    {"ResultIsAFolderMenuSave", Fault::ResultIsAFolder, Command::MenuSave, WriteFailedText, false},
    {"ResultIsAFolderMenuPrint", Fault::ResultIsAFolder, Command::MenuPrint, WriteFailedText, false},
    {"DiskFullDone", Fault::DiskFull, Command::Done, WriteFailedText, false},
    {"DiskFullMenuSave", Fault::DiskFull, Command::MenuSave, WriteFailedText, false},
    {"DiskFullMenuPrint", Fault::DiskFull, Command::MenuPrint, WriteFailedText, false},
    {"DiskFullOverEarlierReportDone", Fault::DiskFull, Command::Done, WriteFailedText, true},
    {"DiskFullOverEarlierReportMenuSave", Fault::DiskFull, Command::MenuSave, WriteFailedText, true},
    {"DiskFullOverEarlierReportMenuPrint", Fault::DiskFull, Command::MenuPrint, WriteFailedText, true},
    // Written well, then gone before the shell gets it: the printer has
    // nothing to print, and the user is told.
    {"VanishesBeforePrint", Fault::VanishesAfterWriting, Command::MenuPrint, PrintFailedText, false},
};

// The bytes of a report an earlier session saved
const char EarlierReport[] = "an earlier report\r\n";

std::string ReadBytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Plays the job and the command with the fault in place; returns what went
// wrong, or an empty text.
std::string Play(const Case& c)
{
    fault = c.fault;
    if (c.earlierReport) std::ofstream("Result.txt", std::ios::binary) << EarlierReport;
    if (c.fault == Fault::ResultIsAFolder) fs::create_directory("Result.txt");
    if (c.fault == Fault::ReadOnlyFolder) chmod(".", 0555);

    User user;
    user.Then([] { headless::SetDesktop(false, true); });
    user.Menu(IDM_CALC_NEW);
    user.Fill(job);
    user.Click(WizardBar, IDC_WIZARD_NEXT);
    if (c.command == Command::Done) user.Click(WizardBar, IDC_WIZARD_DONE);
    if (c.command == Command::MenuSave) user.Menu(IDM_FILE_SAVE);
    if (c.command == Command::MenuPrint) user.Menu(IDM_FILE_PRINT);
    std::vector<headless::Box> boxes;
    std::vector<headless::ShellRequest> requests;
    user.Then([&] {
        boxes = headless::Boxes();
        requests = headless::ShellRequests();
    });
    user.Close();
    std::string failure;
    try {
        if (RunProgram([&user] { return user.Drive(); }) != 0) failure += "the program did not end well\n";
    } catch (const UserFailure& f) {
        return f.what();
    }
    chmod(".", 0755);

    // The question, then the stop box.
    if (boxes.size() != 2) return failure + std::to_string(boxes.size()) + " boxes\n";
    if (boxes[1].text != headless::FromProgram(c.stopText)) failure += "the second box says " + boxes[1].text + "\n";
    if (boxes[1].icon != "error") failure += "the failure box has no stop icon\n";
    for (const headless::ShellRequest& request : requests)
        if (request.verb == "print" && request.handed) failure += "the report was printed\n";
    if (c.earlierReport) {
        if (ReadBytes("Result.txt") != EarlierReport) failure += "the earlier report is lost\n";
    } else if (c.fault != Fault::ResultIsAFolder && fs::exists("Result.txt")) {
        failure += "a report lies in the folder\n";
    }
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
        if (entry.path().filename() != "Result.txt") failure += "the save left " + entry.path().filename().string() + "\n";
    return failure;
}

class ReportFailure : public testing::TestWithParam<Case> {};

TEST_P(ReportFailure, StopsWithoutClaimingSuccessAndPrintsNothing)
{
    const Case& c = GetParam();
    std::string failure = InChild([&c] {
        fs::path start = fs::current_path();
        std::string folder = (fs::temp_directory_path() / "toch-report-XXXXXX").string();
        if (!mkdtemp(folder.data())) return std::string("no working folder");
        fs::current_path(folder);
        std::string result = Play(c);
        fs::current_path(start);
        chmod(folder.c_str(), 0755);
        fs::remove_all(folder);
        return result;
    });
    EXPECT_EQ(failure, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFailure, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}
