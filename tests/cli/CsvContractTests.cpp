// The CSV contract of batch mode: column names, any order, quoting both
// ways, UTF-8, header rules, the input's columns where they were, a result
// file read again, and rows independent of each other.
#include "CsvText.h"
#include "RunTochCalc.h"

#include <gtest/gtest.h>

#include <algorithm>

// Feeds CSV text to the toch-calc program and checks its exit code, standard output and standard
// error. A test usually starts from ThroughTurningJob, changes a few cells, turns the job into
// text with CsvOf, reshapes that text where the case needs it, and hands it to RunTochCalc as the
// standard input of "--csv -". Output is compared as raw text where quoting or line ends matter,
// otherwise cell by cell through ParseCsv, whose row 0 is the header, while Cell counts data rows
// from 0. In these tests exit code 1 goes with a cell that cannot be read, 3 with a computed row
// that is not valid.
static std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
}

// The header of a plain run whose input has just the contract's columns. Tests that add columns of
// their own build the header from Joined instead, because those columns come before the results.
static std::string ContractHeader() { return Joined(InputColumns) + "," + Joined(ResultColumns); }

// With no LF in the text, find gives npos and the whole text comes back. A CR before the LF stays
// in the result, and an LF inside a quoted field would cut the line short.
static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CsvContract, OutputHasTheInputColumnsAsReadThenTheResults)
{
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf({ ThroughTurningJob() }));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The figures can be followed by hand: depth (55 - 50) / 2 = 2.5, real speed pi * 55 * 1000 /
    // 1000 = 172.788, and main time (100 + 6) / (0.5 * 1000) = 0.212, the 6 being the approach
    // allowance. The two empty fields at the end are the error and the warning.
    EXPECT_EQ(run.out, ContractHeader() + "\n"
                       "проходной,Т15К6,16К20,CarbonSteel,600,Roughing,прокат,,50,55,100,10,8,0,45,15,1,"
                       "Наружное продольное точение,2.500,0.500,175.857,1000.000,172.788,1619.803,4.573,"
                       "Обработка возможна,0.212,1,,\n");
}

TEST(CsvContract, ColumnsInAnyOrderGiveTheSameRows)
{
    std::vector<CsvJob> jobs = { ThroughTurningJob(), ThroughTurningJob() };
    // The second job differs from the first, so rows that changed places would show up in the
    // comparison.
    jobs[1]["cutterType"] = "подрезной";
    jobs[1]["extent"] = "2.5";
    std::vector<std::string> reversed(InputColumns.rbegin(), InputColumns.rend());
    ToolRun inOrder = RunTochCalc({ "--csv", "-" }, CsvOf(jobs));
    ToolRun outOfOrder = RunTochCalc({ "--csv", "-" }, CsvOf(jobs, reversed));
    EXPECT_EQ(outOfOrder.exitCode, 0);
    EXPECT_EQ(FirstLine(outOfOrder.out), Joined(reversed) + "," + Joined(ResultColumns)) << "the input's own order";
    // The two outputs hold the same cells at different positions, so they are compared by column
    // name. The names come from the first output's header, which covers the results as well as the
    // inputs.
    CsvRows ordered = ParseCsv(inOrder.out), unordered = ParseCsv(outOfOrder.out);
    ASSERT_EQ(unordered.size(), 3u);
    for (std::size_t row = 0; row < 2; ++row)
        for (const std::string& column : ordered[0])
            EXPECT_EQ(Cell(unordered, row, column), Cell(ordered, row, column)) << row << ", " << column;
}

TEST(CsvContract, OtherColumnsKeepTheirPlaces)
{
    std::vector<std::string> columns = InputColumns;
    // One extra column goes between the contract's own and one after them, so a program that
    // gathered unknown columns at either end would fail.
    columns.insert(columns.begin() + 3, "job");
    columns.push_back("note");
    CsvJob job = ThroughTurningJob();
    job["job"] = "A-17";
    // A comma, a quote and a line break each force quoting, and the quotes inside must be doubled.
    job["note"] = "shaft, \"left\" end\nsecond line";
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf({ job }, columns));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(FirstLine(run.out), Joined(columns) + "," + Joined(ResultColumns));
    CsvRows rows = ParseCsv(run.out);
    // Header and one job: the line break inside the note must not start a third row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Cell(rows, 0, "job"), "A-17");
    EXPECT_EQ(Cell(rows, 0, "note"), "shaft, \"left\" end\nsecond line");
    EXPECT_EQ(Cell(rows, 0, "cuttingSpeed"), "175.857");
    EXPECT_NE(run.out.find("\"shaft, \"\"left\"\" end\nsecond line\""), std::string::npos) << "RFC 4180 quoting";
}

