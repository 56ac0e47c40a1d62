// toch-calc --trace: the page of the job's calculation carries every value
// --explain prints for it, with the same numbers and texts, and a failed
// job's page names the table and the value that failed.
#include "CsvText.h"
#include "RunTochCalc.h"
#include "trace/HtmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The first count characters of a UTF-8 text from its character start, trimmed
static std::string Characters(const std::string& text, std::size_t& at, std::size_t count)
{
    std::size_t from = at;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    std::string part = text.substr(from, at - from);
    std::size_t first = part.find_first_not_of(' '), last = part.find_last_not_of(' ');
    return first == std::string::npos ? "" : part.substr(first, last - first + 1);
}

static std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// What of --explain's output the trace lacks: each value line as a row
// (symbol, value with unit, name, Russian meaning), each series value of
// the lathe. Empty when it lacks nothing.
static std::string MissingFromTrace(const std::string& explanation, const std::string& trace)
{
    std::string missing;
    int valueLines = 0;
    for (const std::string& line : Lines(explanation)) {
        if (line.rfind("  ", 0) != 0) continue;
        std::size_t series = line.find("): ");
        if (series != std::string::npos) {
            std::string values = line.substr(series + 3) + " ";
            for (std::size_t at = 0, end; (end = values.find(' ', at)) != std::string::npos; at = end + 1)
                if (end > at && trace.find(" " + values.substr(at, end - at)) == std::string::npos)
                    missing += "series value " + values.substr(at, end - at) + " of: " + line + "\n";
            continue;
        }
        std::size_t at = 2;
        std::string symbol = Characters(line, at, 6);
        std::string value = Characters(line, at, 22);
        std::string name = Characters(line, at, 26);
        std::string meaning = line.substr(at);
        meaning = meaning.substr(0, meaning.find(" / "));
        std::string row = "<tr><td>" + Html(symbol) + "</td><td>" + Html(value) + "</td><td>" + Html(name) + "</td><td>"
                        + Html(meaning) + "</td></tr>";
        ++valueLines;
        if (trace.find(row) == std::string::npos) missing += "row " + row + "\n";
    }
    if (valueLines < 40) missing += "only " + std::to_string(valueLines) + " value lines read from --explain\n";
    return missing;
}

TEST(Trace, CarriesEveryValueExplainPrintsForEachHandCheckedJob)
{
    for (const HandCheckedJob& checked : HandCheckedJobs) {
        std::vector<std::string> options = OptionsOf(CsvJobOf(checked.job));
        ToolRun explained = RunTochCalc(Plus(options, { "--explain" }));
        ToolRun traced = RunTochCalc(Plus(options, { "--trace", "-" }));
        EXPECT_EQ(traced.exitCode, explained.exitCode) << checked.name;
        ASSERT_EQ(traced.out.rfind("<!DOCTYPE html>", 0), 0u) << checked.name << ": the trace alone on standard output";
        EXPECT_EQ(MissingFromTrace(explained.out, traced.out), "") << checked.name;
    }
}

TEST(Trace, ToAFileIsTheSamePageAsOnStandardOutput)
{
    std::vector<std::string> options = OptionsOf(CsvJobOf(JobOf(ThroughTurningSteel16K20)));
    std::string path = TemporaryPath("trace.html");
    ToolRun toFile = RunTochCalc(Plus(options, { "--trace", path }));
    ToolRun toOutput = RunTochCalc(Plus(options, { "--trace", "-" }));
    EXPECT_EQ(toFile.exitCode, 0);
    EXPECT_NE(toFile.out.find("Основное время:"), std::string::npos) << "the results page as without --trace";
    EXPECT_EQ(ReadFile(path), toOutput.out);

    ToolRun unwritable = RunTochCalc(Plus(options, { "--trace", TemporaryPath("no-such-folder/trace.html") }));
    EXPECT_EQ(unwritable.exitCode, 4);
    EXPECT_NE(unwritable.err.find("cannot write the trace to"), std::string::npos) << unwritable.err;
    EXPECT_EQ(RunTochCalc({ "--csv", "-", "--trace", "-" }).exitCode, 2);
}

// A failed job's trace: the reasons toch-calc gives on standard error, the
// table that had no row, and each failing value of the check marked.
TEST(Trace, OfAFailedJobNamesTheTableAndTheValueThatFailed)
{
    const struct {
        CsvJob      job;
        const char* table;
        const char* value;
    } cases[] = {
        { With(ThroughTurningJob(), { { "approachAngle", "95" } }),
          "по таблице коэффициента Kφv скорости на главный угол в плане</td><td><span class=\"fails\">нет строки</span></td><td>φ = 95°",
          "<td>скорость резания V</td><td>0 м/мин</td><td><span class=\"fails\">неверно: ноль — в таблице коэффициента Kφv" },
        { With(ThroughTurningJob(), { { "partDiameter", "3000" }, { "blankDiameter", "3005" } }),
          "по таблице подач для черновой обработки сталей</td><td><span class=\"fails\">нет строки</span></td><td>D = 3000 мм, t = 2.5 мм",
          "<td>подача S</td><td>0 мм/об</td><td><span class=\"fails\">неверно: ноль — в таблице подач для черновой обработки сталей" },
        { CsvJobOf(JobOf(BoringNegativeDepth)), nullptr,
          "мм</td><td><span class=\"fails\">неверно: меньше нуля, -" },
    };
    for (const auto& c : cases) {
        ToolRun run = RunTochCalc(Plus(OptionsOf(c.job), { "--trace", "-" }));
        ToolRun plain = RunTochCalc(OptionsOf(c.job), "", RussianLocale);
        EXPECT_EQ(run.exitCode, 3);
        if (c.table) {
            EXPECT_NE(run.out.find(c.table), std::string::npos) << c.table;
        }
        EXPECT_NE(run.out.find(c.value), std::string::npos) << c.value;
        EXPECT_EQ(run.out.find("«»"), std::string::npos) << "an empty verdict quoted";
        std::vector<std::string> err = Lines(plain.err);
        ASSERT_GE(err.size(), 2u);
        std::string reasons = err[1].substr(std::string("toch-calc: ").size());
        EXPECT_NE(run.out.find("Расчёт не прошёл проверку: " + Html(reasons) + "."), std::string::npos) << reasons;
    }
}

// The page the window and the browser page must write for the job, kept as
// the scenarios keep the report
TEST(Trace, OfTheWindowsExampleJobIsTheGoldenPage)
{
    ToolRun run = RunTochCalc(Plus(OptionsOf(CsvJobOf(JobOf(ThroughTurningSteel16K20Window))), { "--trace", "-" }));
    EXPECT_EQ(run.out, ReadFile(std::string(TOCH_TESTS_DIR) + "/scenarios/golden/trace-through-turning-roughing-steel-16K20.html"));
}
