// The worked example: one real pass of the calculation over a hand-checked
// job, every step from the inputs to the main time with the numbers the
// stages worked out, and toch-calc run on the same job.
#include "HelpFragments.h"
#include "HelpText.h"

#include "cli/JobColumns.h"
#include "cli/OutputBuffer.h"
#include "cli/WorkingValues.h"
#include "core/ListTexts.h"
#include "core/ResultFields.h"
#include "core/TextNumber.h"
#include "feed/FeedStages.h"
#include "feed/FeedTables.h"
#include "jobs/HandCheckedJobs.h"
#include "machine/MachinePassport.h"
#include "machine/MachineStages.h"
#include "machine/SpeedTables.h"
#include "pass/CalculationPass.h"
#include "power/PowerTables.h"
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
    if (column == WorkMaterialColumn) return Cp1251ToUtf8(WorkMaterialButtonText[job.material]);
    if (column == MachiningModeColumn)
        return Cp1251ToUtf8(job.mode == Finishing ? FinishingButtonText : RoughingButtonText);
    for (const auto& entry : JobTexts)
        if (entry.column == column) return Cp1251ToUtf8(job.*entry.text);
    return "";
}

// The job into the record as the input page puts it there
static void EnterJob(CalcRecord& r, const Job& job)
{
    r = CalcRecord{};
    EnterTypedFields(r, job);
    r.workMaterial  = job.material;
    r.machiningMode = job.mode;
}

// The band of a table that value falls in, as the help's tables name it
template <class Row, class Bound>
static std::string BandOf(std::span<const Row> rows, Bound Row::*upperBound, double value, const char* symbol)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (value <= rows[i].*upperBound)
            return BandText(symbol, i > 0 ? rows[i - 1].*upperBound : 0, i > 0, rows[i].*upperBound);
    return "";
}

static std::string Power(double base, double exponent, std::string (*format)(double) = WorkingNumber)
{
    return format(base) + "<sup>" + WorkingNumber(exponent) + "</sup>";
}

static std::string Line(const std::string& text) { return "<p class=\"formula\">" + text + "</p>\n"; }

