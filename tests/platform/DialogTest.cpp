// The layer's dialogs (platform/src/Dialog.cpp): item texts and numbers,
// the dialog keyboard of a dialog and of a window of pages, dialog units.
#include "LayerFixtures.h"
#include "GetDlgItemIntCases.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the page's controls tell it of the focus.
bool PageNotification(const std::string& event) { return event.rfind("command 60", 0) == 0; }

// The focused control's id and the bar's default push buttons.
std::string FocusAndDefaults()
{
    std::string shown = std::to_string(GetDlgCtrlID(GetFocus()));
    for (int id : {IDC_BAR_NEXT, IDC_BAR_BACK, IDC_BAR_HELP, IDC_BAR_DONE})
        if ((GetWindowLongA(BarItem(id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) shown += " default " + std::to_string(id);
    return shown;
}

TEST(DialogItemText, IsCutToTheBufferAndCounted)
{
    RunProbe({[] {
        SetDlgItemTextA(probeDialog, IDC_NAME, "123.4567");
        struct Case {
            int size;
            UINT copied;
            const char* text;
        };
        const Case cases[] = {{9, 8, "123.4567"}, {8, 7, "123.456"}, {4, 3, "123"}, {1, 0, ""}, {100, 8, "123.4567"}};
        for (const Case& c : cases) {
            char buffer[100];
            std::memset(buffer, 'z', sizeof buffer);
            EXPECT_EQ(GetDlgItemTextA(probeDialog, IDC_NAME, buffer, c.size), c.copied) << c.size;
            EXPECT_STREQ(buffer, c.text) << c.size;
        }
        char missing[4] = "abc";
        EXPECT_EQ(GetDlgItemTextA(probeDialog, 9999, missing, 4), 0u);
        EXPECT_STREQ(missing, "");
        Quit();
    }});
}

// The same table runs against Wine (GetDlgItemIntProbe.cpp).
TEST(DialogItemInt, ReadsAsWineReads)
{
    RunProbe({[] {
        for (const GetDlgItemIntCase& c : getDlgItemIntCases) {
            SetDlgItemTextA(probeDialog, IDC_NAME, c.text);
            BOOL translated = 2;
            EXPECT_EQ(GetDlgItemInt(probeDialog, IDC_NAME, &translated, c.isSigned), c.value) << c.text << " signed " << c.isSigned;
            EXPECT_EQ(translated, c.translated) << c.text << " signed " << c.isSigned;
        }
        SetDlgItemTextA(probeDialog, IDC_NAME, "12");
        EXPECT_EQ(GetDlgItemInt(probeDialog, IDC_NAME, nullptr, TRUE), 12u);
        BOOL translated = 2;
        EXPECT_EQ(GetDlgItemInt(probeDialog, 9999, &translated, TRUE), 0u);
        EXPECT_EQ(translated, FALSE);
        Quit();
    }});
}

TEST(DialogKeyboard, TabVisitsTabStopsInTemplateOrder)
{
    std::vector<int> visited;
    auto record = [&] { visited.push_back(GetDlgCtrlID(GetFocus())); };
    std::vector<std::function<void()>> steps{[&] {
        record();                                     // WM_INITDIALOG's TRUE focused the first tab stop
        EnableWindow(Item(IDC_LATER), FALSE);
        headless::PressKey(VK_TAB);
    }};
    for (int i = 0; i < 5; ++i) steps.push_back([&] { record(); headless::PressKey(VK_TAB); });
    steps.push_back([&] { record(); headless::PressKey(VK_TAB, true); });
    steps.push_back([&] { record(); Quit(); });
    RunProbe(steps);
    // Radio buttons given a style of their own are no tab stops (the second
    // group's last one keeps the statement's default); a disabled button is
    // skipped; the order wraps round, and Shift+Tab goes back.
    EXPECT_EQ(visited, (std::vector<int>{IDC_NAME, IDC_COUNT, IDC_LIST, IDC_SECOND_B, IDC_GO, IDC_UNSORTED, IDC_NAME, IDC_UNSORTED}));
}

TEST(DialogKeyboard, ArrowsMoveWithinARadioGroupAndCheck)
{
    RunProbe({[] {
                  CheckDlgButton(probeDialog, IDC_FIRST_A, BST_CHECKED);
                  SetFocus(Item(IDC_FIRST_A));
                  headless::PressKey(VK_DOWN);
              },
              [] {
                  EXPECT_EQ(GetFocus(), Item(IDC_FIRST_B));
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_B), 1u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_A), 0u);
                  headless::PressKey(VK_DOWN);
                  headless::PressKey(VK_DOWN);     // wraps to the group's first button
              },
              [] {
                  EXPECT_EQ(GetFocus(), Item(IDC_FIRST_A));
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_FIRST_A), 1u);
                  EXPECT_EQ(IsDlgButtonChecked(probeDialog, IDC_SECOND_A), 0u);
                  headless::PressKey(VK_UP);
              },
              [] {
                  EXPECT_EQ(GetFocus(), Item(IDC_FIRST_C));
                  SetFocus(Item(IDC_NAME));
                  headless::PressKey(VK_DOWN);     // an edit keeps its arrows
              },
              [] {
                  EXPECT_EQ(GetFocus(), Item(IDC_NAME));
                  Quit();
              }});
}

