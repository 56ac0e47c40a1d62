// CSV as spreadsheets write it: another separator, a decimal comma, a byte
// order mark, Windows-1251 input, found in the input and chosen for the
// output, and the command lines that ask for them wrongly.
#include "CsvText.h"
#include "RunTochCalc.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

// Checks how batch mode reads and writes the CSV dialects of spreadsheets, by running toch-calc on
// the same jobs in several spellings. SemicolonCsv writes jobs with ';' and CRLF, Replaced swaps
// single bytes to get a tab file or to derive an expected output from a plain run, and
// Utf8ToCp1251 supplies the other encoding. Expected text is thus mostly the output of another
// run, edited, and not a literal. Wrong command lines sit in a table that drives one parameterized
// test. Throughout, how the input is read and how the output is written are separate choices: the
// input's separator is found or told, the output's is a comma unless an option changes it.
static std::string Replaced(std::string text, char from, char to)
{
    for (char& c : text)
        if (c == from) c = to;
    return text;
}

// The three bytes of U+FEFF in UTF-8, as they must open the output of --excel and --bom.
static const char ByteOrderMark[] = "\xEF\xBB\xBF";

// Jobs as a spreadsheet with a ';' separator writes them: the contract's
// columns, the values as they are (none holds a ';', a quote or a line break).
static std::string SemicolonCsv(const std::vector<CsvJob>& jobs)
{
    std::string text;
    for (const std::string& column : InputColumns) text += (text.empty() ? "" : ";") + column;
    text += "\r\n";
    for (const CsvJob& job : jobs) {
        std::string row;
        for (const std::string& column : InputColumns) {
            // A job need not hold every column; one it lacks becomes an empty field, so the row
            // keeps its full number of fields.
            auto value = job.find(column);
            // Goes by the column and not by whether the row is still empty: with an empty cutter
            // type the row would be empty at the second column too, and its separator would be
            // lost.
            row += (column == InputColumns.front() ? "" : ";") + (value == job.end() ? "" : value->second);
        }
        text += row + "\r\n";
    }
    return text;
}
// One wrong command line. The args follow "--csv -", and the message is searched for as a part of
// standard error, so an entry may give only the piece that matters to it.
struct BadFormatOption {
    const char*              name;
    std::vector<std::string> args;
    const char*              message;  // what standard error must say
};

// The first entry spells out the whole message and later ones mostly the end that repeats the
// refused value. Control characters must come back as escapes such as '\x01' or '\r', never raw,
// while a Cyrillic letter comes back as itself. Both spellings of an option with a value are
// covered, "--separator ;" and "--separator=".
static const BadFormatOption BadFormatOptions[] = {
    { "EmptySeparator", { "--separator=" },
      "--separator takes a tab or one of !#$%&'()*,/:;<=>?@[\\]^_`{|}~ (as --separator ';'), not ''" },
    { "TwoCharacterSeparator", { "--separator", ";;" }, "not ';;'" },
    { "QuoteAsSeparator", { "--separator", "\"" }, "--separator takes a tab or one of" },
    // Characters of the fields themselves: texts, numbers and exponents.
    { "LetterAsSeparator", { "--separator", "e" }, "(as --separator ';'), not 'e'" },
    { "DigitAsSeparator", { "--separator", "0" }, "not '0'" },
    { "BlankAsSeparator", { "--separator", " " }, "not ' '" },
    { "PointAsSeparator", { "--separator", "." }, "not '.'" },
    { "MinusAsSeparator", { "--separator", "-" }, "not '-'" },
    { "PlusAsSeparator", { "--separator", "+" }, "not '+'" },
    { "ControlCharacterAsSeparator", { "--separator", "\x01" }, "not '\\x01'" },
    { "CarriageReturnAsSeparator", { "--separator", "\r" }, "not '\\r'" },
    { "LineFeedAsSeparator", { "--separator", "\n" }, "not '\\n'" },
    { "CyrillicSeparator", { "--separator", "ж" }, "not 'ж'" },
    { "SeparatorTwice", { "--separator", ";", "--separator", ";" }, "option '--separator' given twice" },
    { "UnknownEncoding", { "--encoding", "koi8-r" }, "unknown encoding 'koi8-r' for --encoding; one of: utf-8, cp1251" },
    { "EncodingNotShownRaw", { "--encoding", "\x1B[2J" }, "unknown encoding '\\x1B[2J'" },
    { "ExcelTwice", { "--excel", "--excel" }, "option '--excel' given twice" },
    { "LetterAsInputSeparator", { "--input-separator", "e" },
      "--input-separator takes a tab or one of !#$%&'()*,/:;<=>?@[\\]^_`{|}~ (as --input-separator ';'), not 'e'" },
    { "InputSeparatorTwice", { "--input-separator", ";", "--input-separator=;" }, "option '--input-separator' given twice" },
};

