// Bad input in batch mode: every class gets a message naming the line and
// the column, the exit status says rows were rejected, the rejected row
// goes out in its place with the message in its error column, and every
// other row is still computed and written.
#include "CsvText.h"
#include "RunTochCalc.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

// One faulty field in an otherwise good job. The name becomes part of the test's name, and the
// column is spelled as in the CSV header.
struct BadValue {
    const char* name;
    const char* column;
    // A std::string with its own length, because some rows carry a zero byte that would end a
    // plain C string.
    std::string value;
    // Further columns to set when the value is wrong only in combination: Т15К6 is refused once
    // workMaterial is GreyCastIron.
    CsvJob      alsoChanged;
    const char* message;  // what the message must say
};

// "проходной" and "16К20" as Windows-1251 bytes
static const std::string ThroughTurningInCp1251 = "\xEF\xF0\xEE\xF5\xEE\xE4\xED\xEE\xE9";
// The literal is split because a hex escape takes all the hex digits that follow, so "\xCA20"
// would be read as one oversized character.
static const std::string LatheInCp1251 = "16\xCA" "20";

// Messages are matched as substrings, so a row may give just the part that matters to it. Several
// rows sit right at a limit: 2147483648 is one more than a 32-bit int holds, "123.4567" has 8
// characters against 7, and the leading blank of " 1.5" counts towards its 4 against 3. In
// "пpoходной" the second and third letters are Latin. "8\0" is split from "5" so that the digit
// does not join the octal escape.
static const BadValue BadValues[] = {
    { "UnknownCutter", "cutterType", "проходный", {}, "unknown text \"проходный\"; one of: проходной" },
    { "LatinLetterInLathe", "machineModel", "16K20", {},
      "unknown text \"16K20\" (it has Latin letters that look like Cyrillic ones: K; in Cyrillic letters it is \"16К20\")" },
    { "LatinLettersInGrade", "toolGrade", "T15K6", {},
      "unknown text \"T15K6\" (it has Latin letters that look like Cyrillic ones: T, K; in Cyrillic letters it is \"Т15К6\")" },
    { "LatinLetterAmongCyrillicOnes", "cutterType", "пpoходной", {},
      "(it has Latin letters that look like Cyrillic ones: p, o; in Cyrillic letters it is \"проходной\")" },
    { "RoughnessNotInTheList", "roughness", "1,3", {}, "unknown text \"1,3\"; one of: 0.63," },
    { "CutterNotUtf8", "cutterType", "\xFF\xFE", {},
      "unknown text \"\\xFF\\xFE\" (it is not UTF-8 text; toch-calc reads UTF-8)" },
    { "CutterInWindows1251", "cutterType", ThroughTurningInCp1251, {},
      "(it is \"проходной\" in Windows-1251; toch-calc reads UTF-8)" },
    { "LatheInWindows1251", "machineModel", LatheInCp1251, {},
      "unknown text \"16\\xCA20\" (it is \"16К20\" in Windows-1251; toch-calc reads UTF-8)" },
    { "EscapeSequenceInCutter", "cutterType", "\x1B[2Jпроходной", {}, "unknown text \"\\x1B[2Jпроходной\"" },
    { "TabInCutter", "cutterType", "проходной\t", {}, "unknown text \"проходной\\t\"" },
    { "UnknownMaterial", "workMaterial", "Steel", {}, "unknown text \"Steel\"; one of: CarbonSteel" },
    { "UnknownMode", "machiningMode", "Rough", {}, "unknown text \"Rough\"; one of: Roughing" },
    { "LetterInDiameter", "partDiameter", "5O", {}, "\"5O\" is not a decimal number" },
    { "LettersAfterTheNumber", "partDiameter", "10abc", {}, "\"10abc\" is not a decimal number" },
    { "UnitAfterTheNumber", "blankDiameter", "5 мм", {}, "\"5 мм\" is not a decimal number" },
    { "ZeroByteInDiameter", "blankDiameter", std::string("55\0", 3), {}, "\"55\\x00\" is not a decimal number" },
    { "BlankInsideTheNumber", "extent", "1 0", {}, "\"1 0\" is not a decimal number" },
    { "TwoPoints", "extent", "1.2.3", {}, "is not a decimal number" },
    { "LetterInNoseRadius", "noseRadius", "r1", {}, "is not a decimal number" },
    { "FractionalStrength", "materialStrength", "600.5", {}, "\"600.5\" is not a whole number (digits with an optional sign, as in 45)" },
    { "WordForAngle", "rakeAngle", "ten", {}, "is not a whole number" },
    { "LettersAfterAnAngle", "rakeAngle", "10abc", {}, "\"10abc\" is not a whole number" },
    { "TwoSigns", "approachAngle", "+-45", {}, "\"+-45\" is not a whole number" },
    { "BlankInsideAnAngle", "clearanceAngle", "1 0", {}, "\"1 0\" is not a whole number" },
    { "ZeroByteInAngle", "clearanceAngle", std::string("8\0" "5", 3), {}, "\"8\\x005\" is not a whole number" },
    { "AngleOutOfRange", "approachAngle", "99999999999", {}, "out of the range of a whole number" },
    { "AngleJustOutOfRange", "approachAngle", "2147483648", {}, "out of the range of a whole number" },
    { "DiameterTooLong", "partDiameter", "123.4567", {}, "8 characters long; the calculator keeps 7" },
    { "ExtentTooLong", "extent", "100.0001", {}, "the calculator keeps 7" },
    { "NoseRadiusTooLong", "noseRadius", "0.25", {}, "4 characters long; the calculator keeps 3" },
    { "NoseRadiusWithABlankTooLong", "noseRadius", " 1.5", {}, "\" 1.5\" is 4 characters long; the calculator keeps 3" },
    { "TwoCommasInDiameter", "partDiameter", "1,2,5", {},
      "\"1,2,5\" is not a decimal number (digits with an optional comma or point, as in 12,5)" },
    { "CastIronGradeForSteel", "toolGrade", "ВК8", {}, "the grade \"ВК8\" is not offered for steels" },
    { "SteelGradeForCastIron", "toolGrade", "Т15К6", { { "workMaterial", "GreyCastIron" } }, "not offered for cast irons" },
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name on a failure,
// instead of dumping the bytes of the struct.
static void PrintTo(const BadValue& bad, std::ostream* out) { *out << bad.name; }

class BadValueRow : public testing::TestWithParam<BadValue> {};

TEST_P(BadValueRow, IsReportedAndTheOtherRowsGoOut)
{
    const BadValue& bad = GetParam();
    CsvJob job = ThroughTurningJob();
    job[bad.column] = bad.value;
    // Applied after the value under test, so an entry here for the same column would replace it.
    for (const auto& [column, value] : bad.alsoChanged) job[column] = value;

    std::string input = CsvOf({ ThroughTurningJob(), job, ThroughTurningJob() });
    ToolRun run = RunTochCalc({ "--csv", "-" }, input);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(std::string("toch-calc: stdin:3: column ") + bad.column + ": "), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(bad.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("1 of 3 rows rejected"), std::string::npos) << run.err;

    CsvRows rows = ParseCsv(run.out);
    // An assertion rather than an expectation, since the checks below index into rows and must not
    // run on a shorter result.
    ASSERT_EQ(rows.size(), 4u) << "header, the two good rows and the rejected one between them";
    // The fixed figure ties the first good row to a known result; the comparison of whole rows
    // below then extends it to the good row after the rejected one.
    EXPECT_EQ(Cell(rows, 0, "cuttingSpeed"), "175.857");
    EXPECT_EQ(rows[1], rows[3]);
    // A value that is valid UTF-8 must come back unchanged. Other bytes are taken as Windows-1251,
    // so "\xFF\xFE" is expected as "яю".
    EXPECT_EQ(Cell(rows, 1, bad.column), IsUtf8(bad.value) ? bad.value : Cp1251ToUtf8(bad.value))
        << "the rejected row's field as it came, in UTF-8";
    EXPECT_EQ(Cell(rows, 1, "cuttingSpeed"), "");
    EXPECT_EQ(Cell(rows, 1, "valid"), "0");
    // In Russian whoever runs it: what standard error says to a Russian user
    EXPECT_EQ(Cell(rows, 1, "error").find(std::string("столбец ") + bad.column + ": "), 0u) << Cell(rows, 1, "error");
    EXPECT_TRUE(ToldInRussian({ "--csv", "-" }, input, Cell(rows, 1, "error"))) << Cell(rows, 1, "error");
}

// GoogleTest allows only letters, digits and underscores in these names and needs them unique,
// which binds the name of each new row in the table.
INSTANTIATE_TEST_SUITE_P(EveryClass, BadValueRow, testing::ValuesIn(BadValues),
                         [](const testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

// What the window reads as typed, toch-calc takes, with the same results.
struct TakenValue {
    const char* column;
    const char* value;
    // The plain spelling of the same value, whose results the typed one must match.
    const char* sameAs;
};

// Covers blanks and a tab around numbers, a plus sign, an exponent, letter case and the decimal
// comma. "0600" has to equal 600, so a leading zero must not switch the reading to octal.
static const TakenValue TakenValues[] = {
    { "blankDiameter", " 55", "55" },      { "blankDiameter", "55 ", "55" },     { "partDiameter", "+50", "50" },
    { "extent", "1e2", "100" },            { "extent", " 100.0 ", "100" },       { "noseRadius", " 1", "1" },
    { "materialStrength", " 600", "600" }, { "materialStrength", "+600", "600" }, { "materialStrength", "0600", "600" },
    { "rakeAngle", "+10", "10" },          { "rakeAngle", " 10 ", "10" },        { "approachAngle", "\t45", "45" },
    // Letter case aside, and a decimal comma where it cannot be the separator (a quoted field)
    { "toolGrade", "т15к6", "Т15К6" },     { "blankType", "ПРОКАТ", "прокат" },  { "cutterType", "ПроходноЙ", "проходной" },
    { "machineModel", "16к20", "16К20" },  { "workMaterial", "carbonsteel", "CarbonSteel" },
    { "machiningMode", "ROUGHING", "Roughing" }, { "partDiameter", "50,0", "50" }, { "noseRadius", "1,0", "1" },
};

TEST(BadInput, ValuesTheWindowReadsAsTypedAreTaken)
{
    std::vector<CsvJob> jobs;
    for (const TakenValue& taken : TakenValues) {
        // Each entry adds two jobs, the typed spelling and then the plain one, so entry i comes
        // out as data rows 2i and 2i + 1. Entry 2, "+50", is in rows 4 and 5.
        jobs.push_back(With(ThroughTurningJob(), { { taken.column, taken.value } }));
        jobs.push_back(With(ThroughTurningJob(), { { taken.column, taken.sameAs } }));
    }
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf(jobs));
    EXPECT_EQ(run.exitCode, 0);
    // Accepted spellings must not cause even a warning.
    EXPECT_EQ(run.err, "");
    CsvRows rows = ParseCsv(run.out);
    ASSERT_EQ(rows.size(), jobs.size() + 1);
    for (std::size_t i = 0; i < std::size(TakenValues); ++i) {
        const TakenValue& taken = TakenValues[i];
        EXPECT_EQ(Cell(rows, 2 * i, taken.column), taken.value) << "inputs come out as read";
        // The comparison is limited to the result columns, because the input columns of the two
        // rows differ in spelling on purpose.
        for (const std::string& column : ResultColumns)
            EXPECT_EQ(Cell(rows, 2 * i, column), Cell(rows, 2 * i + 1, column))
                << taken.column << " \"" << taken.value << "\", " << column;
    }
}

TEST(BadInput, MessagesShowNoControlCharacterOrByteThatIsNotUtf8)
{
    // The field mixes an escape sequence, a bell, a byte that cannot occur in UTF-8 and a line
    // end. No good row comes before it to show that the file is UTF-8, so the option states the
    // encoding.
    CsvJob job = With(ThroughTurningJob(), { { "cutterType", "\x1B]0;title\x07\xFF\r\n" } });
    ToolRun run = RunTochCalc({ "--csv", "-", "--encoding", "utf-8" }, CsvOf({ job }));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("unknown text \"\\x1B]0;title\\x07\\xFF\\r\\n\""), std::string::npos) << run.err;
    // The line feed is not in the list because the messages themselves end with one. The failure
    // text prints the code as a number, so a failing test does not send the raw character to the
    // terminal.
    for (char c : { '\x1B', '\x07', '\xFF', '\r' }) EXPECT_EQ(run.err.find(c), std::string::npos) << int(c);
}

// Cuts off the header at the first line feed and keeps the row's own line end, so the result can
// be joined directly with Header() and other rows.
static std::string GoodRow()
{
    std::string csv = CsvOf({ ThroughTurningJob() });
    return csv.substr(csv.find('\n') + 1);
}

static std::string Header()
{
    // Without jobs the text consists of the header line alone.
    std::string csv = CsvOf({});
    return csv;
}

// Unlike BadValue, the fault here lies in the CSV text itself, so the row is given as raw text
// with its line end.
struct BrokenRow {
    const char* name;
    std::string row;      // the whole line that stands between two good rows
    const char* message;
};

// The rows are built on the first call, when a test is already running, so they do not depend on
// the order in which globals of other source files are initialised.
// RowsOfACrLfFileWithoutItsLastLineEndAreReportedByLine takes rows 0 and 2 by position, so new
// rows belong after those.
static const std::vector<BrokenRow>& BrokenRows()
{
    static const std::string good = GoodRow();
    // Cutting at the last comma drops the line end along with the last field, so the row that uses
    // this adds a line feed again. It relies on the last field holding no comma.
    static const std::string withoutLastField = good.substr(0, good.rfind(','));
    // 1 << 21 characters are 2 MiB, twice the reader's limit. The unquoted and the quoted overlong
    // rows expect different endings, since an open quote may be what made the record so long.
    static const std::vector<BrokenRow> rows = {
        { "fewer fields", withoutLastField + "\n",
          "16 fields where the header has 17 (column noseRadius and after it missing)" },
        { "more fields", good.substr(0, good.size() - 1) + ",extra\n",
          "18 fields where the header has 17 (field 18 and after it have no column)" },
        { "characters after a closing quote", "\"проходной\"x" + good.substr(good.find(',')),
          "column cutterType: characters follow the closing quote" },
        { "quote inside a field", "проход\"ной" + good.substr(good.find(',')),
          "column cutterType: a quote stands inside a field" },
        { "too long for the reader", std::string(1 << 21, 'x') + good, "stdin:3: the record is longer than the reader takes (1 MiB)\n" },
        { "a quoted field too long for the reader", "\"" + std::string(1 << 21, 'x') + "\"" + good.substr(good.find(',')),
          "stdin:3: the record is longer than the reader takes (1 MiB): a quoted field opened on this line is not closed within it\n" },
        { "a quote left open", "проходной,\"Т15К6\n", "stdin:3: column toolGrade: a quoted field is not closed\n" },
        { "a semicolon-separated row", "проходной;Т15К6;16К20\n",
          "1 fields where the header has 17 (column toolGrade and after it missing); the row holds ';': the columns must be separated by commas (--input-separator ';' reads it)" },
    };
    return rows;
}

TEST(BadInput, BrokenRowsAreReportedAndTheOtherRowsGoOut)
{
    for (const BrokenRow& broken : BrokenRows()) {
        std::string input = Header() + GoodRow() + broken.row + GoodRow();
        ToolRun run = RunTochCalc({ "--csv", "-" }, input);
        EXPECT_EQ(run.exitCode, 1) << broken.name;
        EXPECT_NE(run.err.find("toch-calc: stdin:3: "), std::string::npos) << broken.name << ": " << run.err;
        EXPECT_NE(run.err.find(broken.message), std::string::npos) << broken.name << ": " << run.err;
        EXPECT_NE(run.err.find("toch-calc: 1 of 3 rows rejected\n"), std::string::npos) << broken.name << ": " << run.err;
        CsvRows rows = ParseCsv(run.out);
        ASSERT_EQ(rows.size(), 4u) << broken.name;
        EXPECT_EQ(rows[1], rows[3]) << broken.name;
        EXPECT_EQ(Cell(rows, 1, "valid"), "0") << broken.name;
        // The error cell holds the message without its position. With "stdin:3: " put before it
        // and a line end after it, it must match the whole Russian line.
        EXPECT_TRUE(ToldInRussian({ "--csv", "-" }, input, "stdin:3: " + Cell(rows, 1, "error") + "\n"))
            << broken.name << ": " << Cell(rows, 1, "error");
    }
}

TEST(BadInput, RowsOfACrLfFileWithoutItsLastLineEndAreReportedByLine)
{
    // Turns each line feed into CR LF, then drops the last pair, so the final record is ended by
    // the end of the input.
    std::string crlf;
    for (char c : Header() + GoodRow() + BrokenRows()[0].row + GoodRow() + BrokenRows()[2].row)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    crlf.resize(crlf.size() - 2);
    ToolRun run = RunTochCalc({ "--csv", "-" }, crlf);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("stdin:3: 16 fields where the header has 17"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("stdin:5: column cutterType: characters follow the closing quote"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("2 of 4 rows rejected"), std::string::npos) << run.err;
    // The header and all four data rows, the two rejected ones included.
    EXPECT_EQ(ParseCsv(run.out).size(), 5u);
}

TEST(BadInput, AQuoteLeftOpenAtTheEndIsReported)
{
    // No row follows the open quote, so the end of the input ends the field. The comma after
    // "проходной" is inside the quotes and separates nothing.
    ToolRun run = RunTochCalc({ "--csv", "-" }, Header() + GoodRow() + "\"проходной,Т15К6\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("stdin:3: column cutterType: a quoted field is not closed"), std::string::npos) << run.err;
    CsvRows rows = ParseCsv(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Cell(rows, 1, "cutterType"), "проходной,Т15К6") << "the field as far as the line goes";
    EXPECT_EQ(Cell(rows, 1, "error"), "столбец cutterType: поле в кавычках не закрыто");
}

// The rows after the line of the open quote are read again and counted.
TEST(BadInput, AQuoteLeftOpenTakesNoRowAfterItsLine)
{
    std::string open = "\"проходной,Т15К6\n";
    // The line after the open quote must be found with each of the three line ends, a lone CR
    // included.
    for (const std::string& lineEnd : { std::string("\n"), std::string("\r\n"), std::string("\r") }) {
        std::string csv = Header() + GoodRow() + open + GoodRow() + GoodRow();
        std::string input;
        for (char c : csv) input += c == '\n' ? lineEnd : std::string(1, c);
        ToolRun run = RunTochCalc({ "--csv", "-" }, input);
        EXPECT_EQ(run.exitCode, 1);
        // The whole of standard error is compared, so an extra message about one of the rows read
        // again would fail the test. The count of 4 shows that those rows are counted once.
        EXPECT_EQ(run.err, "toch-calc: stdin:3: column cutterType: a quoted field is not closed\n"
                           "toch-calc: 1 of 4 rows rejected\n");
        CsvRows rows = ParseCsv(run.out);
        ASSERT_EQ(rows.size(), 5u);
        // rows[2] is the rejected row; the two good rows after it must equal the one before it.
        EXPECT_EQ(rows[1], rows[3]);
        EXPECT_EQ(rows[1], rows[4]);
    }
}

TEST(BadInput, ATooLongRecordIsNotBlamedOnAColumn)
{
    ToolRun run = RunTochCalc({ "--csv", "-" }, Header() + std::string(1 << 21, 'x') + "\n" + GoodRow());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "toch-calc: stdin:2: the record is longer than the reader takes (1 MiB)\n"
                       "toch-calc: 1 of 2 rows rejected\n");
    CsvRows rows = ParseCsv(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Cell(rows, 0, "cutterType"), "") << "nothing of the record is kept";
    EXPECT_EQ(Cell(rows, 0, "error"), "запись длиннее, чем принимает чтение (1 МиБ)");
    // Reading resumes at the next line, and the good row there is computed as usual.
    EXPECT_EQ(Cell(rows, 1, "valid"), "1");
}

// A UTF-8 file with a text in Windows-1251 in it: its first text outside
// ASCII says UTF-8, so the other is told.
TEST(BadInput, AWindows1251TextInAUtf8FileIsToldSo)
{
    std::string csv = CsvOf({ ThroughTurningJob(), ThroughTurningJob() });
    // rfind picks the cutter of the second row and leaves the first as UTF-8. The replacement has
    // 9 bytes where the UTF-8 text has 18.
    csv.replace(csv.rfind("проходной"), std::string("проходной").size(), ThroughTurningInCp1251);
    ToolRun run = RunTochCalc({ "--csv", "-" }, csv);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("stdin:3: column cutterType: unknown text \"\\xEF\\xF0\\xEE\\xF5\\xEE\\xE4\\xED\\xEE\\xE9\" "
                           "(it is \"проходной\" in Windows-1251; toch-calc reads UTF-8)"),
              std::string::npos) << run.err;
}

// The other columns go out as read, so they must be UTF-8 as well.
TEST(BadInput, OtherColumnsThatAreNotUtf8AreRejected)
{
    // A copy of the input columns with one more that the calculator has no use for; its content is
    // still checked for UTF-8.
    std::vector<std::string> columns = InputColumns;
    columns.push_back("note");
    CsvJob job = With(ThroughTurningJob(), { { "note", "\xC2\xE0\xEB" } });  // "Вал" in Windows-1251
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf({ ThroughTurningJob(), job }, columns));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("stdin:3: column note: \"\\xC2\\xE0\\xEB\" is not UTF-8 text; toch-calc reads UTF-8 "
                           "(is the file in Windows-1251? --encoding cp1251 reads it)"),
              std::string::npos) << run.err;
    CsvRows rows = ParseCsv(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Cell(rows, 1, "note"), "Вал") << "made UTF-8, as the output is";
    EXPECT_EQ(Cell(rows, 1, "valid"), "0");
}