TEST(CsvContract, QuotedInputFieldsAndCrLfLineEndsAreRead)
{
    std::string csv = CsvOf({ ThroughTurningJob() });
    std::string quotedEverything;
    // Takes the header and the only job row without their line ends. Splitting at bare commas is
    // enough here, since none of this job's values holds one.
    for (const std::string& row : { FirstLine(csv), FirstLine(csv.substr(csv.find('\n') + 1)) }) {
        std::string line;
        std::size_t start = 0;
        while (true) {
            std::size_t comma = row.find(',', start);
            // For the last field comma is npos, and a count that large makes substr take the rest
            // of the row. The break therefore comes after the field is added, not before. "a,b"
            // becomes "a" in quotes first, then, with start at 2, a comma and "b" in quotes.
            line += (start ? ",\"" : "\"") + row.substr(start, comma - start) + "\"";
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        quotedEverything += line + "\r\n";
    }
    ToolRun quoted = RunTochCalc({ "--csv", "-" }, quotedEverything);
    ToolRun plain = RunTochCalc({ "--csv", "-" }, csv);
    EXPECT_EQ(quoted.exitCode, 0) << quoted.err;
    // Neither the quotes nor the CRs of the input carry over: fields that need no quotes are
    // written without them, and lines end as they do for the plain input.
    EXPECT_EQ(quoted.out, plain.out);
}

// Puts a CR before each LF, those inside quoted fields too. Text that already has CRLF would end
// up with two CRs, so it expects LF line ends.
static std::string WithCrLf(const std::string& text)
{
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

TEST(CsvContract, CrLfAndALastLineWithoutItsEndAreRead)
{
    std::string csv = CsvOf({ ThroughTurningJob(), ThroughTurningJob() });
    ToolRun plain = RunTochCalc({ "--csv", "-" }, csv);
    // The third input is cut before it is converted, so its last line ends with neither CR nor LF.
    // Cutting one character afterwards would leave a lone CR behind.
    const std::string inputs[] = { WithCrLf(csv), csv.substr(0, csv.size() - 1), WithCrLf(csv.substr(0, csv.size() - 1)) };
    for (const std::string& input : inputs) {
        ToolRun run = RunTochCalc({ "--csv", "-" }, input);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, plain.out);
    }
}

TEST(CsvContract, ACarriageReturnInsideAFieldComesOutQuoted)
{
    std::vector<std::string> columns = InputColumns;
    columns.push_back("note");
    CsvJob job = ThroughTurningJob();
    job["note"] = "a\rb";
    std::string csv = CsvOf({ job }, columns);
    // CsvOf quotes the field because of its CR. The five characters replaced are both quotes, a,
    // CR and b. The lines of this file end in LF, so the bare CR has to be taken as text and not
    // as the end of a row.
    csv.replace(csv.find("\"a\rb\""), 5, "a\rb");  // unquoted, as some writers leave it
    ToolRun run = RunTochCalc({ "--csv", "-" }, csv);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The note is the last input column and the results follow it, hence a comma on both sides of
    // the quoted field.
    EXPECT_NE(run.out.find(",\"a\rb\","), std::string::npos);
    EXPECT_EQ(Cell(ParseCsv(run.out), 0, "note"), "a\rb");
}

// With CR line ends an LF is text, which the output must quote.
TEST(CsvContract, ALineFeedInsideAFieldOfACrFileComesOutQuoted)
{
    std::vector<std::string> columns = InputColumns;
    columns.push_back("note");
    std::string csv = CsvOf({ With(ThroughTurningJob(), { { "note", "ab" } }) }, columns);
    std::string crOnly;
    // Line ends are converted first and the LF is put into the note afterwards. The other way
    // round, this loop would turn that LF into a CR and split the row. The plain "ab" only marks
    // the place.
    for (char c : csv) crOnly += c == '\n' ? '\r' : c;
    crOnly.replace(crOnly.find(",ab\r"), 4, ",a\nb\r");
    ToolRun run = RunTochCalc({ "--csv", "-" }, crOnly);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(",\"a\nb\","), std::string::npos) << run.out;
    EXPECT_EQ(Cell(ParseCsv(run.out), 0, "note"), "a\nb");
}