// GoogleTest finds this by the argument's type and prints the entry's name in its messages;
// without it the struct would be shown as bytes.
static void PrintTo(const BadFormatOption& bad, std::ostream* out) { *out << bad.name; }

class BadCsvFormat : public testing::TestWithParam<BadFormatOption> {};

TEST_P(BadCsvFormat, IsAUsageErrorAndComputesNothing)
{
    const BadFormatOption& bad = GetParam();
    // The job itself is good, so only the option can be the cause of the failure.
    ToolRun run = RunTochCalc(Plus({ "--csv", "-" }, bad.args), CsvOf({ ThroughTurningJob() }));
    EXPECT_EQ(run.exitCode, 2);
    // Not even a header: the command line is refused before any output is written.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(bad.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Try 'toch-calc --help'"), std::string::npos);
}

// The entry's name becomes part of the test's name, so names in the table must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Options, BadCsvFormat, testing::ValuesIn(BadFormatOptions),
                         [](const testing::TestParamInfo<BadFormatOption>& info) { return info.param.name; });

TEST(CsvFormat, OptionsWithoutCsvAreAUsageError)
{
    // The first element spells out its type and the bare braces after it take the same one. Each
    // option is added to a complete single job, which would run without it.
    for (const std::vector<std::string>& option :
         { std::vector<std::string>{ "--excel" }, { "--bom" }, { "--decimal-comma" }, { "--separator", ";" },
           { "--encoding", "cp1251" }, { "--input-separator", ";" } }) {
        ToolRun run = RunTochCalc(Plus(OptionsOf(ThroughTurningJob()), option));
        EXPECT_EQ(run.exitCode, 2) << option[0];
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("go with --csv"), std::string::npos) << run.err;
    }
}

TEST(CsvFormat, DefaultsAreUnchanged)
{
    ToolRun plain = RunTochCalc({ "--csv", "-" }, CsvOf({ ThroughTurningJob() }));
    // The defaults are given by name here, and the encoding in capitals, which must be accepted as
    // well.
    ToolRun spelledOut = RunTochCalc({ "--csv", "-", "--separator", ",", "--encoding", "UTF-8" }, CsvOf({ ThroughTurningJob() }));
    EXPECT_EQ(spelledOut.exitCode, 0);
    EXPECT_EQ(spelledOut.out, plain.out);
    // These are the first letters of cutterType, so no byte order mark comes before the header
    // unless asked for.
    EXPECT_EQ(plain.out.substr(0, 3), "cut");
}

