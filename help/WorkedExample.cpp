// The worked example: the trace of a hand-checked job, every step from the
// inputs to the main time with the numbers the stages worked out, and
// toch-calc run on the same job.
#include "HelpFragments.h"
#include "trace/HtmlText.h"
#include "trace/Trace.h"

#include "cli/JobColumns.h"
#include "words/OutputBuffer.h"
#include "words/WorkingValues.h"
#include "core/ListTexts.h"
#include "core/ResultFields.h"
#include "core/TextNumber.h"
#include "jobs/HandCheckedJobs.h"
#include "machine/MachinePassport.h"
#include "pass/CalculationPass.h"
#include "text/Cp1251.h"


// The job of the example: through turning of carbon steel on the 16К20
const HandCheckedJobName ExampleJob = ThroughTurningSteel16K20;

// The job's texts, as the input page takes them, by toch-calc's column
static const struct { JobColumn column; const char* Job::*text; } JobTexts[] = {
    { CutterTypeColumn, &Job::cutterType },         { ToolGradeColumn, &Job::toolGrade },
    { MachineModelColumn, &Job::machineModel },     { MaterialStrengthColumn, &Job::strength },
    { BlankTypeColumn, &Job::blankType },           { RoughnessColumn, &Job::roughness },
    { PartDiameterColumn, &Job::partDiameter },     { BlankDiameterColumn, &Job::blankDiameter },
    { ExtentColumn, &Job::extent },                 { RakeAngleColumn, &Job::rakeAngle },
    { ClearanceAngleColumn, &Job::clearanceAngle }, { InclinationAngleColumn, &Job::inclinationAngle },
    { ApproachAngleColumn, &Job::approachAngle },   { MinorApproachAngleColumn, &Job::minorApproachAngle },
    { NoseRadiusColumn, &Job::noseRadius },
};

// The value of a column of the job, UTF-8, as toch-calc takes it
static std::string JobValue(const Job& job, JobColumn column)
{
    // The material and the mode are held as codes, not typed texts, so their values come from the
    // button captions instead of JobTexts.
    if (column == WorkMaterialColumn) return Cp1251ToUtf8(WorkMaterialButtonText[job.material]);
    if (column == MachiningModeColumn)
        return Cp1251ToUtf8(job.mode == Finishing ? FinishingButtonText : RoughingButtonText);
    for (const auto& entry : JobTexts)
        if (entry.column == column) return Cp1251ToUtf8(job.*entry.text);
    // An empty value means the job leaves the column out; the callers skip it or, in the batch
    // row, leave the field empty.
    return "";
}

// The job into the record as the input page puts it there
static void EnterJob(CalcRecord& r, const Job& job)
{
    // Starts from a fresh record so that nothing from an earlier job remains. EnterTypedFields
    // leaves the two radio buttons to its caller, hence the assignments after it.
    r = CalcRecord{};
    EnterTypedFields(r, job);
    r.workMaterial  = job.material;
    r.machiningMode = job.mode;
}

static std::string Inputs(const Job& job)
{
    HtmlTable table{ "example-inputs", { "Поле", "Значение", "Единица" }, {} };
    for (int column = 0; column < JobColumnCount; ++column) {
        std::string value = JobValue(job, static_cast<JobColumn>(column));
        // Fields the job leaves blank get no row: the example is a roughing job without a
        // roughness, so that field does not appear.
        if (value.empty()) continue;
        table.rows.push_back({ InputName(static_cast<JobColumn>(column)), Html(value),
                               InputUnit(static_cast<JobColumn>(column)) });
    }
    return TableHtml(table);
}

// The results page as the window shows it
static std::string Results(const CalcRecord& r)
{
    HtmlTable table{ "example-results", { "Результат", "Значение", "Единица" }, {} };
    for (const ResultField& field : ResultFields) {
        char number[NumberTextSize];
        table.rows.push_back({ Html(field.label), ProgramText(ResultText(r, field, number)), Html(field.unit) });
    }
    return TableHtml(table);
}

// Every working value the pass left, with toch-calc --explain's names
static std::string WorkingValueTable(const CalcRecord& r)
{
    HtmlTable table{ "example-working-values", { "Обозначение", "Значение", "Смысл", "Имя в toch-calc" }, {} };
    for (const WorkingValue& value : WorkingValues) {
        double number = r.*value.field;
        std::string text = value.isResult ? ResultNumber(number) : WorkingNumber(number);
        // The unit is tested first so that a value without one does not end in a stray space.
        if (*value.unit) text += std::string(" ") + value.unit;
        table.rows.push_back({ Html(value.symbol), Html(text), Html(value.meaningRu), Html(value.name) });
    }
    return TableHtml(table);
}