TEST(CsvContract, OperationKindWithACommaIsQuoted)
{
    CsvJob job = ThroughTurningJob();
    // A parting cutter gives an operation kind whose own text holds a comma, so here quoting is
    // needed for a result and not for an input.
    job["cutterType"] = "отрезной";
    job["extent"] = "4";
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf({ job }));
    EXPECT_NE(run.out.find(",\"Отрезание детали, прорезание канавки\","), std::string::npos);
    EXPECT_EQ(Cell(ParseCsv(run.out), 0, "operationKind"), "Отрезание детали, прорезание канавки");
}

TEST(CsvContract, MaterialAndModeByNameOrByButtonText)
{
    CsvJob byName = ThroughTurningJob();
    byName["workMaterial"] = "MalleableCastIron";
    byName["toolGrade"] = "ВК4";
    byName["materialStrength"] = "150";
    byName["machiningMode"] = "Finishing";
    byName["roughness"] = "3.2";
    // Copied after all the other cells are set, so the two jobs differ only in how the material
    // and the mode are written.
    CsvJob byText = byName;
    byText["workMaterial"] = "Ковкий чугун";
    byText["machiningMode"] = "Чистовая";
    CsvRows rows = ParseCsv(RunTochCalc({ "--csv", "-" }, CsvOf({ byName, byText })).out);
    ASSERT_EQ(rows.size(), 3u);
    for (const std::string& column : ResultColumns) EXPECT_EQ(Cell(rows, 0, column), Cell(rows, 1, column)) << column;
    EXPECT_EQ(Cell(rows, 1, "workMaterial"), "Ковкий чугун") << "inputs come out as read";
}

TEST(CsvContract, EmptyMaterialAndModeAreThoseOfAFreshInputPage)
{
    CsvJob stated = ThroughTurningJob();
    // The stated job says CarbonSteel and Roughing. Equal results mean that an empty material or
    // mode counts as these two.
    CsvJob empty = stated;
    empty["workMaterial"] = "";
    empty["machiningMode"] = "";
    CsvRows rows = ParseCsv(RunTochCalc({ "--csv", "-" }, CsvOf({ stated, empty })).out);
    ASSERT_EQ(rows.size(), 3u);
    for (const std::string& column : ResultColumns) EXPECT_EQ(Cell(rows, 0, column), Cell(rows, 1, column)) << column;
}

TEST(CsvContract, ARowDoesNotInheritFromTheRowBefore)
{
    // Each of these, computed after a full job, must give what it gives alone.
    std::vector<CsvJob> lone = {
        [] { CsvJob j = ThroughTurningJob(); j["cutterType"] = ""; return j; }(),
        [] { CsvJob j = ThroughTurningJob(); j["approachAngle"] = "95"; j["noseRadius"] = "6"; return j; }(),
        [] { CsvJob j = ThroughTurningJob(); j["machineModel"] = ""; j["blankType"] = ""; return j; }(),
    };
    // Each job runs once alone and once behind a full job. Row 1 of the first output and row 2 of
    // the second must match in every cell, inputs and results alike.
    for (const CsvJob& job : lone) {
        ToolRun alone = RunTochCalc({ "--csv", "-" }, CsvOf({ job }));
        ToolRun after = RunTochCalc({ "--csv", "-" }, CsvOf({ ThroughTurningJob(), job }));
        CsvRows a = ParseCsv(alone.out), b = ParseCsv(after.out);
        ASSERT_EQ(b.size(), 3u);
        EXPECT_EQ(a[1], b[2]);
    }
    // Two empty rows of results could also agree by being wrong together, so this case is pinned
    // to values. The job before it has a depth of 2.500 and an operation kind; here they must be
    // 0.000 and empty.
    CsvJob noCutter = lone[0];
    CsvRows rows = ParseCsv(RunTochCalc({ "--csv", "-" }, CsvOf({ ThroughTurningJob(), noCutter })).out);
    EXPECT_EQ(Cell(rows, 1, "operationKind"), "");
    EXPECT_EQ(Cell(rows, 1, "depthOfCut"), "0.000");
    EXPECT_EQ(Cell(rows, 1, "valid"), "0");
}