TEST(CsvFormat, ExcelIsSemicolonsDecimalCommasAndAByteOrderMark)
{
    ToolRun plain = RunTochCalc({ "--csv", "-" }, CsvOf({ ThroughTurningJob() }));
    ToolRun excel = RunTochCalc({ "--csv", "-", "--excel" }, SemicolonCsv({ ThroughTurningJob() }));
    EXPECT_EQ(excel.exitCode, 0);
    EXPECT_EQ(excel.err, "");
    // The order of the two replacements matters. Commas become semicolons first, then points
    // become commas: "a,2.500" gives "a;2.500", then "a;2,500". The other way round the decimal
    // commas would turn into separators too. It works because in this job's output commas only
    // separate and points only stand in numbers.
    EXPECT_EQ(excel.out, ByteOrderMark + Replaced(Replaced(plain.out, ',', ';'), '.', ','));
    EXPECT_NE(excel.out.find(";Наружное продольное точение;2,500;0,500;175,857;1000,000;172,788;1619,803;4,573;"
                             "Обработка возможна;0,212;1;;\n"),
              std::string::npos);
    // --excel says how to write: an ordinary comma file is read as ever.
    ToolRun fromCommas = RunTochCalc({ "--csv", "-", "--excel" }, CsvOf({ ThroughTurningJob() }));
    EXPECT_EQ(fromCommas.exitCode, 0) << fromCommas.err;
    EXPECT_EQ(fromCommas.out, excel.out);
    ToolRun spelledOut =
        RunTochCalc({ "--csv", "-", "--separator", ";", "--decimal-comma", "--bom" }, SemicolonCsv({ ThroughTurningJob() }));
    // The three single options together must give byte for byte what --excel gives.
    EXPECT_EQ(spelledOut.out, excel.out);
    // A separator given beside --excel is the one used.
    ToolRun tabs =
        RunTochCalc({ "--csv", "-", "--excel", "--separator", "\t" }, Replaced(SemicolonCsv({ ThroughTurningJob() }), ';', '\t'));
    EXPECT_EQ(tabs.exitCode, 0) << tabs.err;
    EXPECT_EQ(tabs.out, ByteOrderMark + Replaced(Replaced(plain.out, ',', '\t'), '.', ','));
}

TEST(CsvFormat, DecimalCommaWithCommaSeparatorQuotesTheNumbers)
{
    ToolRun run = RunTochCalc({ "--csv", "-", "--decimal-comma" }, CsvOf({ ThroughTurningJob() }));
    EXPECT_EQ(run.exitCode, 0);
    // Unquoted, 2,500 would be read back as two fields, so here each number with a decimal comma
    // needs quotes.
    EXPECT_NE(run.out.find(",Наружное продольное точение,\"2,500\",\"0,500\",\"175,857\","), std::string::npos) << run.out;
    EXPECT_EQ(Cell(ParseCsv(run.out), 0, "cuttingPower"), "4,573");
}

TEST(CsvFormat, SemicolonSeparatorLeavesACommaInATextUnquoted)
{
    CsvJob job = With(ThroughTurningJob(), { { "cutterType", "отрезной" }, { "extent", "4" } });
    ToolRun run = RunTochCalc({ "--csv", "-", "--separator", ";" }, SemicolonCsv({ job }));
    // The same text is quoted in a comma file. What needs quotes depends on the separator being
    // written, not on a fixed set of characters.
    EXPECT_NE(run.out.find(";Отрезание детали, прорезание канавки;"), std::string::npos) << run.out;
}

TEST(CsvFormat, ExplainedValuesTakeTheDecimalComma)
{
    ToolRun plain = RunTochCalc({ "--csv", "-", "--explain" }, CsvOf({ ThroughTurningJob() }));
    ToolRun excel = RunTochCalc({ "--csv", "-", "--explain", "--excel" }, SemicolonCsv({ ThroughTurningJob() }));
    EXPECT_EQ(excel.exitCode, 0);
    // The swap that turns the plain output into the Excel one holds for the working values as
    // well, so 1.025775 goes out as 1,025775.
    EXPECT_EQ(excel.out, ByteOrderMark + Replaced(Replaced(plain.out, ',', ';'), '.', ','));
}