TEST(DialogKeyboard, MnemonicsFocusTheLabelledControlOrPressTheButton)
{
    RunProbe({[] {
                  SetFocus(Item(IDC_LIST));
                  headless::PressAltKey(U8(u8"и"));    // "&Имя:" labels the edit after it
              },
              [] {
                  EXPECT_EQ(GetFocus(), Item(IDC_NAME));
                  headless::PressAltKey(U8(u8"П"));    // "&Пуск"
              },
              [] {
                  ASSERT_NE(headless::OpenBox(), nullptr);
                  EXPECT_TRUE(headless::AnswerBox(IDNO));
              },
              [] {
                  EXPECT_EQ(boxAnswers, (std::vector<int>{IDNO}));
                  Quit();
              }});
}

// What Wine does with a window of two WS_EX_CONTROLPARENT dialogs whose
// own dialog keyboard is the window's: Tab walks both, skipping what is
// disabled; a push button that Tab lands on becomes the one default button.
TEST(DialogKeyboard, TabWalksTheControlsOfEveryPageOfAWindow)
{
    std::vector<std::string> seen;
    auto record = [&] { seen.push_back(FocusAndDefaults()); };
    std::vector<std::function<void()>> steps{[&] {
        record();                          // the page came last and took the focus
        headless::PressKey(VK_TAB);
    }};
    for (int i = 0; i < 5; ++i) steps.push_back([&] { record(); headless::PressKey(VK_TAB); });
    steps.push_back([&] { record(); headless::PressKey(VK_TAB, true); });
    steps.push_back([&] { record(); headless::PressKey(VK_TAB, true); });
    steps.push_back([&] { record(); Quit(); });
    RunPages(steps);
    EXPECT_EQ(seen, (std::vector<std::string>{"601", "602", "604", "501 default 501", "503 default 503", "504 default 504",
                                              "601", "504 default 504", "503 default 503"}));
}

// Enter presses the focused default push button by sending its command to
// the window whose keyboard it is; a button focused otherwise is no
// default one, and Enter then sends IDOK. Escape sends IDCANCEL.
TEST(DialogKeyboard, EnterSendsTheFocusedDefaultButtonsCommandToTheWindow)
{
    RunPages({[] {
                  SetFocus(GetDlgItem(probePage, IDC_PAGE_SECOND));
                  headless::PressKey(VK_TAB);
              },
              [] {
                  EXPECT_EQ(FocusAndDefaults(), "501 default 501");
                  headless::PressKey(VK_RETURN);
              },
              [] {
                  SetFocus(BarItem(IDC_BAR_HELP));
                  headless::PressKey(VK_RETURN);
                  headless::PressKey(VK_ESCAPE);
              },
              [] {
                  std::erase_if(events, PageNotification);
                  EXPECT_EQ(events, (std::vector<std::string>{"control 501 0", "menu 1", "menu 2"}));
                  Quit();
              }});
}

