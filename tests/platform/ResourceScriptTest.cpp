// The resource generator refuses what it does not know with the script's
// name and the line, and keeps what it knows.
#include "ResourceScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Script texts are compiled from memory and judged by the error or by pieces of the generated
// source. This path is passed along as the script's name, which error messages start with. The
// folder macro must expand to a string literal, since it is joined to "/script.rc" by literal
// concatenation.
const std::string script = TOCH_PLATFORM_TEST_FOLDER "/script.rc";
const std::vector<std::string> includeFolders = {TOCH_PLATFORM_INCLUDE};

// Turns one compilation into a string to compare: "accepted", or the error without the script's
// path. An error that lacks the path and colon comes back whole, so it fails the comparison
// visibly.
std::string Refusal(const std::string& text)
{
    std::string generated, error;
    if (CompileResourceScript(script, text, includeFolders, generated, error)) return "accepted";
    // The extra 1 skips the colon, so what remains starts with the line number, as in "3: nested
    // too deeply".
    return error.rfind(script + ":", 0) == 0 ? error.substr(script.size() + 1) : error;
}

TEST(ResourceScript, RefusesWhatItDoesNotKnowNamingTheLine)
{
    const std::string windows = "#include <windows.h>\n";
    struct Case {
        std::string text, refusal;
    };
    const Case cases[] = {
        {windows + "\n1 STRINGTABLE\nBEGIN\nEND\n", "3: unsupported resource statement 'STRINGTABLE'"},
        {windows + "1 MENU\nBEGIN\n  MENUITEM \"a\", 2, HELP\nEND\n", "4: unsupported menu item option 'HELP'"},
        {windows + "1 MENU\nBEGIN\n  MENUITEM \"a\", 2\n", "5: missing END of a menu"},
        {windows + "1 DIALOG 0, 0, 10, 10\nBEGIN\n  LISTBOX 3, 0, 0, 5, 5\nEND\n", "4: unsupported control statement 'LISTBOX'"},
        {windows + "1 DIALOG 0, 0, 10, 10\nBEGIN\n  CONTROL \"\", 3, \"SysListView32\", 0, 0, 0, 5, 5\nEND\n",
         "4: unsupported control class 'SysListView32'"},
        {windows + "1 DIALOG 0, 0, 10, 10\nSTYLE WS_CHILD | NO_SUCH_STYLE\n", "3: expected a number or a defined name, found 'NO_SUCH_STYLE'"},
        {windows + "1 BITMAP \"no-such.bmp\"\n", "2: cannot read 'no-such.bmp'"},
        {windows + "1 MENU\nBEGIN\n  POPUP \"a\nEND\n", "4: unterminated string"},
        {windows + "#define A (1 |\n", "2: cannot evaluate #define A (1 |"},
        {windows + "#if 0\n", "2: unsupported directive #if 0"},
        {"#include <windows.h\0>\n"s, "1: bad #include"},
        {"#include \"no-such.h\"\n", "1: cannot find include file 'no-such.h'"},
        {windows + "1 DIALOG 0, 0, 10, 10\nSTYLE " + std::string(100, '(') + "1" + std::string(100, ')') + "\n", "3: nested too deeply"},
        {"1 DIALOG 0, 0, 10, 10\nFONT 8, \"MS Sans Serif\"\nBEGIN\nEND\n", "2: the script's headers do not define WS_POPUP"},
        {windows + "1 24 manifest\n", "2: expected a file name"},
        {windows + "1 VERSIONINFO\nFILEVERSION 1, 0, 0, 0\n", "4: missing BEGIN of a version block"},
        {windows + "1 VERSIONINFO\nBEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\nEND\n", "7: missing END of a version block"},
        {windows + "LANGUAGE NO_SUCH_LANGUAGE, 1\n", "2: expected a number or a defined name, found 'NO_SUCH_LANGUAGE'"},
    };
    for (const Case& c : cases) EXPECT_EQ(Refusal(c.text), c.refusal) << c.text;
}

// #define values and the numbers of statements go through one evaluator:
// the same expression gives the same value, and fails alike, in both.
TEST(ResourceScript, EvaluatesDefinesAndStatementsAlike)
{
    // 0x10 | 3 is 19, adding -1 gives 18, and ~0 is another -1.
    const std::string expression = "(0x10 | 3) + -1 + ~0";   // 17
    std::string generated, error;
    // VALUE is the menu's number and the bare expression is the item's command, so one script
    // takes the value both ways.
    ASSERT_TRUE(CompileResourceScript(script,
                                      "#include <windows.h>\n#define VALUE " + expression + "\n"
                                      "VALUE MENU\nBEGIN\n  MENUITEM \"a\", " + expression + "\nEND\n",
                                      includeFolders, generated, error)) << error;
    EXPECT_NE(generated.find("{17, menuItems0, 1}"), std::string::npos) << generated;
    EXPECT_NE(generated.find("{MenuItemResource::Item, \"a\", 17, 0}"), std::string::npos) << generated;

    // 64 nested parentheses are the most accepted; tooDeep adds the 65th.
    const std::string deepest = std::string(64, '(') + "1" + std::string(64, ')');
    const std::string tooDeep = "(" + deepest + ")";
    EXPECT_EQ(Refusal("#define DEEP " + deepest + "\n" + deepest + " MENU\nBEGIN\nEND\n"), "accepted");
    // The limit is the same in both places but the wording differs: a #define is quoted whole, a
    // statement names the nesting.
    EXPECT_EQ(Refusal("#define DEEP " + tooDeep + "\n"), "1: cannot evaluate #define DEEP " + tooDeep);
    EXPECT_EQ(Refusal(tooDeep + " MENU\nBEGIN\nEND\n"), "1: nested too deeply");
}

