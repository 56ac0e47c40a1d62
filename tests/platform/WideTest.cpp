// The layer's W calls (platform/src/Wide.cpp): UTF-16 texts over the
// Windows-1251 ones the layer keeps.
#include "LayerFixtures.h"
#include "WideTextChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The same checks run under Wine with an English locale (WideTextProbe.cpp).
TEST(WideText, ConvertsAndKeepsTextsAsWineDoes)
{
    RunProbe({[] {
        for (const std::string& mismatch : WideTextMismatches(probeDialog, IDC_NAME, IDC_LIST, probeWindow))
            ADD_FAILURE() << mismatch;
        Quit();
    }});
}

// Behind the W calls the layer keeps its Windows-1251 texts: what a W call
// set reads back through the A calls and the backend, and the other way.
TEST(WideText, MeetsTheLayersWindows1251Texts)
{
    RunProbe({[] {
        SetDlgItemTextW(probeDialog, IDC_NAME, AsWide(u"Ввод данных"));
        EXPECT_EQ(headless::Text(Item(IDC_NAME)), U8(u8"Ввод данных"));
        char narrow[32] = {};
        GetDlgItemTextA(probeDialog, IDC_NAME, narrow, sizeof narrow);
        EXPECT_EQ(std::string(narrow), Program(u8"Ввод данных"));
        SetDlgItemTextA(probeDialog, IDC_NAME, Program(u8"Результаты").c_str());
        WCHAR wide[32] = {};
        GetDlgItemTextW(probeDialog, IDC_NAME, wide, 32);
        EXPECT_TRUE(std::basic_string<WCHAR>(wide) == AsWide(u"Результаты"));
        SendDlgItemMessageW(probeDialog, IDC_LIST, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(AsWide(u"прокат")));
        EXPECT_EQ(headless::Items(Item(IDC_LIST)), (std::vector<std::string>{U8(u8"прокат")}));
        EXPECT_EQ(GetACP(), 1251u);
        Quit();
    }});
}

// Text typed or pasted into a backend arrives as UTF-8 and reaches the
// program in Windows-1251: a character it lacks is '?', and so is each byte
// of a malformed sequence, whatever follows it.
TEST(WideText, ToolkitTextBecomesWindows1251AsWindowsMakesIt)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string program;
    };
    const Case cases[] = {
        {"Latin and Cyrillic", U8(u8"Т15К6 r=0,8"), Program(u8"Т15К6 r=0,8")},
        {"a character Windows-1251 lacks", U8(u8"Жä€"), Program(u8"Ж?€")},
        {"one outside the BMP", U8(u8"a😀b"), "a?b"},
        {"a lead byte without its continuation", "\xD0" "A", "?A"},
        {"a truncated sequence at the end", "A\xE2\x82", "A??"},
        {"stray continuation bytes", "\x80\xBF", "??"},
        {"an overlong form", "\xC0\xAF", "??"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::ProgramText(c.utf8), c.program) << c.name;
}

TEST(WideText, MessageBoxesShowTheirUtf16Texts)
{
    RunProbe({[] {
                  PostMessageA(probeDialog, WM_APP + 1, 0, 0);
              },
              [] {
                  EXPECT_EQ(headless::BoxOf(headless::OpenBox()).caption, U8(u8"Ошибка"));
                  EXPECT_EQ(headless::BoxOf(headless::OpenBox()).text, U8(u8"Данные сохранены"));
                  EXPECT_TRUE(headless::AnswerBox(IDOK));
              },
              [] {
                  EXPECT_EQ(boxAnswers, (std::vector<int>{IDOK}));
                  Quit();
              }});
}

}
