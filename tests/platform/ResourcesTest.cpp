// The layer's resources (platform/src/Resources.cpp): the cursors of the
// system's classes and of a program's.
#include "LayerFixtures.h"

#include <gtest/gtest.h>

namespace {

// Windows' arrow and text beam; the class cursors of the system classes as
// Wine gives them; a program's class keeps the cursor it was given, or none.
TEST(Cursors, ClassesHaveTheirCursors)
{
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW), beam = LoadCursorA(nullptr, IDC_IBEAM);
    EXPECT_NE(arrow, nullptr);
    EXPECT_NE(beam, nullptr);
    EXPECT_NE(arrow, beam);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)), nullptr);          // no other cursor
    EXPECT_EQ(LoadCursorA(GetModuleHandleA(nullptr), IDC_ARROW), nullptr);     // the program has none of its own
    const unsigned char* bytes;
    std::size_t size;
    EXPECT_FALSE(platform::GetImageBytes(arrow, bytes, size));
    RunProbe({[&] {
        EXPECT_EQ(platform::GetClassCursor(probeWindow), nullptr);            // registered without one
        EXPECT_EQ(platform::GetClassCursor(probeDialog), arrow);
        EXPECT_EQ(platform::GetClassCursor(Item(IDC_NAME)), beam);
        for (int id : {IDC_NAME_LABEL, IDC_LIST, IDC_FIRST_A, IDC_GO}) EXPECT_EQ(platform::GetClassCursor(Item(id)), arrow) << id;
        WNDCLASSA withArrow{};
        withArrow.lpfnWndProc = DefWindowProcA;
        withArrow.hCursor = arrow;
        withArrow.lpszClassName = "WithArrow";
        RegisterClassA(&withArrow);
        HWND window = CreateWindowExA(0, "WithArrow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(platform::GetClassCursor(window), arrow);
        DestroyWindow(window);
        Quit();
    }});
}

}