// Three unrelated faults in one row: checking must go on past the first, and both standard error
// and the single error cell must name all three columns.
TEST(BadInput, EveryFaultOfARowIsNamed)
{
    CsvJob job = ThroughTurningJob();
    job["cutterType"] = "резец";
    job["partDiameter"] = "5.0.0";
    job["rakeAngle"] = "1.5";
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf({ job }));
    EXPECT_EQ(run.exitCode, 1);
    CsvRows rows = ParseCsv(run.out);
    ASSERT_EQ(rows.size(), 2u);
    for (const char* column : { "cutterType", "partDiameter", "rakeAngle" }) {
        EXPECT_NE(run.err.find(std::string("stdin:2: column ") + column), std::string::npos) << column;
        EXPECT_NE(Cell(rows, 0, "error").find(std::string("столбец ") + column), std::string::npos) << column;
    }
}

TEST(BadInput, LineNumbersCountLinesInsideQuotedFields)
{
    std::vector<std::string> columns = InputColumns;
    columns.push_back("note");
    CsvJob note = ThroughTurningJob();
    note["note"] = "one\ntwo\nthree";
    CsvJob bad = ThroughTurningJob();
    bad["extent"] = "long text";
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf({ note, bad }, columns));
    EXPECT_NE(run.err.find("stdin:5: column extent"), std::string::npos) << run.err;
}

