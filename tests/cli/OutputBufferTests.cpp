// Fields of the CSV output: UTF-8 fields and the calculation's Windows-1251
// texts, converted to UTF-8, quoted, with doubled quotes, exactly when
// RFC 4180 asks.
#include "words/OutputBuffer.h"

#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <string>

struct CsvFieldCase {
    const char* text;  // UTF-8
    const char* csv;
};

// Line breaks stay as they are inside the quotes, and tabs and single quotes call for none. A lone
// quote becomes four characters: the opening one, the doubled one and the closing one.
static const CsvFieldCase CsvFieldCases[] = {
    { "",                    "" },
    { "12.500",              "12.500" },
    { "Обработка",           "Обработка" },
    { "a,b",                 "\"a,b\"" },
    { "line\nbreak",         "\"line\nbreak\"" },
    { "carriage\rreturn",    "\"carriage\rreturn\"" },
    { "say \"hi\"",          "\"say \"\"hi\"\"\"" },
    { "\"",                  "\"\"\"\"" },
    { ",",                   "\",\"" },
    { "tab\tand 'single'",   "tab\tand 'single'" },
};

TEST(CsvField, QuotesAsRfc4180Asks)
{
    for (const CsvFieldCase& c : CsvFieldCases) {
        // Text already in the buffer shows that the field is appended after it and that the quotes
        // enclose the new field alone.
        std::string out = "before,";
        AppendCsvField(out, c.text);
        EXPECT_EQ(out, std::string("before,") + c.csv) << "text: " << c.text;
    }
}

struct Cp1251FieldCase {
    const char* text;  // Windows-1251
    const char* csv;   // UTF-8
};

// The quoting rows repeat those of CsvFieldCases with Cyrillic around the special characters, so
// conversion and quoting are also tested together: the comma in the fourth last kind of row brings
// quotes, while the converted letters alone bring none.
static const Cp1251FieldCase Cp1251FieldCases[] = {
    { "",                        "" },
    { "12.500",                  "12.500" },
    { "-inf",                    "-inf" },
    { "\xCE\xE1\xF0\xE0\xE1\xEE\xF2\xEA\xE0", "Обработка" },
    { "\xE1\xE5\xF1\xEA\xEE\xED\xE5\xF7\xED\xEE\xF1\xF2\xFC", "бесконечность" },
    { "\xB9 \xA8\xB8 \x96\x97", "№ Ёё –—" },
    { "\x98",                    "\xEF\xBF\xBD" },  // the one byte Windows-1251 leaves undefined
    { "a,b",                     "\"a,b\"" },
    { "\xC4\xE0, \xED\xE5\xF2",  "\"Да, нет\"" },
    { "line\nbreak",             "\"line\nbreak\"" },
    { "say \"hi\"",              "\"say \"\"hi\"\"\"" },
    { "\xC4\xE0 \"\xED\xE5\xF2\", \xE4\xE0", "\"Да \"\"нет\"\", да\"" },
    { "\"",                      "\"\"\"\"" },
    { ",",                       "\",\"" },
};

TEST(Cp1251CsvField, ConvertsAndQuotesAsRfc4180Asks)
{
    for (const Cp1251FieldCase& c : Cp1251FieldCases) {
        std::string out = "before,";
        AppendCp1251CsvField(out, c.text);
        EXPECT_EQ(out, std::string("before,") + c.csv) << "text: " << c.text;
    }
}

TEST(Cp1251CsvField, EveryByteAsTheCalculationsConversionHasIt)
{
    // The counter is an int because an unsigned char would wrap to 0 before reaching 256.
    for (int b = 1; b < 256; ++b) {
        // These four bytes make a field quoted; without them the loop compares conversion alone.
        if (b == ',' || b == '"' || b == '\n' || b == '\r') continue;
        std::string text(1, static_cast<char>(b));
        std::string out;
        AppendCp1251CsvField(out, text);
        std::string field;
        // The expected field takes the other route: the whole text is converted first, then
        // appended as UTF-8.
        AppendCsvField(field, Cp1251ToUtf8(text));
        EXPECT_EQ(out, field) << "byte " << b;
    }
}
