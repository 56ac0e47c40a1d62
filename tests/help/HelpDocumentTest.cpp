// The built help page against the program: the handbook tables hold the
// handbook's figures in the right rows and columns and every row of the
// code's tables, and the worked example shows what the results page shows
// for its hand-checked job.
#include "HelpFragments.h"

#include "feed/FeedTables.h"
#include "jobs/HandCheckedJobs.h"
#include "machine/MachinePassport.h"
#include "machine/SpeedTables.h"
#include "power/PowerTables.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Rows = std::vector<std::vector<std::string>>;

// Gives the whole page as one string. If the file cannot be opened the string is empty, so the
// table lookups find no rows and the tests fail on their row counts.
static std::string BuiltHelp()
{
    // Binary mode keeps the bytes as built, with no newline translation, so the searches compare
    // UTF-8 byte for byte.
    std::ifstream in(TOCH_BUILT_HELP, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The cells of the table with the given id, heading row first, as HTML
static Rows TableRows(const std::string& html, const std::string& id)
{
    Rows rows;
    // The opening tag is matched whole, so a table that carries another attribute beside its id is
    // not found.
    std::size_t start = html.find("<table id=\"" + id + "\">");
    // An unknown id gives no rows at all; the callers assert on the row count before they index.
    if (start == std::string::npos) return rows;
    std::size_t end = html.find("</table>", start);
    // When no further row exists find returns npos, the largest size_t, which is never below end,
    // so the loop needs no separate test for it. A row past this table's closing tag stops it the
    // same way.
    for (std::size_t row = html.find("<tr>", start); row < end; row = html.find("<tr>", row + 1)) {
        std::size_t rowEnd = html.find("</tr>", row);
        std::vector<std::string> cells;
        // "<t" catches both <th> and <td>. The search starts 4 characters on because "<tr>" itself
        // begins with "<t" and would otherwise be taken for a cell.
        for (std::size_t cell = html.find("<t", row + 4); cell < rowEnd; cell = html.find("<t", cell + 1)) {
            std::size_t open = html.find('>', cell) + 1;
            // The cell ends at the first "</t", which "</sub>" does not match, so inner markup
            // stays in the text: a cell comes back as "σ<sub>в</sub> &lt; 450", entities included.
            std::size_t close = html.find("</t", open);
            cells.push_back(html.substr(open, close - open));
            // Goes on from the closing tag, so that nothing inside the cell just read is taken for
            // another cell.
            cell = close;
        }
        rows.push_back(cells);
    }
    return rows;
}

// Cells of the handbook, by table, row (1 is the first under the heading) and column
TEST(HelpDocument, TablesHoldTheHandbookFigures)
{
    // The expected texts are written as the page's HTML, with &lt; and <sub>, because TableRows
    // decodes nothing. Row 0 checks a heading, and columns count from 0, so { "lathes", 3, 1, "6"
    // } is the second cell of the third row under the heading.
    const struct { const char* table; std::size_t row, column; const char* cell; } cells[] = {
        { "steel-roughing-feeds", 3, 0, "40 &lt; D ≤ 60" },
        { "steel-roughing-feeds", 3, 3, "0.3" },
        { "steel-roughing-feeds", 1, 2, "—" },
        { "steel-roughing-feeds", 7, 5, "0.1*" },
        { "steel-roughing-feeds", 0, 5, "S при t &gt; 12 мм" },
        { "cast-iron-roughing-feeds", 1, 1, "—" },
        { "cast-iron-roughing-feeds", 9, 5, "1.2" },
        { "finishing-feeds", 6, 0, "12.5" },
        { "finishing-feeds", 6, 6, "1.14" },
        { "finishing-feeds", 0, 2, "S при 0.4 &lt; r ≤ 0.8 мм" },
        { "finishing-feeds", 3, 1, "0.144" },
        { "cut-off-feeds", 5, 3, "6 &lt; b ≤ 10" },
        { "cut-off-feeds", 5, 1, "8 &lt; b ≤ 10" },
        { "cut-off-feeds", 6, 0, "D &gt; 150" },
        { "lathes", 1, 2, "0.75" },
        { "lathes", 3, 1, "6" },
        { "lathes", 3, 5, "45 60 100 150 265 475 800 1180 2000" },
        { "speed-material-factors", 1, 2, "σ<sub>в</sub> &lt; 450" },
        { "speed-material-factors", 2, 4, "1.75" },
        { "speed-material-factors", 4, 3, "0.85" },
        { "speed-surface-factors", 2, 1, "0.8" },
        { "speed-tool-grade-factors", 4, 1, "0.3" },
        { "speed-approach-factors", 6, 0, "75 &lt; φ ≤ 90" },
        { "speed-approach-factors", 6, 1, "0.7" },
        { "speed-minor-approach-factors", 5, 1, "0.87" },
        { "speed-nose-radius-factors", 4, 1, "1.13" },
        { "speed-turning-coefficients", 2, 1, "0.3 &lt; S ≤ 0.7" },
        { "speed-turning-coefficients", 2, 2, "350" },
        { "speed-cut-off-coefficients", 1, 2, "23.7" },
        { "force-material-factors", 2, 2, "σ<sub>в</sub> &gt; 600" },
        { "force-approach-factors", 4, 2, "1.08" },
        { "force-rake-hard-alloy", 1, 0, "γ ≤ -15" },
        { "force-rake-high-speed-steel", 2, 1, "—" },
        { "force-rake-high-speed-steel", 4, 0, "γ &gt; 25" },
        { "force-nose-radius-factors", 5, 1, "1.1" },
        { "force-coefficients", 2, 3, "408" },
        { "force-coefficients", 2, 4, "0.72" },
        { "approach-allowances", 9, 2, "16" },
        { "approach-allowances", 2, 1, "3.5" },
        { "approach-allowances", 0, 3, "y при φ = 75°, мм" },
    };
    std::string help = BuiltHelp();
    for (const auto& expected : cells) {
        Rows rows = TableRows(help, expected.table);
        // Both bounds are asserted before the cell is read: a missing row or column ends the test,
        // while a wrong figure is only noted and the next cell is still compared.
        ASSERT_LT(expected.row, rows.size()) << expected.table;
        ASSERT_LT(expected.column, rows[expected.row].size()) << expected.table << " row " << expected.row;
        EXPECT_EQ(rows[expected.row][expected.column], expected.cell)
            << expected.table << " row " << expected.row << " column " << expected.column;
    }
}

// Each table as many rows as the calculation's, and no cell left out
TEST(HelpDocument, TablesHoldEveryRowOfTheCode)
{
    // Rows are counted without the heading, columns with the labels at the left, hence 1 +
    // DepthBandCount. The sizes come from the calculation's own tables, so a row added there and
    // not on the page fails here. The surface factors take one row more on the page than in the
    // code's table.
    const struct { const char* table; std::size_t rows, columns; } tables[] = {
        { "steel-roughing-feeds", SteelRoughingFeedTable().size(), 1 + DepthBandCount },
        { "cast-iron-roughing-feeds", CastIronRoughingFeedTable().size(), 1 + DepthBandCount },
        { "finishing-feeds", FinishingFeedTable().size(), 1 + NoseRadiusBandCount },
        { "cut-off-feeds", CutOffFeedTable().size(), 5 },
        { "lathes", MachineModelCount, 6 },
        { "speed-material-factors", SpeedMaterialFactorTable().size(), 6 },
        { "speed-surface-factors", SpeedSurfaceFactorTable().size() + 1, 2 },
        { "speed-tool-grade-factors", SpeedToolGradeFactorTable().size(), 2 },
        { "speed-approach-factors", SpeedApproachFactorTable().size(), 2 },
        { "speed-minor-approach-factors", SpeedMinorApproachFactorTable().size(), 2 },
        { "speed-nose-radius-factors", SpeedNoseRadiusFactorTable().size(), 2 },
        { "speed-turning-coefficients", TurningSpeedCoefficientTable().size(), 6 },
        { "speed-cut-off-coefficients", CutOffSpeedCoefficientTable().size(), 5 },
        { "force-material-factors", ForceMaterialFactorTable().size(), 5 },
        { "force-approach-factors", ForceApproachFactorTable().size(), 3 },
        { "force-rake-hard-alloy", HardAlloyRakeFactorTable().size(), 2 },
        { "force-rake-high-speed-steel", HighSpeedSteelRakeFactorTable().size(), 2 },
        { "force-nose-radius-factors", ForceNoseRadiusFactorTable().size(), 2 },
        { "force-coefficients", ForceCoefficientTable().size(), 7 },
        { "approach-allowances", TurningApproachAllowanceTable().size(), 1 + TurningAllowanceAngleCount },
        { "inputs", JobColumnCount, 5 },
    };
    std::string help = BuiltHelp();
    for (const auto& expected : tables) {
        Rows rows = TableRows(help, expected.table);
        // One more for the heading row. A table missing from the page gives 0 rows and fails here
        // too.
        ASSERT_EQ(rows.size(), expected.rows + 1) << expected.table;
        // The heading row is checked along with the rest, so each heading must have its own cell;
        // one cell spanning two columns would count as one.
        for (const std::vector<std::string>& row : rows) EXPECT_EQ(row.size(), expected.columns) << expected.table;
    }
}

TEST(HelpDocument, WorkedExampleShowsTheHandCheckedResults)
{
    const ShownResults& shown = HandCheckedJobs[ThroughTurningSteel16K20].shown;
    // The order here is the order of the rows on the page, since the two are matched by position
    // alone. A result added to the page needs its text at the same place in this list.
    const char* const texts[] = { shown.operationKind, shown.depthOfCut,   shown.feed,         shown.cuttingSpeed,
                                  shown.spindleSpeed,  shown.actualSpeed,  shown.cuttingForce, shown.cuttingPower,
                                  shown.verdict,       shown.mainTime };
    Rows rows = TableRows(BuiltHelp(), "example-results");
    // Ten results and the heading make 11 rows. An exact count also catches a row on the page that
    // this list does not know.
    ASSERT_EQ(rows.size(), std::size(texts) + 1);
    // The program's texts are in code page 1251 and the page in UTF-8, so they are converted
    // before comparing. Column 0, the row's label, only names the row in a failure.
    for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(rows[i + 1][1], Cp1251ToUtf8(texts[i])) << rows[i + 1][0];
}

TEST(HelpDocument, EveryMarkerGetsItsPartAndEveryPartAPlace)
{
    // Part a has two markers in the template below and must fill both; text between the markers
    // stays as it is.
    std::vector<Fragment> parts = { { "a", "<b>A</b>" }, { "b", "B" } };
    std::string html, error;
    EXPECT_TRUE(FillTemplate("x<!--toch:a-->y<!--toch:b--><!--toch:a-->z", parts, html, error)) << error;
    EXPECT_EQ(html, "x<b>A</b>yB<b>A</b>z");

    // Three ways to fail: a marker without a part, a part without a marker, and a marker without
    // its end. In the last, b has no complete marker either, yet the message must be about the
    // unclosed one.
    const struct { const char* page; const char* error; } faults[] = {
        { "<!--toch:a--><!--toch:b--><!--toch:c-->", "the template asks for an unknown part: c" },
        { "<!--toch:a-->", "the template has no place for the part b" },
        { "<!--toch:a--><!--toch:b", "a marker is not closed: <!--toch:b" },
    };
    for (const auto& fault : faults) {
        // Cleared so that the message of the fault before cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(FillTemplate(fault.page, parts, html, error)) << fault.page;
        EXPECT_EQ(error, fault.error);
    }
}

TEST(HelpDocument, AllowanceAnglesAreThoseOfTheTable)
{
    std::string help = BuiltHelp();
    // The angles are spelled out here, so a change of the allowance table's angles must change
    // this phrase as well.
    EXPECT_NE(help.find("при φ = 45, 60, 75 и 90°"), std::string::npos);
    // A marker left in the page would show that it was not filled from its template.
    EXPECT_EQ(help.find("<!--toch:"), std::string::npos);
}

// What a student reads beside the tables: the inputs' units, limits a user
// can type, the handbook's odd feed marked, no letter of the laws standing
// for two things
TEST(HelpDocument, ReadsAsTheStudentNeedsIt)
{
    std::string help = BuiltHelp();
    // The example's first table is its inputs
    std::size_t table = help.find("<table id=\"", help.find("<h2 id=\"example\">"));
    // One check covers both searches: if the example's heading is missing, the outer find starts
    // at npos and finds nothing either.
    ASSERT_NE(table, std::string::npos);
    std::size_t idStart = table + std::strlen("<table id=\"");
    // The id is read from the page, up to its closing quote, so this test does not depend on what
    // the example's table is called.
    Rows inputs = TableRows(help, help.substr(idStart, help.find('"', idStart) - idStart));
    ASSERT_GT(inputs.size(), 1u);
    // The bare int limits must not appear as input limits, nor the exponents x, y and n without
    // their subscripts; the list after this one holds the subscripted forms that must appear
    // instead.
    for (const char* text : { "2147483647", "2147483648", "t<sup>x</sup>", "S<sup>y</sup>", "<sup>n</sup>",
                              "<th>x</th>", "<th>y</th>", "<th>n</th>" })
        EXPECT_EQ(help.find(text), std::string::npos) << text;
    for (const char* text : { "<td>0.1*</td>", "* Так в справочнике: при 500 &lt; D ≤ 600 мм и t &gt; 12 мм подача 0.1",
                              "<th>x<sub>p</sub></th>", "<th>n<sub>p</sub></th>", "1 кгс = 10 Н",
                              "102 кгс·м/с в киловатте" })
        EXPECT_NE(help.find(text), std::string::npos) << text;

    // The column is found by its heading, not by a fixed number. Without that heading std::find
    // gives the end, unit equals the row's size and the next line stops the test.
    std::size_t unit = std::find(inputs[0].begin(), inputs[0].end(), "Единица") - inputs[0].begin();
    ASSERT_LT(unit, inputs[0].size()) << "the example's inputs have no units";
    // rfind from position 0 can match only at the start of the text, so this picks the rows whose
    // label begins with the diameter or the radius.
    for (const std::vector<std::string>& row : inputs)
        if (row[0].rfind("Диаметр детали D", 0) == 0 || row[0].rfind("Радиус", 0) == 0) EXPECT_EQ(row[unit], "мм") << row[0];
}