// A decimal comma is read wherever the comma cannot be the separator: in a
// ';' or tab file, and in a quoted field of a comma file.
TEST(CsvFormat, DecimalCommasAreReadWhereTheCommaCannotBeTheSeparator)
{
    CsvJob pointJob = With(ThroughTurningJob(), { { "extent", "12.5" }, { "noseRadius", "0.5" } });
    CsvJob commaJob = With(ThroughTurningJob(), { { "extent", "12,5" }, { "noseRadius", "0,5" } });
    ToolRun points = RunTochCalc({ "--csv", "-", "--excel" }, SemicolonCsv({ pointJob }));
    // The job comes once with semicolons and once with tabs. --excel writes semicolons for both,
    // so one expected text serves them.
    for (const std::string& input : { SemicolonCsv({ commaJob }), Replaced(SemicolonCsv({ commaJob }), ';', '\t') }) {
        ToolRun commas = RunTochCalc({ "--csv", "-", "--excel" }, input);
        EXPECT_EQ(commas.exitCode, 0) << commas.err;
        EXPECT_EQ(commas.err, "");
        // The input columns go out as they were read; the results are the same.
        std::string expected = points.out;
        // Results already have decimal commas under --excel, so a cell with a point can only be an
        // input echoed as it was read. The counts 6 and 5 are the lengths of the two pieces with
        // their separators.
        expected.replace(expected.find(";12.5;"), 6, ";12,5;");
        expected.replace(expected.find(";0.5;"), 5, ";0,5;");
        EXPECT_EQ(commas.out, expected);
    }
    ToolRun quoted = RunTochCalc({ "--csv", "-" }, CsvOf({ commaJob }));  // "12,5" quoted, as it must be
    EXPECT_EQ(quoted.exitCode, 0) << quoted.err;
    EXPECT_EQ(Cell(ParseCsv(quoted.out), 0, "extent"), "12,5");
    // The extent is echoed with its comma, so the main time is what shows that 12,5 was taken as
    // 12.5 and not as 12 or 125.
    EXPECT_EQ(Cell(ParseCsv(quoted.out), 0, "mainTime"), Cell(ParseCsv(RunTochCalc({ "--csv", "-" }, CsvOf({ pointJob })).out), 0, "mainTime"));

    // Roughness gets a case of its own, in a finishing job with no blank type. Both runs must
    // agree in everything but the echoed cell.
    CsvJob finishing = With(ThroughTurningJob(), { { "machiningMode", "Finishing" }, { "blankType", "" } });
    ToolRun roughnessWithPoint = RunTochCalc({ "--csv", "-", "--excel" }, SemicolonCsv({ With(finishing, { { "roughness", "1.25" } }) }));
    ToolRun roughnessWithComma = RunTochCalc({ "--csv", "-", "--excel" }, SemicolonCsv({ With(finishing, { { "roughness", "1,25" } }) }));
    EXPECT_EQ(roughnessWithComma.err, "");
    std::string withPoint = roughnessWithPoint.out;
    withPoint.replace(withPoint.find(";1.25;"), 6, ";1,25;");
    EXPECT_EQ(roughnessWithComma.out, withPoint);

    // A single comma is a decimal comma, but a second one is not skipped as a thousands mark: the
    // cell is refused and the message shows it as written.
    ToolRun twoCommas = RunTochCalc({ "--csv", "-" }, SemicolonCsv({ With(commaJob, { { "extent", "1,2,5" } }) }));
    EXPECT_EQ(twoCommas.exitCode, 1);
    EXPECT_NE(twoCommas.err.find("column extent: \"1,2,5\" is not a decimal number (digits with an optional comma or "
                                 "point, as in 12,5)"),
              std::string::npos)
        << twoCommas.err;
}

