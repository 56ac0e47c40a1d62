// The results page and the one list of result fields: each number stands
// in a row with the list's caption to its left and its unit to its right,
// the same texts toch-calc and the help print beside it.
#include "Program.h"
#include "User.h"

#include "Headless.h"
#include "PageBinding.h"
#include "core/ResultFields.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text of the page's other control whose middle lies in the row of
// rect, to its left or to its right ("" when there is none).
std::string Beside(HWND page, HWND control, const RECT& rect, bool left)
{
    for (HWND other = GetWindow(page, GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(other, &r);
        long middle = (r.top + r.bottom) / 2;
        if (other == control || middle < rect.top || middle > rect.bottom) continue;
        if (left ? r.right <= rect.left : r.left >= rect.right) return headless::FromProgram(TextOf(other));
    }
    return "";
}

// Where a row differs from the list, or "".
std::string RowsAgainstTheList()
{
    std::string differences;
    for (const ResultField& field : ResultFields) {
        if (!*field.unit) continue;   // the operation's group box and the verdict stand alone
        HWND control = GetDlgItem(ResultsPage(), ResultControlId(field));
        RECT rect;
        GetWindowRect(control, &rect);
        std::string caption = Beside(ResultsPage(), control, rect, true);
        std::string unit = Beside(ResultsPage(), control, rect, false);
        if (caption != field.label || unit != field.unit)
            differences += std::string(field.csvName) + ": \"" + caption + "\" ... \"" + unit + "\"\n";
    }
    return differences;
}

TEST(ResultsPage, RowsShowTheCaptionsAndUnitsOfTheResultFields)
{
    std::string failure = InChild([] {
        std::string result;
        User user;
        user.Menu(IDM_CALC_NEW);
        user.Then([&] {
            result = RowsAgainstTheList();
            user.Close();
        });
        try {
            RunProgram([&user] { return user.Drive(); });
        } catch (const UserFailure& failure) {
            result = failure.what();
        }
        return result;
    });
    EXPECT_EQ(failure, "");
}

}
