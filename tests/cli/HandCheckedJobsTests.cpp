// The shared hand-checked jobs (jobs/) through the whole chain, in
// batch mode and in single-job mode: the texts the results page must show,
// worked out by hand from the handbook formulas and tables.
#include "CsvText.h"
#include "RunTochCalc.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

// The shown results as result columns; a failed job shows its first two
static CsvJob ExpectedColumns(const HandCheckedJob& checked)
{
    // The shown texts are Windows-1251 strings, and a null pointer means that nothing is expected
    // of that column.
    const ShownResults& shown = checked.shown;
    const std::pair<const char*, const char*> columns[] = {
        { "operationKind", shown.operationKind }, { "depthOfCut", shown.depthOfCut }, { "feed", shown.feed },
        { "cuttingSpeed", shown.cuttingSpeed },   { "spindleSpeed", shown.spindleSpeed },
        { "actualSpeed", shown.actualSpeed },     { "cuttingForce", shown.cuttingForce },
        { "cuttingPower", shown.cuttingPower },   { "verdict", shown.verdict }, { "mainTime", shown.mainTime },
    };
    // The order of the insertions matters: emplace leaves an existing key alone, so the empty
    // verdict of a failed job, put in first, wins over any text in shown.verdict.
    CsvJob expected = { { "valid", checked.valid ? "1" : "0" } };
    // A failed job says nothing about the lathe.
    if (!checked.valid) expected.emplace("verdict", "");
    // Null texts are skipped, which leaves their columns unchecked. The others are converted
    // because the CSV is in UTF-8.
    for (const auto& [column, text] : columns)
        if (text) expected.emplace(column, Cp1251ToUtf8(text));
    return expected;
}

static std::vector<CsvJob> SharedJobs()
{
    std::vector<CsvJob> jobs;
    // Keeps the order of HandCheckedJobs; the tests rely on it when they match result row i with
    // HandCheckedJobs[i].
    for (const HandCheckedJob& checked : HandCheckedJobs) jobs.push_back(CsvJobOf(checked.job));
    return jobs;
}

TEST(HandCheckedJobs, BatchModeGivesTheShownResults)
{
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf(SharedJobs()));
    // One failed job sets the status of the whole batch to 3, yet standard error stays empty,
    // because the failure is told in the job's own row.
    EXPECT_EQ(run.exitCode, 3) << "the boring job fails the final check";
    EXPECT_EQ(run.err, "");

    CsvRows rows = ParseCsv(run.out);
    // One row more than the jobs, for the header. Cell counts from the first row below it, so row
    // 0 is job 0. An assertion, because the loop would otherwise ask for rows that are not there.
    ASSERT_EQ(rows.size(), std::size_t(HandCheckedJobCount) + 1);
    for (int i = 0; i < HandCheckedJobCount; ++i)
        for (const auto& [column, value] : ExpectedColumns(HandCheckedJobs[i]))
            EXPECT_EQ(Cell(rows, i, column), value) << HandCheckedJobs[i].name << ", " << column;
}

// The results page as single-job mode prints it: caption -> value text
static CsvJob ResultsOfPage(const std::string& text)
{
    // A caption must match from the start of the line, which keeps "Скорость резания:" apart from
    // "Действительная скорость резания:". A new result on the page needs a row here, or the
    // comparison with the batch sees an empty text.
    static const std::vector<std::vector<std::string>> fields = {  // column, caption, unit
        { "operationKind", "Вид работы:", "" }, { "depthOfCut", "Глубина резания:", "мм" },
        { "feed", "Подача:", "мм/об" }, { "cuttingSpeed", "Скорость резания:", "м/мин" },
        { "spindleSpeed", "Частота вращения шпинделя:", "мин -1" },
        { "actualSpeed", "Действительная скорость резания:", "м/мин" }, { "cuttingForce", "Сила резания:", "Н" },
        { "cuttingPower", "Мощность, затрачиваемая на резание:", "кВт" }, { "mainTime", "Основное время:", "мин" },
    };
    CsvJob results;
    std::size_t start = 0;
    while (start < text.size()) {
        // On a last line without a newline, end is npos: substr then takes the rest of the text,
        // and start is set to the size, which ends the loop.
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        bool captioned = false;
        for (const std::vector<std::string>& field : fields) {
            const std::string& caption = field[1];
            // The space before the unit belongs to it, so that cutting the unit off leaves no
            // trailing blank.
            const std::string unit = field[2].empty() ? "" : " " + field[2];
            if (line.rfind(caption, 0) != 0) continue;
            // For example "Подача:      0.500 мм/об" loses its caption, then the blanks that pad
            // it, then " мм/об", and "0.500" is stored under feed.
            std::string value = line.substr(caption.size());
            value.erase(0, value.find_first_not_of(' '));
            // The size test comes first because the subtraction is unsigned and would wrap for a
            // value shorter than the unit. A value without the unit is kept as it stands.
            if (!unit.empty() && value.size() >= unit.size() && value.substr(value.size() - unit.size()) == unit)
                value.erase(value.size() - unit.size());
            results[field[0]] = value;
            captioned = true;
        }
        // The verdict has no caption, so the whole line is its value, such as "Обработка
        // возможна".
        if (!captioned && line.rfind("Обработка", 0) == 0) results["verdict"] = line;
    }
    return results;
}