// Without resources every table still has a row, which the counts leave out.
TEST(ResourceScript, WritesEmptyTables)
{
    std::string generated, error;
    // An empty script compiles without windows.h, as no statement needs its names.
    ASSERT_TRUE(CompileResourceScript(script, "", includeFolders, generated, error)) << error;
    EXPECT_NE(generated.find("dialogs, 0, menus, 0, bitmaps, 0, icons, 0,"), std::string::npos) << generated;
    // C++ has no arrays of zero length, so an empty table holds one row of zeros that its count of
    // 0 keeps from being read.
    EXPECT_NE(generated.find("static const MenuResource menus[] = {\n    {0, nullptr, 0},\n};"), std::string::npos) << generated;
}

// One dialog and one menu go through the generator, and the output is searched for fragments, so
// the order and layout of the rest may change freely. The texts have Cyrillic letters, an
// ampersand and a leading space.
TEST(ResourceScript, KeepsDialogsMenusAndTheirTexts)
{
    // Scripts are UTF-8.
    const char8_t text[] = u8"#include <windows.h>\n"
                           u8"#define IDC_GO 3\n"
                           u8"7 DIALOGEX 0, 0, 100, 50\n"
                           u8"STYLE WS_CHILD | WS_VISIBLE | NOT WS_VISIBLE\n"
                           u8"FONT 8, \"MS Sans Serif\"\n"
                           u8"BEGIN\n"
                           u8"  PUSHBUTTON \"Д&алее >>\", IDC_GO, 1, 2, 30, 12\n"
                           u8"END\n"
                           u8"9 MENU\nBEGIN\n  POPUP \"&Файл\"\n  BEGIN\n    MENUITEM \" Выход\", 40019, GRAYED\n  END\nEND\n";
    std::string generated, error;
    // char8_t is a type of its own, so the UTF-8 bytes need a cast to pass as char.
    ASSERT_TRUE(CompileResourceScript(script, reinterpret_cast<const char*>(text), includeFolders, generated, error)) << error;
    // The texts in Windows-1251, as octal escapes.
    EXPECT_NE(generated.find("\"\\304&\\340\\353\\345\\345 >>\""), std::string::npos) << generated;
    // PUSHBUTTON becomes a control of class BUTTON, and IDC_GO has been replaced by its value 3.
    EXPECT_NE(generated.find("{\"BUTTON\", 3, "), std::string::npos);
    // Ф is 0xD4 in Windows-1251, which is 324 in octal. The ampersand that marks the access key
    // stays in the text.
    EXPECT_NE(generated.find("\"&\\324\\340\\351\\353\""), std::string::npos);
    EXPECT_NE(generated.find("MenuItemResource::Popup"), std::string::npos);
}

// The manifest and the version block are Windows' own: they are passed
// over, and what follows them is kept.
TEST(ResourceScript, PassesOverTheManifestAndTheVersionBlock)
{
    // The undefined TEXT_OF_A_HEADER shows that values in the version block are not evaluated; in
    // a STYLE an unknown name is refused. The braces nest like BEGIN and END, so both forms must
    // be matched to find where the block ends. The manifest's file name must be there, though the
    // file is not read.
    const std::string text = "#include <windows.h>\n"
                             "LANGUAGE LANG_RUSSIAN, SUBLANG_DEFAULT\n"
                             "1 24 \"not-read.manifest\"\n"
                             "VS_VERSION_INFO VERSIONINFO\n"
                             "FILEVERSION 1, 0, 0, 0\n"
                             "FILEOS VOS_NT_WINDOWS32\n"
                             "BEGIN\n"
                             "  BLOCK \"StringFileInfo\"\n"
                             "  BEGIN\n"
                             "    BLOCK \"041904E3\"\n"
                             "    {\n"
                             "      VALUE \"FileVersion\", \"1.0.0\"\n"
                             "      VALUE \"ProductVersion\", TEXT_OF_A_HEADER\n"
                             "    }\n"
                             "  END\n"
                             "  BLOCK \"VarFileInfo\"\n"
                             "  BEGIN\n"
                             "    VALUE \"Translation\", 0x0419, 1251\n"
                             "  END\n"
                             "END\n"
                             "9 MENU\nBEGIN\n  MENUITEM \"a\", 17\nEND\n";
    std::string generated, error;
    ASSERT_TRUE(CompileResourceScript(script, text, includeFolders, generated, error)) << error;
    // The menu after the skipped blocks has its number 9 and one item, and its items array is
    // still numbered from 0.
    EXPECT_NE(generated.find("{9, menuItems0, 1}"), std::string::npos) << generated;
    // Neither skipped resource adds to a count: the menu is the sole entry.
    EXPECT_NE(generated.find("dialogs, 0, menus, 1, bitmaps, 0, icons, 0,"), std::string::npos) << generated;
}

}