// A separator told wrongly: the header holding ';' names the option.
TEST(BadInput, ASemicolonSeparatedHeaderReadWithCommasIsToldSo)
{
    std::string header;
    for (const std::string& column : InputColumns) header += (header.empty() ? "" : ";") + column;
    // The option forces the comma, so the whole header reads as a single column name.
    ToolRun run = RunTochCalc({ "--csv", "-", "--input-separator", "," }, header + "\n");
    // Status 2 stands for a run that stops before any row, against 1 for rejected rows; nothing is
    // written to standard output.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("stdin:1: header: required columns missing: cutterType, toolGrade,"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("; the header holds ';': the columns must be separated by commas (--input-separator ';' reads it)\n"), std::string::npos)
        << run.err;

    // LibreOffice's own export quotes every name.
    std::string quoted;
    for (const std::string& column : InputColumns) quoted += (quoted.empty() ? "\"" : ";\"") + column + "\"";
    run = RunTochCalc({ "--csv", "-", "--input-separator", "," }, quoted + "\n");
    EXPECT_EQ(run.exitCode, 2);
    // Read with commas, the first quoted name closes and is followed by ';' instead of a comma.
    // The error is thus about the quote, not about missing columns, and the hint on the separator
    // must still be added.
    EXPECT_EQ(run.err, "toch-calc: stdin:1: header: characters follow the closing quote of a field; the header holds "
                       "';': the columns must be separated by commas (--input-separator ';' reads it)\n");
}