TEST(CsvContract, NonFiniteResultsHaveTheTextOfThePage)
{
    // Strength 0: Kmv = (750/0)^nv, an infinite speed, which the final check refuses
    CsvJob job = ThroughTurningJob();
    job["materialStrength"] = "0";
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf({ job }));
    // The row is computed and written in spite of the code: 3 reports a result that is not valid,
    // not an input that could not be read.
    EXPECT_EQ(run.exitCode, 3);
    CsvRows rows = ParseCsv(run.out);
    EXPECT_EQ(Cell(rows, 0, "cuttingSpeed"), "бесконечность");
    EXPECT_EQ(Cell(rows, 0, "valid"), "0");
}

TEST(CsvContract, HeaderOnlyGivesHeaderOnly)
{
    ToolRun run = RunTochCalc({ "--csv", "-" }, Joined(InputColumns) + "\n");
    EXPECT_EQ(run.exitCode, 0);
    // A batch without jobs is no error, and the result columns are still announced.
    EXPECT_EQ(run.out, ContractHeader() + "\n");
    EXPECT_EQ(run.err, "");
}

TEST(CsvContract, ByteOrderMarkAndBlankLinesAreSkipped)
{
    std::string csv = CsvOf({ ThroughTurningJob(), ThroughTurningJob() });
    // The inner find gives the end of the header, the outer one the end of the first job, and one
    // past that is the start of the second job. In "h\na\nb\n" the ends are at 1 and 3, so the
    // result is 4.
    std::size_t secondRow = csv.find('\n', csv.find('\n') + 1) + 1;
    // One blank line ends in LF and the other in CRLF, although the rest of the file has LF only.
    // Both must pass without becoming rows or rows with missing fields.
    std::string marked = "\xEF\xBB\xBF" + csv.substr(0, secondRow) + "\n\r\n" + csv.substr(secondRow);
    ToolRun run = RunTochCalc({ "--csv", "-" }, marked);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, RunTochCalc({ "--csv", "-" }, csv).out);
}

TEST(CsvContract, ByteOrderMarkBeforeAQuotedHeader)
{
    std::string csv = CsvOf({ ThroughTurningJob() });
    std::string quotedHeader;
    for (const std::string& column : InputColumns) quotedHeader += (quotedHeader.empty() ? "\"" : ",\"") + column + "\"";
    // The mark must be dropped before the first field is examined, or its opening quote would no
    // longer stand at the start of the field. The substr begins at the LF itself, which ends the
    // quoted header.
    ToolRun run = RunTochCalc({ "--csv", "-" }, "\xEF\xBB\xBF" + quotedHeader + csv.substr(csv.find('\n')));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, RunTochCalc({ "--csv", "-" }, csv).out);
}

TEST(CsvContract, CrLineEndsAreRead)
{
    std::string csv = CsvOf({ ThroughTurningJob(), With(ThroughTurningJob(), { { "extent", "50" } }) });
    std::string crOnly;
    for (char c : csv) crOnly += c == '\n' ? '\r' : c;
    ToolRun run = RunTochCalc({ "--csv", "-" }, crOnly);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, RunTochCalc({ "--csv", "-" }, csv).out);

    CsvJob bad = With(ThroughTurningJob(), { { "rakeAngle", "x" } });
    std::string withBadRow;
    for (char c : CsvOf({ ThroughTurningJob(), bad, ThroughTurningJob() })) withBadRow += c == '\n' ? '\r' : c;
    run = RunTochCalc({ "--csv", "-" }, withBadRow);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("stdin:3: column rakeAngle"), std::string::npos) << "lines counted by CR: " << run.err;
}

TEST(CsvContract, FileInputAndStandardInputAgree)
{
    std::string path = TemporaryPath("jobs.csv");
    WriteFile(path, CsvOf({ ThroughTurningJob() }));
    ToolRun fromFile = RunTochCalc({ "--csv", path });
    EXPECT_EQ(fromFile.exitCode, 0);
    // The standard input is read back from the file, so both runs get the same bytes.
    EXPECT_EQ(fromFile.out, RunTochCalc({ "--csv", "-" }, ReadFile(path)).out);
}