static std::string Steps(const CalcRecord& r)
{
    const MachinePassport* lathe = PassportOf(r.machineModelIndex);
    std::string latheName = ProgramText(lathe->model);

    // The handbook feed before the lathe's series, and the spindle speed
    // before the lathe's speeds: the same stages without the lathe
    CalcRecord handbook = r;
    handbook.feed = 0;
    ChooseRoughingFeed(handbook);
    CalcRecord unfitted = r;
    unfitted.machineModelIndex = NoListEntry;
    ComputeSpindleSpeed(unfitted);

    std::string html = "<ol class=\"example\">\n";

    html += "<li><b>Глубина резания и длина хода.</b> Проходной резец снимает припуск за один проход:\n";
    html += Line("t = (D<sub>0</sub> − D) / 2 = (" + TableNumber(r.blankDiameter) + " − " + TableNumber(r.partDiameter)
                 + ") / 2 = " + ResultNumber(r.depthOfCut) + " мм, L = " + TableNumber(r.travelLength) + " мм");
    html += "</li>\n";

    html += "<li><b>Подача.</b> Таблица подач для сталей, строка "
          + BandOf(SteelRoughingFeedTable(), &RoughingFeedRow::partDiameterUpToMm, r.partDiameter, "D") + " мм, столбец "
          + BandOf(RoughingDepthBandTable(), &DepthBand::depthUpToMm, r.depthOfCut, "t") + " мм: S = "
          + TableNumber(handbook.feed) + " мм/об. Из ряда продольных подач станка " + latheName
          + " берётся наибольшая, не больше справочной:\n";
    html += Line("S = " + ResultNumber(r.feed) + " мм/об");
    html += "</li>\n";

    html += "<li><b>Скорость резания.</b> Поправочные коэффициенты:\n";
    html += Line("K<sub>mv</sub> = K<sub>г</sub> · (750 / σ<sub>в</sub>)<sup>n<sub>v</sub></sup> = "
                 + WorkingNumber(r.speedMaterialGroupFactor) + " · (750 / " + TableNumber(r.materialStrength) + ")<sup>"
                 + WorkingNumber(r.speedMaterialExponent) + "</sup> = " + WorkingNumber(r.speedMaterialFactor));
    html += Line("K<sub>пv</sub> = " + WorkingNumber(r.speedSurfaceFactor) + " (" + ProgramText(r.blankType)
                 + "), K<sub>иv</sub> = " + WorkingNumber(r.speedToolGradeFactor) + " (" + ProgramText(r.toolGrade)
                 + "), K<sub>φv</sub> = " + WorkingNumber(r.speedApproachFactor) + " (φ = " + std::to_string(r.approachAngle)
                 + "°), K<sub>φ1v</sub> = " + WorkingNumber(r.speedMinorApproachFactor) + " (φ<sub>1</sub> = "
                 + std::to_string(r.minorApproachAngle) + "°), K<sub>rv</sub> = " + WorkingNumber(r.speedNoseRadiusFactor)
                 + " (r = " + TableNumber(r.noseRadius) + " мм)");
    html += Line("K<sub>v</sub> = " + WorkingNumber(r.speedMaterialFactor) + " · " + WorkingNumber(r.speedSurfaceFactor)
                 + " · " + WorkingNumber(r.speedToolGradeFactor) + " · " + WorkingNumber(r.speedApproachFactor) + " · "
                 + WorkingNumber(r.speedMinorApproachFactor) + " · " + WorkingNumber(r.speedNoseRadiusFactor) + " = "
                 + WorkingNumber(r.speedCorrection));
    html += "Коэффициенты формулы для сталей при "
          + BandOf(TurningSpeedCoefficientTable(), &TurningSpeedRow::feedUpToMmPerRev, r.feed, "S")
          + " мм/об: C<sub>v</sub> = " + WorkingNumber(r.speedCoefficient) + ", x<sub>v</sub> = " + WorkingNumber(r.speedDepthExponent)
          + ", y<sub>v</sub> = " + WorkingNumber(r.speedFeedExponent) + ", m = " + WorkingNumber(r.toolLifeExponent) + ":\n";
    html += Line("V = C<sub>v</sub> · K<sub>v</sub> / (S<sup>y<sub>v</sub></sup> · t<sup>x<sub>v</sub></sup> · "
                 "T<sup>m</sup>) = "
                 + WorkingNumber(r.speedCoefficient) + " · " + WorkingNumber(r.speedCorrection) + " / ("
                 + Power(r.feed, r.speedFeedExponent) + " · " + Power(r.depthOfCut, r.speedDepthExponent) + " · "
                 + Power(ToolLifeMin, r.toolLifeExponent) + ") = " + ResultNumber(r.cuttingSpeed) + " м/мин");
    html += "</li>\n";

    html += "<li><b>Частота вращения и действительная скорость.</b>\n";
    html += Line("n = 1000 · V / (π · D<sub>0</sub>) = 1000 · " + ResultNumber(r.cuttingSpeed) + " / (π · "
                 + TableNumber(r.blankDiameter) + ") = " + ResultNumber(unfitted.spindleSpeed) + " мин<sup>-1</sup>");
    html += "Ближайшая меньшая частота станка " + latheName + ":\n";
    html += Line("n = " + ResultNumber(r.spindleSpeed) + " мин<sup>-1</sup>, V<sub>д</sub> = π · D<sub>0</sub> · n / 1000 = π · "
                 + TableNumber(r.blankDiameter) + " · " + TableNumber(r.spindleSpeed) + " / 1000 = "
                 + ResultNumber(r.actualSpeed) + " м/мин");
    html += "</li>\n";

    html += "<li><b>Сила резания.</b> Поправочные коэффициенты:\n";
    html += Line("K<sub>mp</sub> = (σ<sub>в</sub> / 750)<sup>n<sub>σ</sub></sup> = (" + TableNumber(r.materialStrength)
                 + " / 750)<sup>" + WorkingNumber(r.forceMaterialExponent) + "</sup> = " + WorkingNumber(r.forceMaterialFactor)
                 + ", K<sub>φp</sub> = " + WorkingNumber(r.forceApproachFactor) + ", K<sub>γp</sub> = "
                 + WorkingNumber(r.forceRakeFactor) + " (γ = " + std::to_string(r.rakeAngle) + "°), K<sub>rp</sub> = "
                 + WorkingNumber(r.forceNoseRadiusFactor));
    html += Line("K<sub>p</sub> = " + WorkingNumber(r.forceMaterialFactor) + " · " + WorkingNumber(r.forceApproachFactor)
                 + " · " + WorkingNumber(r.forceRakeFactor) + " · " + WorkingNumber(r.forceNoseRadiusFactor) + " = "
                 + WorkingNumber(r.forceCorrection));
    html += "Коэффициенты формулы: C<sub>p</sub> = " + WorkingNumber(r.forceCoefficient) + ", x<sub>p</sub> = "
          + WorkingNumber(r.forceDepthExponent) + ", y<sub>p</sub> = " + WorkingNumber(r.forceFeedExponent) + ", n<sub>p</sub> = "
          + WorkingNumber(r.forceSpeedExponent) + ":\n";
    html += Line("P<sub>z</sub> = 10 · C<sub>p</sub> · t<sup>x<sub>p</sub></sup> · S<sup>y<sub>p</sub></sup> · "
                 "V<sub>д</sub><sup>n<sub>p</sub></sup> · K<sub>p</sub> = 10 · "
                 + WorkingNumber(r.forceCoefficient) + " · " + Power(r.depthOfCut, r.forceDepthExponent) + " · "
                 + Power(r.feed, r.forceFeedExponent) + " · " + Power(r.actualSpeed, r.forceSpeedExponent, ResultNumber)
                 + " · " + WorkingNumber(r.forceCorrection) + " = " + ResultNumber(r.cuttingForce) + " Н");
    html += "</li>\n";

    html += "<li><b>Мощность.</b>\n";
    html += Line("N = P<sub>z</sub> · V<sub>д</sub> / (1020 · 60) = " + ResultNumber(r.cuttingForce) + " · "
                 + ResultNumber(r.actualSpeed) + " / 61200 = " + ResultNumber(r.cuttingPower) + " кВт");
    html += "Станок " + latheName + " допускает " + TableNumber(DriveOverloadAllowance) + " · N<sub>дв</sub> · η = "
          + TableNumber(DriveOverloadAllowance) + " · " + TableNumber(r.motorPower) + " · " + TableNumber(r.driveEfficiency)
          + " = " + WorkingNumber(DriveOverloadAllowance * r.motorPower * r.driveEfficiency) + " кВт: «"
          + ProgramText(r.verdict) + "».\n";
    html += "</li>\n";

    html += "<li><b>Основное время.</b> Врезание и перебег по таблице при φ = " + std::to_string(r.approachAngle) + "°, "
          + BandOf(TurningApproachAllowanceTable(), &AllowanceRow::depthUpToMm, r.depthOfCut, "t") + " мм: y = "
          + TableNumber(r.approachAllowance) + " мм.\n";
    html += Line("T<sub>0</sub> = (y + L) / (n · S) = (" + TableNumber(r.approachAllowance) + " + "
                 + TableNumber(r.travelLength) + ") / (" + TableNumber(r.spindleSpeed) + " · " + TableNumber(r.feed)
                 + ") = " + ResultNumber(r.mainTime) + " мин");
    html += "</li>\n</ol>\n";
    return html;
}

