// The layer's message boxes (platform/src/MessageBox.cpp): the focus and
// activation around them, nesting, quitting inside one.
#include "LayerFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A closed box leaves the focus on its owner's window, which took it back
// when it was enabled again.
TEST(MessageBoxes, LeaveTheFocusOnTheirOwnersWindow)
{
    RunPages({[] {
                  SetFocus(BarItem(IDC_BAR_HELP));
                  PostMessageA(probeBar, WM_APP, 0, 0);   // a box owned by the bar
              },
              [] {
                  EXPECT_NE(GetFocus(), BarItem(IDC_BAR_HELP));
                  EXPECT_TRUE(headless::AnswerBox(IDOK));
              },
              [] {
                  EXPECT_EQ(GetFocus(), probeWindow);
                  Quit();
              }});
}

// As under Wine: the owner loses activation while its control still has
// the focus (a window can keep it), and is activated again as the box goes.
TEST(MessageBoxes, DeactivateTheirOwnerAndActivateItAgain)
{
    RunPages({[] {
                  SetFocus(BarItem(IDC_BAR_HELP));
                  activations.clear();
                  PostMessageA(probeBar, WM_APP, 0, 0);
              },
              [] {
                  EXPECT_EQ(GetActiveWindow(), headless::OpenBox());
                  EXPECT_TRUE(headless::AnswerBox(IDOK));
              },
              [] {
                  EXPECT_EQ(GetActiveWindow(), probeWindow);
                  EXPECT_EQ(activations, (std::vector<std::string>{"inactive " + std::to_string(IDC_BAR_HELP), "active " + std::to_string(IDOK)}));
                  Quit();
              }});
}

TEST(MessageBoxes, NestAsModalLoopsAndAreTranscribed)
{
    int exitCode = RunProbe({[] { EXPECT_TRUE(headless::Click(Item(IDC_GO))); },
                             [] {
                                 HWND outer = headless::OpenBox();
                                 ASSERT_NE(outer, nullptr);
                                 char className[16];
                                 GetClassNameA(outer, className, sizeof className);
                                 EXPECT_STREQ(className, "#32770");
                                 EXPECT_EQ(headless::Text(GetDlgItem(outer, 0xFFFF)), U8(u8"Внешний\nвопрос"));
                                 EXPECT_FALSE(IsWindowEnabled(probeWindow));
                                 EXPECT_FALSE(headless::Click(Item(IDC_LATER)));      // behind the box
                                 EXPECT_FALSE(headless::ChooseMenuItem(probeWindow, IDM_PROBE_OPEN));
                                 PostMessageA(probeDialog, WM_APP, 0, 0);              // opens a box inside it
                             },
                             [] {
                                 EXPECT_EQ(headless::BoxOf(headless::OpenBox()).text, U8(u8"Внутренний"));
                                 EXPECT_FALSE(headless::AnswerBox(IDYES));            // not one of its buttons
                                 EXPECT_TRUE(headless::AnswerBox(IDCANCEL));
                             },
                             [] {
                                 EXPECT_EQ(headless::BoxOf(headless::OpenBox()).caption, U8(u8"Первый"));
                                 EXPECT_TRUE(headless::AnswerBox(IDYES));
                             },
                             [] {
                                 EXPECT_EQ(headless::OpenBox(), nullptr);
                                 EXPECT_TRUE(IsWindowEnabled(probeWindow));
                                 Quit();
                             }});
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(boxAnswers, (std::vector<int>{IDCANCEL, IDYES}));
    const std::vector<headless::Box>& boxes = headless::Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, probeDialog);
    EXPECT_EQ(boxes[0].caption, U8(u8"Первый"));
    EXPECT_EQ(boxes[0].icon, "question");
    EXPECT_EQ(boxes[0].buttons, "YesNo");
    EXPECT_EQ(boxes[0].answer, IDYES);
    EXPECT_EQ(boxes[1].caption, "");
    EXPECT_EQ(boxes[1].icon, "warning");
    EXPECT_EQ(boxes[1].buttons, "OKCancel");
    EXPECT_EQ(boxes[1].answer, IDCANCEL);
}

TEST(MessageBoxes, QuitInsideABoxEndsBothLoops)
{
    int exitCode = RunProbe({[] { headless::Click(Item(IDC_GO)); }, [] { PostQuitMessage(5); }});
    EXPECT_EQ(exitCode, 5);
    EXPECT_EQ(boxAnswers, (std::vector<int>{0}));
}

}
