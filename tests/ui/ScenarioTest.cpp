// Every scenario of tests/scenarios, run in process over the headless
// backend: the same files the Wine driver runs; and those of the Wine
// driver's own folder that need no display. Then scenarios broken on
// purpose, which must fail naming their line.
#include "HeadlessSession.h"
#include "Program.h"
#include "tests/scenarios/ScenarioInterpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Gives back the run's message, empty when the scenario held; both test suites below judge by that
// text alone.
std::string RunInProcess(const std::string& scenario)
{
    return InChild([&] { return RunScenarioInProcess(scenario, TOCH_RESOURCE_H, TOCH_PROGRAM); });
}

// The parameter is the path of one scenario file, so each file becomes a test of its own.
class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, HoldsInProcess)
{
    const std::string& scenario = GetParam();
    std::string display = StepsNeedingADisplay(scenario);
    // The macro returns from the test, so a scenario with display steps is reported as skipped and
    // not run even in part.
    if (!display.empty()) GTEST_SKIP() << "needs a display: " << display;
    std::string failure = RunInProcess(scenario);
    if (!failure.empty()) ADD_FAILURE() << failure;
}

// Collects the .scn files directly inside the two folders, without descending into subfolders;
// other files there are passed over.
std::vector<std::string> ScenarioFiles()
{
    std::vector<std::string> files;
    for (const char* folder : {TOCH_SCENARIO_DIR, TOCH_WINE_SCENARIO_DIR})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".scn") files.push_back(entry.path().string());
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Test names must be unique and free of punctuation. The prefix separates files of the same name
// in the two folders: save-as.scn in the second one becomes wine_driver_save_as. Within one
// folder, a-b.scn and a_b.scn would clash.
std::string TestName(const testing::TestParamInfo<std::string>& info)
{
    std::filesystem::path file(info.param);
    std::string name = file.stem().string();
    if (file.parent_path() != std::filesystem::path(TOCH_SCENARIO_DIR)) name = "wine_driver_" + name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, testing::ValuesIn(ScenarioFiles()), TestName);

// A scenario with one fault, the line that has it and what the run says.
struct Broken {
    // Serves as both the file's name and the test's name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    const char8_t* scenario;   // UTF-8, as scenario files are
    int line;
    const char8_t* failure;    // the start of the message
};

const Broken BrokenScenarios[] = {
    { "wrong_text", u8"start\nmenu IDM_CALC_NEW\nexpect input IDC_INPUT_PART_DIAMETER text \"41\"\n", 3,
      u8"text \"\", expected \"41\"" },
    { "unknown_step", u8"start\n\njump\n", 3, u8"unknown step jump" },
    { "extra_argument", u8"start\nmenu IDM_CALC_NEW\nclick bar IDC_WIZARD_NEXT now\n", 3, u8"click takes 2 arguments" },
    { "unknown_name", u8"start\nmenu IDM_CALC_OLD\n", 2, u8"unknown name IDM_CALC_OLD" },
    { "unterminated_text", u8"start\nmenu IDM_CALC_NEW\ntype input IDC_INPUT_EXTENT \"12\n", 3, u8"unterminated text" },
    { "before_start", u8"# nothing started\nmenu IDM_CALC_NEW\n", 2, u8"a scenario begins with start" },
    { "grayed_menu_item", u8"start\nmenu IDM_FILE_SAVE\n", 2, u8"the menu item IDM_FILE_SAVE is grayed" },
    { "no_such_item", u8"start\nmenu IDM_CALC_NEW\nchoose input IDC_INPUT_CUTTER_TYPE \"резьбовой\"\n", 3,
      u8"the list has no item \"резьбовой\"" },
    { "box_not_in_the_scenario", u8"start\nclose\nexpect_exit 0\n", 2, u8"an unexpected box: \"Выход\"" },
    { "box_that_does_not_come", u8"start\nmenu IDM_CALC_NEW\nbox main information OK IDOK \"\" \"Готово\"\n", 3,
      u8"this box did not appear" },
    { "box_text", u8"start\nclose\nbox main question YESNO IDNO \"Выход\" \"Выйти?\"\n", 3, u8"the box shows \"Выход\"" },
    { "box_answer_not_offered", u8"start\nclose\nbox main question YESNO IDOK \"Выход\" \"Вы действительно\\n хотите выйти?\"\n", 3,
      u8"answer IDOK is not one of YESNO" },
    { "program_not_ended", u8"start\nexpect_exit 0\n", 2, u8"the program has not ended" },
    { "program_ended", u8"start\nclose\nbox main question YESNO IDYES \"Выход\" \"Вы действительно\\n хотите выйти?\"\n"
                       u8"expect_window main visible\n", 4, u8"the program ended before this step" },
    { "after_exit", u8"start\nclose\nbox main question YESNO IDYES \"Выход\" \"Вы действительно\\n хотите выйти?\"\n"
                    u8"expect_exit 0\nexpect_menu IDM_CALC_NEW enabled\n", 5, u8"only file checks may follow expect_exit" },
    { "exit_code", u8"start\nclose\nbox main question YESNO IDYES \"Выход\" \"Вы действительно\\n хотите выйти?\"\n"
                   u8"expect_exit 3\n", 4, u8"the program ended with 0, expected 3" },
};

// GoogleTest finds this overload by the parameter's type and prints the name instead of the
// struct's raw bytes.
void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.name; }

// A std::string cannot be built from char8_t directly; reading the same bytes as char is allowed
// and changes nothing in them.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

class BrokenScenario : public testing::TestWithParam<Broken> {};

// Writes the faulty scenario into a temporary folder, runs it and compares only the start of the
// message, so the table may leave out how a message goes on.
TEST_P(BrokenScenario, FailsNamingItsLine)
{
    const Broken& broken = GetParam();
    std::string folder = (std::filesystem::temp_directory_path() / "toch-broken-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::string path = folder + "/" + broken.name + ".scn";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the run reads it.
    std::ofstream(path, std::ios::binary) << Utf8(broken.scenario);
    std::string failure = RunInProcess(path);
    // Removed before the comparison, so the folder goes whether or not the message matches.
    std::filesystem::remove_all(folder);
    // For unknown_step this gives the path, then ":3: unknown step jump".
    std::string expected = path + ":" + std::to_string(broken.line) + ": " + Utf8(broken.failure);
    EXPECT_EQ(failure.substr(0, expected.size()), expected) << failure;
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenScenario, testing::ValuesIn(BrokenScenarios),
                         [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

}