// WM_NEXTDLGCTL moves a dialog's focus and its default button; Alt with a
// letter clicks the button of that mnemonic wherever it is under the
// window, and the button takes the focus; a label's mnemonic moves
// nothing, as the window is no dialog.
TEST(DialogKeyboard, MnemonicsReachEveryPageOfAWindow)
{
    RunPages({[] {
                  SendMessageA(probeBar, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(BarItem(IDC_BAR_DONE)), TRUE);
                  EXPECT_EQ(FocusAndDefaults(), "504 default 504");
                  SendMessageA(probeBar, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(BarItem(IDC_BAR_HELP)), TRUE);
                  EXPECT_EQ(FocusAndDefaults(), "503 default 503");
                  SendMessageA(probeBar, WM_NEXTDLGCTL, 0, FALSE);
                  EXPECT_EQ(FocusAndDefaults(), "504 default 504");
                  SetFocus(GetDlgItem(probePage, IDC_PAGE_FIRST));
                  headless::PressAltKey(U8(u8"а"));   // "Д&алее >>"; "<< Н&азад" is disabled
              },
              [] {
                  EXPECT_EQ(FocusAndDefaults(), "501 default 504");
                  headless::PressAltKey(U8(u8"И"));   // "&Имя:"
              },
              [] {
                  EXPECT_EQ(FocusAndDefaults(), "501 default 504");
                  std::erase_if(events, PageNotification);
                  EXPECT_EQ(events, (std::vector<std::string>{"command 501 0"}));
                  Quit();
              }});
}

TEST(DialogUnits, MapAsWindowsMapsTheDialogFont)
{
    RunProbe({[] {
        RECT client;
        GetClientRect(probeDialog, &client);
        EXPECT_EQ(client.right, 300);     // 200 units at 6 pixels per 4 units
        EXPECT_EQ(client.bottom, 163);    // 100 units at 13 pixels per 8 units, rounded
        RECT place;
        GetWindowRect(Item(IDC_GO), &place);
        POINT corner{place.left, place.top};
        ScreenToClient(probeDialog, &corner);
        EXPECT_EQ(corner.x, 60);
        EXPECT_EQ(corner.y, 130);
        EXPECT_EQ(place.right - place.left, 60);
        EXPECT_EQ(place.bottom - place.top, 23);
        MoveWindow(Item(IDC_GO), 427, 8, 60, 23, TRUE);
        GetWindowRect(Item(IDC_GO), &place);
        corner = {place.left, place.top};
        ScreenToClient(probeDialog, &corner);
        EXPECT_EQ(corner.x, 427);
        EXPECT_EQ(corner.y, 8);
        RECT main;
        GetClientRect(probeWindow, &main);
        EXPECT_EQ(main.right, 674);

        // MapDialogRect gives the same pixels; a window that is no dialog
        // maps nothing.
        RECT units = {2, 3, 200, 100};
        EXPECT_TRUE(MapDialogRect(probeDialog, &units));
        EXPECT_EQ(units.left, 3);
        EXPECT_EQ(units.top, 5);
        EXPECT_EQ(units.right, 300);
        EXPECT_EQ(units.bottom, 163);
        RECT baseUnits = {0, 0, 4, 8};
        EXPECT_TRUE(MapDialogRect(probeDialog, &baseUnits));
        EXPECT_EQ(baseUnits.right, 6);
        EXPECT_EQ(baseUnits.bottom, 13);
        RECT unmapped = {0, 0, 4, 8};
        EXPECT_FALSE(MapDialogRect(probeWindow, &unmapped));
        EXPECT_EQ(unmapped.right, 4);
        Quit();
    }});
}

}
