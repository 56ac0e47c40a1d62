// The dialog keyboard on the real input page: Tab walks its tab stops in
// template order, a radio group at its checked button, skipping the
// disabled roughness list, then the bar's buttons that are shown and
// enabled, then the page again; Shift+Tab walks back; the arrows move the
// check within the material group, and each move is a click the page
// answers.
#include "Program.h"
#include "User.h"

#include "Headless.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Queues the quit behind the steps the caller has already queued, then plays them all. What the
// steps record is there only after this call returns. A UserFailure comes back as its text, and an
// empty text means none was thrown.
std::string PlayAndQuit(User& user)
{
    try {
        // Without this last step the driver would stop while the program still runs, which makes
        // RunProgram throw.
        user.Then([] { PostQuitMessage(0); });
        RunProgram([&user] { return user.Drive(); });
        return "";
    } catch (const UserFailure& failure) {
        return failure.what();
    }
}

TEST(InputPageKeyboard, TabVisitsTheTabStopsInTemplateOrder)
{
    std::string failure = InChild([] {
        std::vector<int> visited;
        User user;
        user.Menu(IDM_CALC_NEW);
        auto record = [&] { visited.push_back(GetDlgCtrlID(GetFocus())); };
        user.Then(record);
        // The cycle has 18 stops, 16 on the page and 2 on the bar, so the 18th Tab is back on the
        // cutter type. With the records before the loop and after Shift+Tab, visited gets 1 + 18 +
        // 1 = 20 entries.
        for (int i = 0; i < 18; ++i) {
            user.Press(VK_TAB);
            user.Then(record);
        }
        user.Press(VK_TAB, true);
        user.Then(record);
        std::string result = PlayAndQuit(user);
        const std::vector<int> expected = {
            IDC_INPUT_CUTTER_TYPE,     IDC_INPUT_CARBON_STEEL,      IDC_INPUT_STRENGTH,       IDC_INPUT_TOOL_GRADE,
            IDC_INPUT_MACHINE_MODEL,   IDC_INPUT_PART_DIAMETER,     IDC_INPUT_BLANK_DIAMETER, IDC_INPUT_EXTENT,
            IDC_INPUT_RAKE_ANGLE,      IDC_INPUT_CLEARANCE_ANGLE,   IDC_INPUT_INCLINATION_ANGLE,
            IDC_INPUT_APPROACH_ANGLE,  IDC_INPUT_MINOR_APPROACH_ANGLE, IDC_INPUT_NOSE_RADIUS, IDC_INPUT_ROUGHING,
            IDC_INPUT_BLANK_TYPE,      IDC_WIZARD_NEXT,             IDC_WIZARD_HELP,          IDC_INPUT_CUTTER_TYPE,
            IDC_WIZARD_HELP,
        };
        if (visited != expected) {
            result += "visited:";
            for (int id : visited) result.append(" ").append(std::to_string(id));
        }
        return result;
    });
    // Compared in the parent, because a failure noted by gtest inside the child would be lost when
    // that process exits.
    EXPECT_EQ(failure, "");
}

TEST(InputPageKeyboard, ArrowsMoveTheMaterialCheckAndRefillTheGrades)
{
    std::string failure = InChild([] {
        std::string result;
        // Makes a step to be played later: the arguments are copied, as they are gone by then,
        // while result is shared by reference and must outlive the playback.
        auto expect = [&result](int checked, const char* label, std::size_t grades) {
            return [&result, checked, label, grades] {
                HWND page = InputPage();
                if (GetDlgCtrlID(GetFocus()) != checked) result += "focus on " + std::to_string(GetDlgCtrlID(GetFocus())) + "\n";
                if (IsDlgButtonChecked(page, checked) != BST_CHECKED) result += std::to_string(checked) + " is not checked\n";
                if (TextOf(GetDlgItem(page, IDC_INPUT_STRENGTH_LABEL)) != label) result.append("label is not ").append(label).append("\n");
                if (headless::Items(GetDlgItem(page, IDC_INPUT_TOOL_GRADE)).size() != grades)
                    result += std::to_string(checked) + ": not " + std::to_string(grades) + " grades\n";
            };
        };
        User user;
        user.Menu(IDM_CALC_NEW);
        user.Click(InputPage, IDC_INPUT_GREY_CAST_IRON);
        user.Then(expect(IDC_INPUT_GREY_CAST_IRON, "HB", 6));
        user.Press(VK_DOWN);
        user.Then(expect(IDC_INPUT_MALLEABLE_CAST_IRON, "HB", 6));
        // Two presses from malleable iron: the first returns to grey iron, the second crosses into
        // the steels, where the label and the grade count change.
        user.Press(VK_UP);
        user.Press(VK_UP);
        user.Then(expect(IDC_INPUT_CHROMIUM_STEEL, "Sigma", 5));
        user.Then([&result] {
            for (int other : {IDC_INPUT_CARBON_STEEL, IDC_INPUT_GREY_CAST_IRON, IDC_INPUT_MALLEABLE_CAST_IRON})
                if (IsDlgButtonChecked(InputPage(), other) != BST_UNCHECKED) result += std::to_string(other) + " is still checked\n";
        });
        // The steps append to result during the call, and the concatenation reads it only
        // afterwards, so their complaints are included.
        return PlayAndQuit(user) + result;
    });
    EXPECT_EQ(failure, "");
}

}
