// The wizard bar with the keyboard alone: Tab reaches its buttons from the
// page, Enter presses the focused one, Alt with a button's access key
// presses it; after "Д&алее >>" the focus is on "Готово !", after
// "<< Н&азад" on the cutter-type list; F1 opens the help.
#include "Program.h"
#include "User.h"

#include "Headless.h"
#include "text/Cp1251.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const Job& job = JobOf(ThroughTurningSteel16K20Window);

// The step the wizard shows, and the control with the focus.
std::string Where()
{
    std::string step = IsWindowVisible(ResultsPage()) ? "results" : "input";
    HWND focus = GetFocus();
    std::string owner = GetParent(focus) == WizardBar() ? "bar" : GetParent(focus) == InputPage() ? "input" : "elsewhere";
    return step + ", focus " + owner + " " + std::to_string(GetDlgCtrlID(focus));
}

// Plays the user in a fresh working folder; what went wrong, or empty.
std::string Play(User& user)
{
    fs::path start = fs::current_path();
    std::string folder = (fs::temp_directory_path() / "toch-keyboard-XXXXXX").string();
    if (!mkdtemp(folder.data())) return "no working folder";
    fs::current_path(folder);
    std::string failure;
    try {
        user.Then([] { PostQuitMessage(0); });
        RunProgram([&user] { return user.Drive(); });
    } catch (const UserFailure& f) {
        failure = f.what();
    }
    fs::current_path(start);
    fs::remove_all(folder);
    return failure;
}

TEST(WizardBarKeyboard, EnterAndAccessKeysPressTheBarsButtons)
{
    std::string failure = InChild([] {
        std::vector<std::string> seen;
        auto record = [&seen] { seen.push_back(Where()); };
        User user;
        user.Menu(IDM_CALC_NEW);
        user.Fill(job);
        user.Then([] { SetFocus(GetDlgItem(InputPage(), IDC_INPUT_BLANK_TYPE)); });
        user.Press(VK_TAB);
        user.Then(record);                       // Tab crossed to "Д&алее >>"
        user.Press(VK_RETURN);
        user.Then(record);                       // the results, "Готово !" focused
        user.Then([] { headless::ForgetTranscript(); });
        user.Press(VK_RETURN);                   // "Готово !": the save question, then "Данные сохранены"
        user.Then([&seen] {
            for (const headless::Box& box : headless::Boxes()) seen.push_back(box.text);
        });
        user.Then([] { headless::PressAltKey(headless::FromProgram("а"_cp1251)); });   // "<< Н&азад"
        user.Then(record);
        user.Then([] { headless::PressAltKey(headless::FromProgram("А"_cp1251)); });   // "Д&алее >>"
        user.Then(record);
        std::string result = Play(user);
        const std::vector<std::string> expected = {
            "input, focus bar " + std::to_string(IDC_WIZARD_NEXT),
            "results, focus bar " + std::to_string(IDC_WIZARD_DONE),
            headless::FromProgram("Сохранить данные расчёта?"_cp1251),
            headless::FromProgram("Данные сохранены"_cp1251),
            "input, focus input " + std::to_string(IDC_INPUT_CUTTER_TYPE),
            "results, focus bar " + std::to_string(IDC_WIZARD_DONE),
        };
        if (seen != expected)
            for (const std::string& s : seen) result += s + "\n";
        return result;
    });
    EXPECT_EQ(failure, "");
}

// Clicked with the mouse, too, the step buttons leave the focus where the
// keyboard goes on: on "Готово !" and on the cutter-type list.
TEST(WizardBarKeyboard, TheFocusFollowsTheStep)
{
    std::string failure = InChild([] {
        std::vector<std::string> seen;
        auto record = [&seen] { seen.push_back(Where()); };
        User user;
        user.Menu(IDM_CALC_NEW);
        user.Fill(job);
        user.Click(WizardBar, IDC_WIZARD_NEXT);
        user.Then(record);
        user.Press(VK_TAB);                      // round to the first button shown: "<< Н&азад"
        user.Then(record);
        user.Click(WizardBar, IDC_WIZARD_BACK);
        user.Then(record);
        user.Press(VK_TAB, true);                // back across to the bar's last shown button, "Помощь"
        user.Then(record);
        std::string result = Play(user);
        const std::vector<std::string> expected = {
            "results, focus bar " + std::to_string(IDC_WIZARD_DONE),
            "results, focus bar " + std::to_string(IDC_WIZARD_BACK),
            "input, focus input " + std::to_string(IDC_INPUT_CUTTER_TYPE),
            "input, focus bar " + std::to_string(IDC_WIZARD_HELP),
        };
        if (seen != expected)
            for (const std::string& s : seen) result += s + "\n";
        return result;
    });
    EXPECT_EQ(failure, "");
}

}
