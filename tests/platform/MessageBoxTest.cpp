// The layer's message boxes (platform/src/MessageBox.cpp): the focus and
// activation around them, nesting, quitting inside one, fitting the
// work area.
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

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// A box fits the work area, its button in it: a long line wraps to more
// lines, a text too tall keeps its first and last lines and leaves out the
// middle, marked "…".
TEST(MessageBoxes, FitTheWorkArea)
{
    std::string words, lines;
    for (int i = 0; i < 80; ++i) words += Program(u8"слово ");
    for (int i = 1; i <= 200; ++i) lines += Program(u8"строка ") + std::to_string(i) + "\n";
    struct Case {
        const char* name;
        std::string text;
        int leastLines;      // of the text's height
        bool whole;          // the text shows whole
    } cases[] = {
        {"a short text", Program(u8"Данные сохранены"), 1, true},
        {"a long line", words, 5, true},
        {"many lines", Program(u8"первая\n") + lines + Program(u8"последняя"), 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probeBoxText = c.text;
        RunProbe({[] { PostMessageA(probeDialog, WM_APP + 2, 0, 0); },
                  [&c] {
                      HWND box = headless::OpenBox();
                      ASSERT_NE(box, nullptr);
                      RECT work = platform::CurrentBackend().WorkArea(), place, button, text;
                      GetWindowRect(box, &place);
                      GetWindowRect(GetDlgItem(box, IDOK), &button);
                      GetWindowRect(GetDlgItem(box, 0xFFFF), &text);
                      EXPECT_TRUE(Inside(place, work)) << "the box ends at " << place.right << ", " << place.bottom;
                      EXPECT_TRUE(Inside(button, place));
                      EXPECT_TRUE(Inside(text, place));
                      EXPECT_GE(text.bottom - text.top, c.leastLines * 13);
                      std::string shown = headless::ToProgram(headless::BoxOf(box).text);
                      if (c.whole) EXPECT_EQ(shown, c.text);
                      else {
                          EXPECT_EQ(shown.rfind(Program(u8"первая\nстрока 1\nстрока 2\n"), 0), 0u) << shown;
                          EXPECT_NE(shown.find(Program(u8"\n…\n")), std::string::npos);
                          EXPECT_EQ(shown.find(Program(u8"строка 100\n")), std::string::npos);
                          std::string end = Program(u8"\nстрока 200\nпоследняя");
                          EXPECT_EQ(shown.substr(shown.size() - end.size()), end);
                      }
                      EXPECT_TRUE(headless::AnswerBox(IDOK));
                  },
                  [] { Quit(); }});
    }
}

}
