// What messages show of the input: UTF-8 as it is, everything else escaped;
// what is UTF-8 is what core's IsUtf8 says.
#include "MessageText.h"

#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <string>

struct ShownCase {
    std::string text;
    const char* shown;
    bool        utf8;  // well-formed UTF-8, control characters and all
};

static const ShownCase ShownCases[] = {
    { "", "", true },
    { "проходной Т15К6", "проходной Т15К6", true },
    { "a\tb\nc\rd", "a\\tb\\nc\\rd", true },
    { "\x1B[31mred", "\\x1B[31mred", true },
    { std::string("\0", 1), "\\x00", true },
    { "\x07\x7F", "\\x07\\x7F", true },
    { "back\\slash", "back\\\\slash", true },
    { "say \"hi\"", "say \"hi\"", true },
    { "\xC2\x85" "x\xC2\x9B", "\\u0085x\\u009B", true },   // C1 control characters
    { "\xC2\xA0\xC2\xAB", "\xC2\xA0\xC2\xAB", true },       // no-break space, guillemet
    { "\xF0\x9F\x94\xA9", "\xF0\x9F\x94\xA9", true },       // U+1F529
    { "\xEF\xBF\xBD", "\xEF\xBF\xBD", true },               // U+FFFD
    { "\xFF\xFE", "\\xFF\\xFE", false },
    { "\xEF\xF0\xEE", "\\xEF\\xF0\\xEE", false },           // Windows-1251
    { "\xD0", "\\xD0", false },                             // cut short at the end
    { "\xD0x", "\\xD0x", false },
    { "\xE2\x80", "\\xE2\\x80", false },
    { "\xC0\xAF", "\\xC0\\xAF", false },                    // overlong form of /
    { "\xE0\x80\xAF", "\\xE0\\x80\\xAF", false },
    { "\xF0\x80\x80\xAF", "\\xF0\\x80\\x80\\xAF", false },
    { "\xED\xA0\x80", "\\xED\\xA0\\x80", false },           // a surrogate
    { "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", false },  // beyond U+10FFFF
    { "\xF8\x88\x80\x80\x80", "\\xF8\\x88\\x80\\x80\\x80", false },
    { "\x80\xBF", "\\x80\\xBF", false },                    // continuation bytes alone
};

TEST(Utf8MessageText, ShownTextEscapesWhatIsNotPrintableUtf8)
{
    for (const ShownCase& c : ShownCases) EXPECT_EQ(ShownText(c.text), c.shown) << c.shown;
}

TEST(Utf8MessageText, IsUtf8TellsWellFormedText)
{
    for (const ShownCase& c : ShownCases) EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.shown;
}

TEST(Utf8MessageText, QuotedValueQuotesAndShortens)
{
    EXPECT_EQ(QuotedValue("16K20"), "\"16K20\"");
    EXPECT_EQ(QuotedValue("a\"b\x1B"), "\"a\\\"b\\x1B\"");
    const std::string quote = "\"";
    EXPECT_EQ(QuotedValue(std::string(60, 'x')), quote + std::string(60, 'x') + quote);
    EXPECT_EQ(QuotedValue(std::string(70, 'x')), quote + std::string(60, 'x') + "...\"");
    // Never half a character or half an escape
    std::string cyrillic;
    for (int i = 0; i < 40; ++i) cyrillic += "ж";
    EXPECT_EQ(QuotedValue(cyrillic), quote + cyrillic.substr(0, 60) + "...\"");
    std::string escapes;
    for (int i = 0; i < 14; ++i) escapes += "\\xFF";
    EXPECT_EQ(QuotedValue(std::string(1, 'x') + std::string(40, '\xFF')), quote + "x" + escapes + "...\"");
}