// A value on a shell's command line
static std::string ShellWord(const std::string& value)
{
    // Only a value with one of these characters is quoted: 16К20 stays bare, while a blank type of
    // two words gets quotes. An empty value would come back as no word at all, so TochCalcJob
    // leaves such options out.
    if (value.find_first_of(" '\"\\$`") == std::string::npos) return value;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the value closes the string, adds
    // an escaped quote and opens it again: a'b becomes 'a'\''b'.
    for (char c : value) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// toch-calc takes the job as the window does, and comes to the same results
static bool CheckedByTochCalc(const Job& job, const CalcRecord& window, std::string& error)
{
    // Builds a second record from the UTF-8 texts through toch-calc's own steps, in the order
    // begin, store each field, check the combination, finish, run. The window's record must
    // already have been through RunStages, as its results are the ones compared against.
    CalcRecord r;
    BeginJob(r);
    std::string message;
    for (int column = 0; column < JobColumnCount; ++column) {
        std::string value = JobValue(job, static_cast<JobColumn>(column));
        if (!value.empty() && !StoreJobField(r, static_cast<JobColumn>(column), value, message)) {
            error = std::string("toch-calc refuses --") + JobColumns[column].optionName + " of the example: " + message;
            return false;
        }
    }
    JobColumn column;
    if (!CheckJobCombination(r, column, message)) {
        error = "toch-calc refuses the example: " + message;
        return false;
    }
    FinishJob(r);
    RunStages(r);
    for (const ResultField& field : ResultFields) {
        char ours[NumberTextSize], theirs[NumberTextSize];
        // Compares the results as shown, not the raw numbers, so a difference too small to change
        // the printed text passes. Each text has its own buffer, so making one can't overwrite the
        // other.
        if (ResultText(r, field, theirs) != ResultText(window, field, ours)) {
            error = std::string("toch-calc computes another ") + field.csvName + " for the example";
            return false;
        }
    }
    return true;
}

// Lays the options out as one shell command, broken over several lines with a trailing backslash
// where it would grow too long.
static std::string TochCalcJob(const Job& job)
{
    std::string line = "toch-calc";
    std::string command;
    for (int column = 0; column < JobColumnCount; ++column) {
        std::string value = JobValue(job, static_cast<JobColumn>(column));
        if (value.empty()) continue;
        std::string word = std::string(" --") + JobColumns[column].optionName + " " + ShellWord(value);
        // Measured with Utf8Length because a Cyrillic letter takes two bytes in UTF-8 and would
        // count double by size(). The limit of 80 leaves out the space and backslash that end a
        // broken line.
        if (Utf8Length(line) + Utf8Length(word) > 80) {
            command += line + " \\\n";
            // Nine spaces, the length of the program's name; with the space that begins each word,
            // the options line up under the first one.
            line = "         ";
        }
        line += word;
    }
    // Escaped for HTML only now, after the shell quoting and the line breaking, so that entities
    // neither count towards the width nor get quoted.
    return "<pre class=\"command\">" + Html(command + line) + "</pre>\n";
}

// Gives the same job as a CSV header and one row. Here an empty value keeps its comma, unlike in
// TochCalcJob, since the position alone ties a value to its heading.
static std::string TochCalcBatch(const Job& job)
{
    std::string header, row;
    for (int column = 0; column < JobColumnCount; ++column) {
        if (column > 0) {
            header += ',';
            row += ',';
        }
        header += JobColumns[column].csvName;
        AppendCsvField(row, JobValue(job, static_cast<JobColumn>(column)));
    }
    return "<pre class=\"command\">" + Html(header + "\n" + row) + "</pre>\n";
}

// All checks come before the first fragment is added, so a failure leaves the list as it was.
bool AddWorkedExample(std::vector<Fragment>& fragments, std::string& error)
{
    const HandCheckedJob& checked = HandCheckedJobs[ExampleJob];
    const Job& job = checked.job;
    CalcRecord r;
    EnterJob(r, job);
    // Has to run before the check against toch-calc and before the fragments, which read the
    // results it leaves in the record.
    bool valid = RunStages(r);
    // Guards against ExampleJob being pointed at an unsuitable job: FinishingHighSpeedSteel16K20
    // would stop here for its mode, and BoringNegativeDepth for its depth of -2, which fails the
    // final check.
    if (!valid || r.cutterTypeIndex != ThroughTurningCutter || r.machiningMode != Roughing || !IsSteel(r.workMaterial)
        || !PassportOf(r.machineModelIndex)) {
        error = "the worked example needs a valid job of through turning a steel, roughing, on a built-in lathe";
        return false;
    }
    if (!CheckedByTochCalc(job, r, error)) return false;

    // These names are the ones the template's markers use; renaming one here without changing its
    // marker makes FillTemplate fail.
    fragments.push_back({ "example:inputs", Inputs(job) });
    fragments.push_back({ "example:steps", TraceSteps(r) });
    fragments.push_back({ "example:results", Results(r) });
    fragments.push_back({ "example:working-values", WorkingValueTable(r) });
    fragments.push_back({ "toch-calc:job", TochCalcJob(job) });
    fragments.push_back({ "toch-calc:batch", TochCalcBatch(job) });
    return true;
}