TEST(CsvContract, ManyRowsStreamThrough)
{
    // More rows than the reader's buffer holds at once, with rows across its edges
    std::string csv = CsvOf({});
    // CsvOf without jobs gives just the header, and cutting off its length leaves one job row with
    // its line end. Some 100 bytes a row makes about 3 MB of input.
    std::string row = CsvOf({ ThroughTurningJob() }).substr(csv.size());
    const int Rows = 30000;
    for (int i = 0; i < Rows; ++i) csv += row;
    ToolRun run = RunTochCalc({ "--csv", "-" }, csv);
    EXPECT_EQ(run.exitCode, 0);
    CsvRows rows = ParseCsv(run.out);
    ASSERT_EQ(rows.size(), std::size_t(Rows) + 1);
    // All jobs are alike, so a byte lost or doubled where the reader refills its buffer shows as a
    // row unlike the first, or as a wrong count above.
    EXPECT_TRUE(std::all_of(rows.begin() + 1, rows.end(), [&](const auto& r) { return r == rows[1]; }));
}

// The results themselves are not repeated, so every column name stays unique.
TEST(CsvContract, ExplainAddsTheWorkingValuesAfterTheFixedColumns)
{
    std::vector<std::string> columns = InputColumns;
    columns.push_back("job");
    CsvJob job = ThroughTurningJob();
    job["job"] = "7";
    ToolRun run = RunTochCalc({ "--csv", "-", "--explain" }, CsvOf({ job }, columns));
    EXPECT_EQ(run.exitCode, 0);
    std::string header = FirstLine(run.out);
    // rfind with position 0 can match only at the very start, so this tests a prefix. The user's
    // column stays before the results, and the working values begin right after them.
    EXPECT_EQ(header.rfind(Joined(columns) + "," + Joined(ResultColumns)
                           + ",travelLength,handbookFeed,motorPower,driveEfficiency,speedMaterialGroupFactor,", 0), 0u) << header;
    // 18 is the length of ",approachAllowance" with its comma, so this is the last column.
    EXPECT_EQ(header.substr(header.size() - 18), ",approachAllowance");
    // The search starts beyond the place where depthOfCut stands among the results. The added
    // ",job" shifts the header by four characters, which still leaves the start well past that
    // column.
    EXPECT_EQ(header.find(",depthOfCut,", ContractHeader().size()), std::string::npos);
    CsvRows rows = ParseCsv(run.out);
    EXPECT_EQ(Cell(rows, 0, "speedCorrection"), "1.025775");  // 0.94 * 0.97 * 0.9 * 1.25
    EXPECT_EQ(Cell(rows, 0, "speedMaterialFactor"), "1.25");   // 750 / 600
    EXPECT_EQ(Cell(rows, 0, "motorPower"), "10");
    EXPECT_EQ(Cell(rows, 0, "driveEfficiency"), "0.75");
    // This allowance and the travel below add up to the path behind the main time: 6 + 100 = 106
    // mm.
    EXPECT_EQ(Cell(rows, 0, "approachAllowance"), "6");
    EXPECT_EQ(Cell(rows, 0, "travelLength"), "100");
    EXPECT_EQ(Cell(rows, 0, "handbookFeed"), "0.5");
    EXPECT_EQ(Cell(rows, 0, "job"), "7");
}