TEST(BadInput, AHeaderNameThatIsNotUtf8IsAnError)
{
    std::vector<std::string> columns = InputColumns;
    // "Вал" in Windows-1251, appended after the 17 input columns, hence field 18 in the message.
    // In a header this stops the run, while in a cell it rejects one row.
    columns.push_back("\xC2\xE0\xEB");
    ToolRun run = RunTochCalc({ "--csv", "-", "--encoding", "utf-8" }, CsvOf({ ThroughTurningJob() }, columns));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "toch-calc: stdin:1: header: the name of field 18, \"\\xC2\\xE0\\xEB\", is not UTF-8 text; "
                       "toch-calc reads UTF-8 (is the file in Windows-1251? --encoding cp1251 reads it)\n");
}

TEST(BadInput, MissingRequiredColumnIsAnErrorBeforeAnyRow)
{
    std::vector<std::string> columns = InputColumns;
    // The later column is erased first; erasing cutterType before it would move roughness to index
    // 6 and this line would remove its neighbour.
    columns.erase(columns.begin() + 7);  // roughness
    columns.erase(columns.begin());      // cutterType
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf({ ThroughTurningJob() }, columns));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("stdin:1: header: required columns missing: cutterType, roughness"), std::string::npos)
        << run.err;
}

TEST(BadInput, ColumnTwiceIsAnErrorBeforeAnyRow)
{
    std::vector<std::string> columns = InputColumns;
    // extent is already among the input columns, so the header now names it twice and it would be
    // unclear which field to read.
    columns.push_back("extent");
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf({ ThroughTurningJob() }, columns));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("column extent appears twice"), std::string::npos) << run.err;
}

TEST(BadInput, EmptyInputHasNoHeader)
{
    // Blank lines alone count as empty input, the same as no bytes at all.
    for (const std::string& input : { std::string(), std::string("\n\n") }) {
        ToolRun run = RunTochCalc({ "--csv", "-" }, input);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("empty input; the header row is required"), std::string::npos) << run.err;
    }
}

TEST(BadInput, MissingFileIsReported)
{
    // A file that cannot be opened ends with the same status 2 as a faulty header.
    ToolRun run = RunTochCalc({ "--csv", TemporaryPath("no-such-file.csv") });
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot open"), std::string::npos) << run.err;
}