TEST(CsvFormat, Windows1251InputIsReadAsItsText)
{
    CsvJob job = ThroughTurningJob();
    std::vector<std::string> columns = InputColumns;
    // A Cyrillic column name puts the header through the decoding as well, not just the cells. The
    // comma in the note keeps a quoted field in the file.
    columns.push_back("заметка");
    job["заметка"] = "вал, левый конец";
    // The second job has a misspelled cutter on purpose, so that an error message quoting decoded
    // text can be compared too. That row is why the runs end with 1.
    std::string utf8 = CsvOf({ job, With(job, { { "cutterType", "проходный" } }) }, columns);
    std::string cp1251;
    ASSERT_TRUE(Utf8ToCp1251(utf8, cp1251));

    ToolRun fromUtf8 = RunTochCalc({ "--csv", "-" }, utf8);
    ToolRun fromCp1251 = RunTochCalc({ "--csv", "-", "--encoding", "cp1251" }, cp1251);
    EXPECT_EQ(fromCp1251.exitCode, 1);
    // Output is UTF-8 whatever the input was, so both runs must write the same bytes.
    EXPECT_EQ(fromCp1251.out, fromUtf8.out);
    EXPECT_EQ(fromCp1251.err, fromUtf8.err);
    EXPECT_NE(fromCp1251.err.find("unknown text \"проходный\""), std::string::npos) << fromCp1251.err;
    EXPECT_EQ(RunTochCalc({ "--csv", "-", "--encoding", "Windows-1251" }, cp1251).out, fromUtf8.out);

    // Found without the option, and said once
    ToolRun found = RunTochCalc({ "--csv", "-" }, cp1251);
    EXPECT_EQ(found.out, fromUtf8.out);
    // Compared whole and not searched, so the notice must come once, before the messages about
    // rows.
    EXPECT_EQ(found.err, "toch-calc: stdin: not UTF-8; read as Windows-1251 (--encoding utf-8 reads it as UTF-8)\n"
                         + fromUtf8.err);

    // Told UTF-8, the same bytes are refused with the hint.
    ToolRun misread = RunTochCalc({ "--csv", "-", "--encoding", "utf-8" }, cp1251);
    // Code 2 and not 1: the input as a whole cannot be read, which is not a fault of one row.
    EXPECT_EQ(misread.exitCode, 2);
    EXPECT_NE(misread.err.find("is the file in Windows-1251?"), std::string::npos) << misread.err;
}

TEST(CsvFormat, AUtf8FileReadAsWindows1251IsToldSo)
{
    // UTF-8 bytes pass as Windows-1251 letters, two for each Cyrillic one: the first letter of the
    // cutter type is D0 BF and is read as "Рї". Decoding therefore does not fail, the ASCII header
    // is still recognized, and only the unknown text gives the mistake away.
    ToolRun run = RunTochCalc({ "--csv", "-", "--encoding", "cp1251" }, CsvOf({ ThroughTurningJob() }));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("column cutterType: unknown text \"РїСЂРѕС…РѕРґРЅРѕР№\" (it is \"проходной\" in UTF-8 read as "
                           "Windows-1251: is the file UTF-8?)"),
              std::string::npos)
        << run.err;
}

TEST(CsvFormat, Windows1251FileWithSemicolonsAsARussianSpreadsheetSavesIt)
{
    std::string cp1251;
    ASSERT_TRUE(Utf8ToCp1251(SemicolonCsv({ With(ThroughTurningJob(), { { "extent", "12,5" } }) }), cp1251));
    // The file name is Cyrillic as well, so the path has to survive the command line.
    std::string path = TemporaryPath("задания.csv");
    WriteFile(path, cp1251);
    ToolRun told = RunTochCalc({ "--csv", path, "--excel", "--encoding", "cp1251" });
    EXPECT_EQ(told.exitCode, 0) << told.err;
    // Without --encoding the output must be the same as when told. Standard error is not compared,
    // since only this run has an encoding to announce.
    ToolRun run = RunTochCalc({ "--csv", path, "--excel" });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, told.out);
    EXPECT_EQ(run.out.substr(0, 3), ByteOrderMark);
    // The extent 12,5 is echoed with its comma and the text cells arrive as UTF-8.
    EXPECT_NE(run.out.find("проходной;Т15К6;16К20;CarbonSteel;600;Roughing;прокат;;50;55;12,5;"), std::string::npos)
        << run.out;
}

