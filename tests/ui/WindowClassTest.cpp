// The main window's class: over its client area the pointer is the arrow,
// not whatever shape it had before.
#include "Program.h"

#include "PlatformBackend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowClass, TheCursorIsTheArrow)
{
    std::string failure = InChild([] {
        std::string result;
        RunProgram([&result] {
            if (platform::GetClassCursor(MainWindow()) != LoadCursorA(nullptr, IDC_ARROW)) result = "the class cursor is not the arrow";
            PostQuitMessage(0);
            return true;
        });
        return result;
    });
    EXPECT_EQ(failure, "");
}

}