TEST(HandCheckedJobs, SingleJobModeAgreesWithBatchMode)
{
    std::vector<CsvJob> jobs = SharedJobs();
    // Jobs in which tables find no row as well: empty cutter, no lathe, angles beyond the tables
    jobs.push_back(With(ThroughTurningJob(), { { "cutterType", "" } }));
    jobs.push_back(With(ThroughTurningJob(), { { "machineModel", "" }, { "approachAngle", "95" } }));
    jobs.push_back(With(ThroughTurningJob(), { { "materialStrength", "" }, { "noseRadius", "" } }));
    CsvRows batch = ParseCsv(RunTochCalc({ "--csv", "-" }, CsvOf(jobs)).out);
    ASSERT_EQ(batch.size(), jobs.size() + 1);

    for (std::size_t i = 0; i < jobs.size(); ++i) {
        ToolRun single = RunTochCalc(OptionsOf(jobs[i]));
        ToolRun singleInRussian = RunTochCalc(OptionsOf(jobs[i]), "", RussianLocale);
        // The batch decides what the single run must do: a valid row calls for status 0, any other
        // for 3.
        bool valid = Cell(batch, i, "valid") == "1";
        EXPECT_EQ(single.exitCode, valid ? 0 : 3) << "job " << i;
        CsvJob page = ResultsOfPage(single.out);
        for (const std::string& column : ResultColumns) {
            // These three have no captioned line on the page; they are compared through the exit
            // status and standard error or not at all.
            if (column == "valid" || column == "error" || column == "warning") continue;
            // Indexing the map gives an empty string for a result the page did not show, so such a
            // column must be empty in the batch row too.
            EXPECT_EQ(page[column], Cell(batch, i, column)) << "job " << i << ", " << column;
        }
        // The error column says what the single job says on standard error
        // to a Russian user.
        if (valid) {
            EXPECT_EQ(Cell(batch, i, "error"), "") << "job " << i;
        } else {
            EXPECT_NE(singleInRussian.err.find(Cell(batch, i, "error")), std::string::npos) << "job " << i;
        }
    }
}

// The texts of the input page's radio buttons, for toch-calc as for the window
struct ButtonText {
    const char* column;
    const char* name;  // code name
    const char* text;  // the button's text
};

static const ButtonText ButtonTexts[] = {
    { "workMaterial", "CarbonSteel", "Углеродистая сталь" },
    { "workMaterial", "ChromiumSteel", "Хромистая сталь" },
    { "workMaterial", "GreyCastIron", "Серый чугун" },
    { "workMaterial", "MalleableCastIron", "Ковкий чугун" },
    { "machiningMode", "Roughing", "Черновая" },
    { "machiningMode", "Finishing", "Чистовая" },
};

static CsvJob WithButtonTexts(CsvJob job)
{
    // Works on a copy of the job. Indexing adds a missing column as an empty text, so both columns
    // exist afterwards and the test can read them with at(). A replaced text is no code name, so
    // no later row of the table changes it again.
    for (const ButtonText& button : ButtonTexts)
        if (job[button.column] == button.name) job[button.column] = button.text;
    return job;
}

TEST(HandCheckedJobs, ButtonTextsOfMaterialAndModeGiveTheSameResults)
{
    std::vector<CsvJob> byName = SharedJobs();
    std::vector<CsvJob> byText;
    for (const CsvJob& job : byName) byText.push_back(WithButtonTexts(job));
    // Each button text must occur in at least one job, or the comparison below would pass without
    // having tried it.
    for (const ButtonText& button : ButtonTexts) {
        bool used = false;
        for (const CsvJob& job : byText) used = used || job.at(button.column) == button.text;
        EXPECT_TRUE(used) << button.text << " is in no shared job";
    }

    CsvRows names = ParseCsv(RunTochCalc({ "--csv", "-" }, CsvOf(byName)).out);
    CsvRows texts = ParseCsv(RunTochCalc({ "--csv", "-" }, CsvOf(byText)).out);
    ASSERT_EQ(names.size(), byName.size() + 1);
    ASSERT_EQ(texts.size(), byName.size() + 1);
    for (std::size_t i = 0; i < byName.size(); ++i) {
        for (const std::string& column : ResultColumns)
            EXPECT_EQ(Cell(texts, i, column), Cell(names, i, column)) << HandCheckedJobs[i].name << ", " << column;
        EXPECT_EQ(Cell(texts, i, "workMaterial"), byText[i]["workMaterial"]) << "inputs come out as read";
        // Compares the whole printed page, so the wording of the input must not show anywhere in
        // single-job output.
        EXPECT_EQ(RunTochCalc(OptionsOf(byText[i])).out, RunTochCalc(OptionsOf(byName[i])).out)
            << HandCheckedJobs[i].name;
    }
}