static std::string Inputs(const Job& job)
{
    HtmlTable table{ "example-inputs", { "Поле", "Значение", "Единица" }, {} };
    for (int column = 0; column < JobColumnCount; ++column) {
        std::string value = JobValue(job, static_cast<JobColumn>(column));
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
        if (*value.unit) text += std::string(" ") + value.unit;
        table.rows.push_back({ Html(value.symbol), Html(text), Html(value.meaningRu), Html(value.name) });
    }
    return TableHtml(table);
}

// A value on a shell's command line
static std::string ShellWord(const std::string& value)
{
    if (value.find_first_of(" '\"\\$`") == std::string::npos) return value;
    std::string quoted = "'";
    for (char c : value) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// toch-calc takes the job as the window does, and comes to the same results
static bool CheckedByTochCalc(const Job& job, const CalcRecord& window, std::string& error)
{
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
        if (ResultText(r, field, theirs) != ResultText(window, field, ours)) {
            error = std::string("toch-calc computes another ") + field.csvName + " for the example";
            return false;
        }
    }
    return true;
}

static std::string TochCalcJob(const Job& job)
{
    std::string line = "toch-calc";
    std::string command;
    for (int column = 0; column < JobColumnCount; ++column) {
        std::string value = JobValue(job, static_cast<JobColumn>(column));
        if (value.empty()) continue;
        std::string word = std::string(" --") + JobColumns[column].optionName + " " + ShellWord(value);
        if (Utf8Length(line) + Utf8Length(word) > 80) {
            command += line + " \\\n";
            line = "         ";
        }
        line += word;
    }
    return "<pre class=\"command\">" + Html(command + line) + "</pre>\n";
}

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

bool AddWorkedExample(std::vector<Fragment>& fragments, std::string& error)
{
    const HandCheckedJob& checked = HandCheckedJobs[ExampleJob];
    const Job& job = checked.job;
    CalcRecord r;
    EnterJob(r, job);
    bool valid = RunStages(r);
    if (!valid || r.cutterTypeIndex != ThroughTurningCutter || r.machiningMode != Roughing || !IsSteel(r.workMaterial)
        || !PassportOf(r.machineModelIndex)) {
        error = "the worked example needs a valid job of through turning a steel, roughing, on a built-in lathe";
        return false;
    }
    if (!CheckedByTochCalc(job, r, error)) return false;

    fragments.push_back({ "example:inputs", Inputs(job) });
    fragments.push_back({ "example:steps", Steps(r) });
    fragments.push_back({ "example:results", Results(r) });
    fragments.push_back({ "example:working-values", WorkingValueTable(r) });
    fragments.push_back({ "toch-calc:job", TochCalcJob(job) });
    fragments.push_back({ "toch-calc:batch", TochCalcBatch(job) });
    return true;
}