TEST(CsvFormat, HintsNameTheOptionsThatReadTheFile)
{
    std::string semicolons = SemicolonCsv({ ThroughTurningJob() });
    // Forcing a comma makes the whole header one field. The message names the separator it
    // expected and the option that would read the file; a tab is shown as "\t" so that it can be
    // seen.
    ToolRun commas = RunTochCalc({ "--csv", "-", "--input-separator", "," }, semicolons);
    EXPECT_NE(commas.err.find("the header holds ';': the columns must be separated by commas (--input-separator ';' reads it)"),
              std::string::npos) << commas.err;
    ToolRun tabs = RunTochCalc({ "--csv", "-", "--input-separator", "\t" }, semicolons);
    EXPECT_NE(tabs.err.find("the header holds ';': the columns must be separated by \"\\t\" (--input-separator ';' reads it)"),
              std::string::npos) << tabs.err;
    // --separator says how to write, so it is no cure and is not named.
    ToolRun found = RunTochCalc({ "--csv", "-", "--separator", "\t" }, semicolons);
    EXPECT_EQ(found.exitCode, 0) << found.err;
    // Separated by semicolons, a ';' inside a quoted field is no hint.
    std::string noteHeader = semicolons.substr(0, semicolons.find('\r')) + ";note\r\n";
    // Two fields, since the ';' in quotes does not separate. The third column, machineModel, is
    // then the first one missing.
    ToolRun semicolonsRead = RunTochCalc({ "--csv", "-" }, noteHeader + "проходной;\"a;b\"\r\n");
    EXPECT_EQ(semicolonsRead.exitCode, 1);
    // The line break right after the bracket is part of the search, which shows that no hint about
    // separators follows.
    EXPECT_NE(semicolonsRead.err.find("2 fields where the header has 18 (column machineModel and after it missing)\n"),
              std::string::npos) << semicolonsRead.err;
}

// The separator is found from the header: the one that names the most of
// the job's columns, a comma when none names any.
TEST(CsvFormat, TheSeparatorIsFoundFromTheHeader)
{
    std::string commas = CsvOf({ ThroughTurningJob() });
    ToolRun plain = RunTochCalc({ "--csv", "-" }, commas);
    std::string semicolons = SemicolonCsv({ ThroughTurningJob() });
    // Only the reading adapts to the file: without --separator the output has commas for both
    // inputs, the same as for the comma file.
    for (const std::string& input : { semicolons, Replaced(semicolons, ';', '\t') }) {
        ToolRun run = RunTochCalc({ "--csv", "-" }, input);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, plain.out);
    }
    // A name of the user's that holds a comma does not mislead it.
    std::string header = semicolons.substr(0, semicolons.find('\r'));
    // The user's column goes in front, in the header and in the row alike. Split at ';' this
    // header names all 17 of the job's columns, split at commas none, so the comma in the first
    // name must not win.
    ToolRun named = RunTochCalc({ "--csv", "-" }, "\"Деталь, вал\";" + header + "\r\n\"А-1, левый\";"
                                                      + semicolons.substr(semicolons.find('\n') + 1));
    EXPECT_EQ(named.exitCode, 0) << named.err;
    CsvRows rows = ParseCsv(named.out);
    // The name comes out whole, its comma inside one field, and still first.
    EXPECT_EQ(rows[0][0], "Деталь, вал");
    EXPECT_EQ(Cell(rows, 0, "Деталь, вал"), "А-1, левый");
    EXPECT_EQ(Cell(rows, 0, "cuttingSpeed"), "175.857");
    // Told, the separator is not looked for.
    ToolRun told = RunTochCalc({ "--csv", "-", "--input-separator", ";" }, semicolons);
    EXPECT_EQ(told.out, plain.out);
}