// A result file read again: its result columns are filled where they
// stand, not repeated, with --explain's working values and without.
TEST(CsvContract, AResultFileReadAgainIsFilledInPlace)
{
    CsvJob bad = With(ThroughTurningJob(), { { "rakeAngle", "x" } });
    std::string jobs = CsvOf({ ThroughTurningJob(), bad, With(ThroughTurningJob(), { { "extent", "50" } }) });
    for (const std::vector<std::string>& options : { std::vector<std::string>{}, std::vector<std::string>{ "--explain" } }) {
        ToolRun first = RunTochCalc(Plus({ "--csv", "-" }, options), jobs);
        ASSERT_EQ(first.exitCode, 1);
        // The results changed by hand, and a column of the user's after them
        std::string fedBack;
        CsvRows rows = ParseCsv(first.out);
        rows[0].push_back("Деталь");
        for (std::size_t row = 1; row < rows.size(); ++row) {
            // Columns from InputColumns.size() on are results, and with --explain the working
            // values too. Overwriting them all makes any cell that is not filled again visible as
            // "old". The header in row 0 keeps its names, by which the columns are recognized.
            for (std::size_t f = InputColumns.size(); f < rows[row].size(); ++f) rows[row][f] = "old";
            rows[row].push_back("Вал " + std::to_string(row));
        }
        for (const std::vector<std::string>& row : rows) {
            std::string line;
            for (const std::string& field : row) {
                // The opening quote makes the line non-empty after the first field, even when that
                // field is empty, so no separator gets lost.
                if (!line.empty()) line += ',';
                line += '"';
                line += field;  // no quote or line break in them
                line += '"';
            }
            fedBack += line + "\n";
        }
        ToolRun again = RunTochCalc(Plus({ "--csv", "-" }, options), fedBack);
        // The bad rake angle is an input cell and was fed back as it stood, so the second run
        // fails on it as the first did.
        EXPECT_EQ(again.exitCode, 1);
        CsvRows out = ParseCsv(again.out);
        EXPECT_EQ(out[0], rows[0]) << "no column repeated";
        ASSERT_EQ(out.size(), 4u);
        // Parsed afresh, because rows now holds the edited copy.
        CsvRows firstRows = ParseCsv(first.out);
        for (std::size_t row = 1; row < out.size(); ++row) {
            EXPECT_EQ(out[row].back(), "Вал " + std::to_string(row));
            // With the user's column taken off, the row must equal the first run's in every cell,
            // the unreadable job's row included.
            out[row].pop_back();
            EXPECT_EQ(out[row], firstRows[row]) << row;
        }
    }
}

// The error and warning columns say what a single job says on standard
// error: why the job failed, and what the lathe's series lifted.
TEST(CsvContract, ErrorAndWarningColumnsSayWhatTheSingleJobSays)
{
    CsvJob parting = With(ThroughTurningJob(), { { "cutterType", "отрезной" }, { "approachAngle", "90" } });
    CsvJob offTheTable = With(parting, { { "partDiameter", "0" }, { "extent", "4" } });
    CsvJob lifted = With(parting, { { "extent", "5" }, { "blankDiameter", "9999" } });
    ToolRun batch = RunTochCalc({ "--csv", "-" }, CsvOf({ offTheTable, lifted, ThroughTurningJob() }));
    // One failed job sets the code for the whole batch, though the two after it are valid.
    EXPECT_EQ(batch.exitCode, 3);
    EXPECT_EQ(batch.err, "") << "a batch's reasons are in its rows";
    CsvRows rows = ParseCsv(batch.out);
    ASSERT_EQ(rows.size(), 4u);

    std::string reasons = Cell(rows, 0, "error");
    EXPECT_EQ(reasons.rfind("подача S: ноль — в таблице подач для отрезания и прорезания нет строки для D = 0 мм", 0), 0u)
        << reasons;
    // In Russian whoever runs it: what a single job tells a Russian user
    EXPECT_NE(RunTochCalc(OptionsOf(offTheTable), "", RussianLocale).err.find("toch-calc: " + reasons + "\n"),
              std::string::npos);

    std::string warning = Cell(rows, 1, "warning");
    // A warning does not make a job fail: the row stays valid and its error cell empty.
    EXPECT_EQ(Cell(rows, 1, "valid"), "1");
    EXPECT_EQ(Cell(rows, 1, "error"), "");
    EXPECT_EQ(RunTochCalc(OptionsOf(lifted), "", RussianLocale).err, "toch-calc: предупреждение: " + warning + "\n");
    // With a blank of 9999 mm, pi * 9999 * n / 1000 = 392.660 holds at n = 12.5 rpm.
    EXPECT_NE(warning.find("действительная скорость 392.660 м/мин"), std::string::npos) << warning;

    // The last job has nothing to report, so texts left over from the two rows before it would
    // show here.
    EXPECT_EQ(Cell(rows, 2, "error"), "");
    EXPECT_EQ(Cell(rows, 2, "warning"), "");
}
