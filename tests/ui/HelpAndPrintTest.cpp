// The help document is looked for in the working folder, then beside the
// program, then in the installed data folder (as seen from the program's
// folder); the first that holds it is handed to the shell. When the shell
// cannot show it, or cannot print the report, a stop box owned by the
// window that asked says so. This test's program lies in a folder of its
// own, so it may put help documents beside itself.
#include "Program.h"
#include "User.h"

#include "Headless.h"
#include "text/Cp1251.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const HelpFailedText = "Не удалось открыть справку:\n"_cp1251
                              "файл справки не найден или нет программы для его просмотра."_cp1251;
const char* const PrintFailedText = "Не удалось напечатать отчёт:\n"_cp1251
                               "нет принтера или программы печати.\n"_cp1251
                               "Отчёт сохранён, его можно напечатать позже."_cp1251;

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// The three places, as the program names them to the shell.
const std::string InWorkingFolder = TOCH_HELP_DOCUMENT;
const std::string BesideProgram = ProgramFolder().string() + "/" TOCH_HELP_DOCUMENT;
const std::string InDataFolder = ProgramFolder().string() + "/" TOCH_HELP_FOLDER_FROM_PROGRAM TOCH_HELP_DOCUMENT;

enum class Place { Nowhere, File, Folder };

struct HelpCase {
    const char* name;
    Place working, beside, installed;
    bool viewer;                 // the desktop has a program that shows it
    std::string requested;       // the file the shell is asked to open
    bool told;                   // the stop box says it could not be opened
};

const HelpCase helpCases[] = {
    {"the working folder first", Place::File, Place::File, Place::File, true, InWorkingFolder, false},
    {"then beside the program", Place::Nowhere, Place::File, Place::File, true, BesideProgram, false},
    {"then the installed data folder", Place::Nowhere, Place::Nowhere, Place::File, true, InDataFolder, false},
    {"a folder of that name is no document", Place::Folder, Place::Folder, Place::File, true, InDataFolder, false},
    {"nowhere", Place::Nowhere, Place::Nowhere, Place::Nowhere, true, InWorkingFolder, true},
    {"no viewer", Place::File, Place::Nowhere, Place::Nowhere, false, InWorkingFolder, true},
};

// Where the user asks for help, and the window that owns the box.
struct HelpCommand {
    const char* name;
    std::function<void(User&)> ask;
    HWND (*owner)();
};

const HelpCommand helpCommands[] = {
    {"menu", [](User& user) { user.Menu(IDM_HELP_CONTENTS); }, MainWindow},
    {"bar", [](User& user) { user.Menu(IDM_CALC_NEW); user.Click(WizardBar, IDC_WIZARD_HELP); }, WizardBar},
    {"F1", [](User& user) { user.Menu(IDM_CALC_NEW); user.Press(VK_F1); }, MainWindow},
};

void Put(Place place, const fs::path& path)
{
    fs::remove_all(path);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    if (place == Place::File) std::ofstream(path) << "MIME-Version: 1.0\r\n";
    if (place == Place::Folder) fs::create_directory(path);
}

// Runs the program in a fresh working folder of its own.
std::string InFreshFolder(const std::function<std::string()>& run)
{
    fs::path start = fs::current_path();
    std::string folder = (fs::temp_directory_path() / "toch-help-XXXXXX").string();
    if (!mkdtemp(folder.data())) return "no working folder";
    fs::current_path(folder);
    std::string result = run();
    fs::current_path(start);
    fs::remove_all(folder);
    return result;
}

// What went wrong with the boxes and shell requests of one run.
std::string Check(const std::vector<headless::Box>& boxes, const std::vector<headless::ShellRequest>& requests,
                  const std::string& verb, const std::string& file, const char* stopText, bool told, HWND owner)
{
    std::string failure;
    if (requests.size() != 1 || requests[0].verb != verb || requests[0].file != file)
        failure += "the shell was not asked to " + verb + " " + file + "\n";
    else if (requests[0].handed == told)
        failure += told ? "the shell took it\n" : "the shell did not take it\n";
    bool stopShown = !boxes.empty() && boxes.back().text == headless::FromProgram(stopText);
    if (stopShown != told) failure += told ? "no stop box\n" : "a stop box\n";
    if (stopShown && (boxes.back().icon != "error" || boxes.back().owner != owner)) failure += "the stop box is not the asking window's stop box\n";
    return failure;
}

// One test for every case: they share the folder beside the program.
TEST(Help, IsLookedForInThreePlacesAndItsFailureTold)
{
    for (const HelpCase& c : helpCases)
        for (const HelpCommand& command : helpCommands) {
            Put(c.beside, BesideProgram);
            Put(c.installed, InDataFolder);
            std::string failure = InChild([&] {
                return InFreshFolder([&] {
                    Put(c.working, InWorkingFolder);
                    std::vector<headless::Box> boxes;
                    std::vector<headless::ShellRequest> requests;
                    HWND owner = nullptr;
                    User user;
                    user.Then([&] { headless::SetDesktop(c.viewer, false); });
                    command.ask(user);
                    user.Then([&] {
                        boxes = headless::Boxes();
                        requests = headless::ShellRequests();
                        owner = command.owner();
                        PostQuitMessage(0);
                    });
                    try {
                        RunProgram([&user] { return user.Drive(); });
                    } catch (const UserFailure& f) {
                        return std::string(f.what());
                    }
                    return Check(boxes, requests, "open", c.requested, HelpFailedText, c.told, owner);
                });
            });
            EXPECT_EQ(failure, "") << c.name << ", " << command.name;
        }
    fs::remove_all(BesideProgram);
    fs::remove_all(ProgramFolder().string() + "/" TOCH_HELP_FOLDER_FROM_PROGRAM);
}

TEST(Print, FailureIsToldAfterTheReportIsWritten)
{
    const Job& job = JobOf(ThroughTurningSteel16K20Window);
    for (bool printer : {true, false}) {
        std::string failure = InChild([&] {
            return InFreshFolder([&] {
                std::vector<headless::Box> boxes;
                std::vector<headless::ShellRequest> requests;
                User user;
                user.Then([&] { headless::SetDesktop(false, printer); });
                user.Menu(IDM_CALC_NEW);
                user.Fill(job);
                user.Click(WizardBar, IDC_WIZARD_NEXT);
                user.Menu(IDM_FILE_PRINT);
                user.Then([&] {
                    boxes = headless::Boxes();
                    requests = headless::ShellRequests();
                    PostQuitMessage(0);
                });
                try {
                    RunProgram([&user] { return user.Drive(); });
                } catch (const UserFailure& f) {
                    return std::string(f.what());
                }
                std::string result = Check(boxes, requests, "print", "Result.txt", PrintFailedText, !printer, MainWindow());
                if (!fs::exists("Result.txt")) result += "no report written\n";
                return result;
            });
        });
        EXPECT_EQ(failure, "") << (printer ? "a printer" : "no printer");
    }
}

}
