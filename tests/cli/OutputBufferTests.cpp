// Result texts of the calculation (Windows-1251) as CSV fields: converted
// to UTF-8, and quoted, with doubled quotes, exactly when RFC 4180 asks.
#include "OutputBuffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

struct Cp1251FieldCase {
    const char* text;  // Windows-1251
    const char* csv;   // UTF-8
};

static const Cp1251FieldCase Cp1251FieldCases[] = {
    { "",                        "" },
    { "12.500",                  "12.500" },
    { "-inf",                    "-inf" },
    { "\xCE\xE1\xF0\xE0\xE1\xEE\xF2\xEA\xE0", "Обработка" },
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
    for (const Cp1251FieldCase& c : Cp1251FieldCases)
        EXPECT_EQ(Cp1251CsvField(c.text), c.csv) << "text: " << c.text;
}
