// The trace page: the job's inputs, the tables the pass looked up, the
// steps with their numbers, the fitting to the lathe, the final check and
// the verdict, with two small pictures, then every working value as
// toch-calc --explain lists it. Made from the record alone, so the window,
// the browser page and toch-calc give the same bytes for the same job.
#include "Trace.h"

#include "HtmlText.h"

#include "words/Diagnosis.h"
#include "words/Messages.h"
#include "words/WorkingValues.h"
#include "text/Cp1251.h"
#include "core/ListTexts.h"
#include "core/TextNumber.h"
#include "machine/MachinePassport.h"
#include "power/PowerTables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Goes into the page's head as it stands, so the page needs no separate style sheet. The print
// rules keep rows, formulas and pictures whole at a page break, let a table break between its
// rows, and have the thead written by TableStart repeated on the next sheet.
static const char PageStyle[] = R"(<style>
body { font: 11pt/1.4 "DejaVu Sans", Arial, sans-serif; margin: 1.5em auto; max-width: 50em; padding: 0 1em; color: #111; }
h1 { font-size: 1.5em; margin: 0 0 0.2em; }
h2 { font-size: 1.15em; margin: 1.4em 0 0.4em; border-bottom: 1px solid #999; }
table { border-collapse: collapse; margin: 0.4em 0; width: 100%; }
caption { text-align: left; font-weight: bold; padding: 0.2em 0; }
th, td { border: 1px solid #aaa; padding: 0.15em 0.4em; text-align: left; vertical-align: top; }
th { background: #eee; }
td.number { text-align: right; white-space: nowrap; }
.formula { margin: 0.2em 0 0.2em 1.5em; }
.fails { color: #a00; font-weight: bold; }
.passes { color: #060; }
.note { color: #444; }
svg { display: block; margin: 0.4em 0; max-width: 100%; }
svg text { font: 11px "DejaVu Sans", Arial, sans-serif; }
@page { size: A4; margin: 15mm; }
@media print {
  body { margin: 0; max-width: none; padding: 0; font-size: 10pt; }
  thead { display: table-header-group; }
  tr, .formula, svg, li { break-inside: avoid; }
  h2 { break-after: avoid; }
  table, caption { break-inside: auto; }
  caption { break-after: avoid; }
}
</style>
)";

// A number in a picture's coordinates
static std::string Coordinate(double value)
{
    // One decimal is a tenth of a viewBox unit, so rounding shifts a mark by at most 0.05 of a
    // pixel at the picture's full size.
    char text[NumberTextSize];
    return std::string(text, FormatFixed(value, 1, text));
}

// A value as --explain writes it
static std::string Explained(double value)
{
    char text[WorkingValueTextSize];
    return std::string(text, FormatWorkingValue(value, text));
}

// An empty unit leaves the value without a trailing blank. unit is read at once, so it must not be
// null. Nothing is escaped here: a caller with plain text wraps the result in Html, as Explanation
// does.
static std::string WithUnit(const std::string& value, const char* unit)
{
    return *unit ? value + " " + unit : value;
}

// Cells are inserted unescaped because some carry markup of their own, such as the spans from
// Given or the subscripts in the field names. Plain text has to go through Html or ProgramText
// before it gets here.
static std::string Row(std::initializer_list<std::string> cells)
{
    std::string html = "<tr>";
    for (const std::string& cell : cells) html += "<td>" + cell + "</td>";
    return html + "</tr>\n";
}

// Leaves the table and its tbody open: the caller appends rows made by Row and then TableEnd,
// which closes both. The id, caption and headings are inserted unescaped.
static std::string TableStart(const char* id, const char* caption, std::initializer_list<const char*> head)
{
    std::string html = std::string("<table id=\"") + id + "\">\n<caption>" + caption + "</caption>\n<thead><tr>";
    for (const char* cell : head) html += std::string("<th>") + cell + "</th>";
    return html + "</tr></thead>\n<tbody>\n";
}

static const char TableEnd[] = "</tbody>\n</table>\n";

// A text of the record or "не задано"
static std::string Given(const char* cp1251)
{
    // The pointer must not be null; an empty text selects the note. The note is already UTF-8 and
    // HTML, so it bypasses ProgramText, which would read its bytes as Windows-1251 and escape its
    // tags.
    return *cp1251 ? ProgramText(cp1251) : std::string("<span class=\"note\">не задано</span>");
}

// The record keeps one extent field for the different cutters, and the cutter type decides what it
// means. An index without a case of its own is labelled as a length.
static const char* ExtentName(const CalcRecord& r)
{
    switch (r.cutterTypeIndex) {
    case FacingCutter:     return "Припуск на подрезку h";
    case PartingOffCutter:
    case GroovingCutter:   return "Ширина резца b";
    default:               return "Длина обработки L";
    }
}

// Texts pass through Given, so an empty one is shown as not given. Numbers have no such mark: a
// zero appears as 0.
std::string TraceInputs(const CalcRecord& r)
{
    // materialStrength holds a hardness for cast iron and a tensile strength for other materials,
    // so the label and the unit must switch together.
    bool castIron = IsCastIron(r.workMaterial);
    // The range is tested before the array is read, so an index outside CarbonSteel to
    // MalleableCastIron gives an empty text, which Given turns into its note, and not a read past
    // the array.
    const char* material = r.workMaterial >= CarbonSteel && r.workMaterial <= MalleableCastIron
                         ? WorkMaterialButtonText[r.workMaterial] : "";
    const char* mode = r.machiningMode == Finishing ? FinishingButtonText
                     : r.machiningMode == Roughing  ? RoughingButtonText : "";
    std::string html = TableStart("trace-inputs", "Исходные данные", { "Поле", "Значение", "Единица" });
    html += Row({ "Тип резца", Given(r.cutterType), "" });
    html += Row({ "Марка инструментального материала", Given(r.toolGrade), "" });
    html += Row({ "Модель станка", Given(r.machineModel), "" });
    html += Row({ "Обрабатываемый материал", Given(material), "" });
    html += Row({ castIron ? "Твёрдость HB" : "Предел прочности σ<sub>в</sub>", TableNumber(r.materialStrength),
                  castIron ? "HB" : "МПа" });
    html += Row({ "Вид обработки", Given(mode), "" });
    html += Row({ "Вид заготовки", Given(r.blankType), "" });
    html += Row({ "Шероховатость Ra", Given(r.roughnessText), "мкм" });
    html += Row({ "Диаметр детали D", TableNumber(r.partDiameter), "мм" });
    html += Row({ "Диаметр заготовки D<sub>0</sub>", TableNumber(r.blankDiameter), "мм" });
    html += Row({ ExtentName(r), Given(r.extentText), "мм" });
    html += Row({ "Передний угол γ", std::to_string(r.rakeAngle), "°" });
    html += Row({ "Задний угол α", std::to_string(r.clearanceAngle), "°" });
    html += Row({ "Угол наклона кромки λ", std::to_string(r.inclinationAngle), "°" });
    html += Row({ "Главный угол в плане φ", std::to_string(r.approachAngle), "°" });
    html += Row({ "Вспомогательный угол в плане φ<sub>1</sub>", std::to_string(r.minorApproachAngle), "°" });
    html += Row({ "Радиус при вершине r", TableNumber(r.noseRadius), "мм" });
    return html + TableEnd;
}

static std::string Lookups(const CalcRecord& r)
{
    std::string html = TableStart("trace-lookups", "Таблицы справочника и ряды станка, по которым шёл расчёт",
                                  { "Таблица", "Строка", "По данным" });
    for (int i = 0; i < r.lookups.count; ++i) {
        const TableLookup& lookup = r.lookups.lookups[i];
        // The record counts rows from 0 and the page from 1, so row 2 is shown as 3. NoRow is
        // tested first, because it marks a failed lookup and is no index to add to.
        std::string row = lookup.row == NoRow ? std::string("<span class=\"fails\">нет строки</span>")
                                              : std::to_string(lookup.row + 1);
        html += Row({ Html(std::string("по ") + HandbookTableName(lookup.table)), row,
                      Html(LookupInputsText(lookup, r)) });
    }
    // Without this row a record with no lookups would leave a heading over an empty table.
    if (r.lookups.count == 0) html += Row({ "расчёт не обращался к таблицам", "", "" });
    return html + TableEnd;
}

// The series of the lathe as a line of values, the one taken in bold and its
// neighbours named
static std::string SeriesFit(const char* title, const Series& series, const TableLookup* lookup, const char* unit)
{
    // lookup is null when the caller has none for this series; the values are then listed with
    // nothing in bold, and the closing note says that no value was fitted.
    std::string html = std::string("<p><b>") + title + "</b>";
    // A stepless series keeps the two ends of its range in values[0] and values[1]; any other
    // keeps its steps in values[0] to values[count - 1].
    if (series.stepless) {
        html += " — бесступенчато от " + Explained(series.values[0]) + " до " + Explained(series.values[1]) + " " + unit;
    } else {
        html += ":";
        for (int i = 0; i < series.count; ++i) {
            // A lookup's row is an index into this same series, so it must be passed only with the
            // series it was made from.
            bool taken = lookup && lookup->row == i;
            html += std::string(" ") + (taken ? "<b>" : "") + Explained(series.values[i]) + (taken ? "</b>" : "");
        }
        html += std::string(" ") + unit;
    }
    html += ".";
    // keys[0] holds the computed value that was looked up. With no key there is nothing to set
    // against the series, and the note is written instead.
    if (lookup && lookup->keyCount > 0) {
        html += " Расчётное значение " + WithUnit(Explained(lookup->keys[0].value), unit);
        // This case has to come first: the next branch uses row as an index into the values.
        if (lookup->row == NoRow) {
            html += std::string(": <span class=\"fails\">ряд не даёт для него значения</span>");
        } else if (!series.stepless) {
            // A dash stands for the missing neighbour at either end of the series. For the values
            // 0.1, 0.2, 0.3 and row 1 the text names 0.1 and 0.3 as neighbours and 0.2 as taken;
            // for row 0 it names a dash and 0.2.
            int row = lookup->row;
            html += std::string(", соседние значения ряда: ") + (row > 0 ? Explained(series.values[row - 1]) : "—") + " и "
                  + (row + 1 < series.count ? Explained(series.values[row + 1]) : "—") + "; взято "
                  + WithUnit(Explained(series.values[row]), unit);
        } else {
            html += ", взято оно само или ближайшая граница диапазона";
        }
        html += ".";
    } else {
        html += " <span class=\"note\">По этому ряду расчёт значение не подбирал.</span>";
    }
    return html + "</p>\n";
}

// The lathe's spindle speeds on a logarithmic axis, the computed speed and
// the chosen one marked; a stepless range is a band.
static std::string SpindleSpeedPicture(const Series& series, double computed, double chosen)
{
    // The axis runs from 20 to 620 in a viewBox 640 wide. Its height is also written out in the
    // markup below, in the line at 50 and the ticks from 44 to 56, so a change of axis has to be
    // made there too.
    const double left = 20, right = 620, axis = 50;
    // Takes the series to be ascending, not empty and above zero, since the scale is made from
    // logarithms of its ends.
    double lowest = series.values[0], highest = series.values[series.count - 1];
    // The scale widens to hold both marks, so a computed speed above the lathe's highest still
    // falls inside the picture. Values that are not finite or not positive have no place on a
    // logarithmic axis and are skipped.
    for (double value : { computed, chosen })
        if (std::isfinite(value) && value > 0) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    // The ten per cent added at each end keeps the outermost marks off the ends of the axis. It
    // also keeps to above from when lowest equals highest, so that x does not divide by zero.
    double from = std::log(lowest / 1.1), to = std::log(highest * 1.1);
    // Equal ratios take equal distances. With lowest 10 and highest 1000, from is ln 9.09 = 2.207
    // and to is ln 1100 = 7.003, so 100 lands at 20 + (4.605 - 2.207) / 4.796 * 600 = 320, the
    // middle of the axis.
    auto x = [&](double value) { return left + (std::log(value) - from) / (to - from) * (right - left); };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"96\" viewBox=\"0 0 640 96\" role=\"img\" "
                      "aria-label=\"Ряд частот вращения станка\">\n";
    svg += "<line x1=\"" + Coordinate(left) + "\" y1=\"50\" x2=\"" + Coordinate(right) + "\" y2=\"50\" stroke=\"#555\"/>\n";
    if (series.stepless) {
        svg += "<rect x=\"" + Coordinate(x(series.values[0])) + "\" y=\"42\" width=\""
             + Coordinate(x(series.values[1]) - x(series.values[0])) + "\" height=\"16\" fill=\"#9bc\"/>\n";
        for (int i = 0; i < 2; ++i)
            svg += "<text x=\"" + Coordinate(x(series.values[i])) + "\" y=\"74\" text-anchor=\"middle\">"
                 + Explained(series.values[i]) + "</text>\n";
    } else {
        for (int i = 0; i < series.count; ++i) {
            std::string at = Coordinate(x(series.values[i]));
            svg += "<line x1=\"" + at + "\" y1=\"44\" x2=\"" + at + "\" y2=\"56\" stroke=\"#333\"/>\n";
            // Each step gets a tick, but only indices 0, 4, 8 and so on and the last get a number,
            // to leave room between the labels.
            if (i == 0 || i == series.count - 1 || i % 4 == 0)
                svg += "<text x=\"" + at + "\" y=\"74\" text-anchor=\"middle\">" + Explained(series.values[i]) + "</text>\n";
        }
    }
    // Repeats the test that guarded the scale, because x takes a logarithm. The NAN that Fitting
    // passes when there is no computed speed ends here, with no line drawn.
    if (std::isfinite(computed) && computed > 0) {
        std::string at = Coordinate(x(computed));
        svg += "<line x1=\"" + at + "\" y1=\"18\" x2=\"" + at + "\" y2=\"60\" stroke=\"#c00\" stroke-dasharray=\"3,2\"/>\n";
        svg += "<text x=\"" + at + "\" y=\"14\" text-anchor=\"middle\" fill=\"#c00\">расчётная " + ResultNumber(computed)
             + "</text>\n";
    }
    // Comes after the dashed line because SVG paints later shapes on top, so the dot stays visible
    // where the speeds coincide. The two labels sit above and below the axis and do not collide
    // then.
    if (std::isfinite(chosen) && chosen > 0) {
        std::string at = Coordinate(x(chosen));
        svg += "<circle cx=\"" + at + "\" cy=\"" + Coordinate(axis) + "\" r=\"5\" fill=\"#06c\"/>\n";
        svg += "<text x=\"" + at + "\" y=\"90\" text-anchor=\"middle\" fill=\"#06c\">станка " + Explained(chosen)
             + " мин⁻¹</text>\n";
    }
    return svg + "</svg>\n";
}

// The cutting power as a bar against the lathe's allowance
static std::string PowerPicture(double power, double allowance)
{
    // These match the frame's x of 20 and width of 600 in the markup below and have to change with
    // them.
    const double left = 20, right = 620;
    // The larger value plus 15 per cent spans the frame, so neither mark reaches its right edge.
    // With a power of 6 and an allowance of 9, top is 10.35 and the allowance line stands at 20 +
    // 9 / 10.35 * 600 = 541.7. A power that is not finite counts as 0 here; x divides by top, so
    // the allowance must then be above zero.
    double top = std::max(allowance, std::isfinite(power) && power > 0 ? power : 0) * 1.15;
    auto x = [&](double value) { return left + value / top * (right - left); };
    // The same comparison as in Verdict, so the bar's colour agrees with the sign in the sentence
    // above it; a power equal to the allowance is possible.
    bool possible = power <= allowance;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"64\" viewBox=\"0 0 640 64\" role=\"img\" "
                      "aria-label=\"Мощность резания и допустимая мощность станка\">\n";
    svg += "<rect x=\"20\" y=\"16\" width=\"600\" height=\"20\" fill=\"#eee\" stroke=\"#999\"/>\n";
    if (std::isfinite(power) && power > 0)
        svg += "<rect x=\"20\" y=\"16\" width=\"" + Coordinate(x(power) - left) + "\" height=\"20\" fill=\""
             + (possible ? "#6a6" : "#c44") + "\"/>\n";
    std::string at = Coordinate(x(allowance));
    svg += "<line x1=\"" + at + "\" y1=\"8\" x2=\"" + at + "\" y2=\"44\" stroke=\"#000\" stroke-width=\"2\"/>\n";
    // The label ends at the allowance line and runs to the left, since the line can stand near the
    // right edge of the picture.
    svg += "<text x=\"" + at + "\" y=\"58\" text-anchor=\"end\">1,2 · Nдв · η = " + WorkingNumber(allowance) + " кВт</text>\n";
    svg += "<text x=\"24\" y=\"31\">N = " + ResultNumber(power) + " кВт</text>\n";
    return svg + "</svg>\n";
}

static std::string Fitting(const CalcRecord& r)
{
    const MachinePassport* lathe = PassportOf(r.machineModelIndex);
    std::string html = "<h2>Подбор по паспорту станка</h2>\n";
    // Returns before lathe is first dereferenced; the series and the picture below need a
    // passport.
    if (!lathe) return html + "<p class=\"fails\">Станок не выбран: подача и частота вращения не подбирались.</p>\n";
    html += "<p>Станок " + ProgramText(lathe->model) + ": N<sub>дв</sub> = " + Explained(lathe->motorPower)
          + " кВт, η = " + Explained(lathe->driveEfficiency) + ".</p>\n";
    const TableLookup* feed = FindLookup(r.lookups, HandbookTable::LatheFeeds);
    // The pass leaves one feed lookup for two series, and the cutter type tells which of them it
    // belongs to. The other series gets null, so no value in it is marked as taken.
    bool across = FeedsAcrossAxis(r.cutterTypeIndex);
    html += SeriesFit("Продольные подачи, мм/об", lathe->longitudinalFeeds, across ? nullptr : feed, "мм/об");
    html += SeriesFit("Поперечные подачи, мм/об", lathe->crossFeeds, across ? feed : nullptr, "мм/об");
    const TableLookup* speed = FindLookup(r.lookups, HandbookTable::LatheSpindleSpeeds);
    html += SeriesFit("Частоты вращения, мин⁻¹", lathe->spindleSpeeds, speed, "мин -1");
    // NAN says that no speed was computed. The chosen speed comes from the record and not from the
    // lookup, so the picture can show it without the computed one.
    double computed = speed && speed->keyCount > 0 ? speed->keys[0].value : NAN;
    html += SpindleSpeedPicture(lathe->spindleSpeeds, computed, r.spindleSpeed);
    return html;
}

static std::string FinalCheck(const CalcRecord& r)
{
    std::string html = "<h2>Проверка результатов</h2>\n<p>Каждая из девяти величин должна быть конечным числом больше нуля.</p>\n";
    html += TableStart("trace-check", "Девять величин проверки", { "Величина", "Значение", "Итог" });
    bool valid = true;
    for (int i = 0; i < FinalCheckValueCount; ++i) {
        FinalCheckItem item = FinalCheckValue(r, i);
        // A failed value does not end the loop, so the table lists each value with its own
        // reasons, and valid remembers that one failed.
        valid = valid && item.passes;
        std::string verdict = item.passes ? std::string("<span class=\"passes\">верно</span>")
                                          : "<span class=\"fails\">неверно: " + Html(item.reasons) + "</span>";
        html += Row({ Html(item.name), WithUnit(Explained(item.value), item.unit), verdict });
    }
    html += TableEnd;
    if (!valid) {
        html += "<p class=\"fails\">Расчёт не прошёл проверку: " + Html(FailureReasons(r)) + ".</p>\n";
    }
    // Asked for whether or not the check passed, since a valid result can carry a warning as well.
    std::string warnings = Warnings(r);
    if (!warnings.empty()) html += "<p><b>Предупреждение:</b> " + Html(warnings) + ".</p>\n";
    return html;
}

static std::string Verdict(const CalcRecord& r)
{
    std::string html = "<h2>Заключение о мощности</h2>\n";
    // With no lathe there is no allowance to compare with, so the power stands alone and the bar
    // picture is left out.
    if (!PassportOf(r.machineModelIndex))
        return html + "<p>N = " + ResultNumber(r.cuttingPower) + " кВт; станок не выбран, сравнить не с чем.</p>\n";
    // Uses the motor power and efficiency kept in the record, while Fitting prints those of the
    // passport. With a factor of 1.2, 10 kW and 0.75 the allowance is 9 kW. PowerPicture's label
    // spells the factor out as 1,2, so the constant and that text have to change together.
    double allowance = DriveOverloadAllowance * r.motorPower * r.driveEfficiency;
    // The verdict may be null as well as empty, and null is tested first because the second test
    // reads the text.
    html += "<p>N = " + ResultNumber(r.cuttingPower) + " кВт " + (r.cuttingPower <= allowance ? "≤" : "&gt;") + " "
          + TableNumber(DriveOverloadAllowance) + " · " + TableNumber(r.motorPower) + " · " + TableNumber(r.driveEfficiency)
          + " = " + WorkingNumber(allowance) + " кВт: " + (r.verdict && *r.verdict ? "«" + ProgramText(r.verdict) + "»" : "заключения нет")
          + ".</p>\n";
    return html + PowerPicture(r.cuttingPower, allowance);
}

// Every value toch-calc --explain prints, with its texts
static std::string Explanation(const CalcRecord& r)
{
    std::string html = "<h2>Все величины расчёта</h2>\n<p>Как их выводит <code>toch-calc --explain</code>.</p>\n";
    html += TableStart("trace-working-values", "Исходные данные, как их прочёл расчёт, и рабочие величины",
                       { "Обозначение", "Значение", "Имя в toch-calc", "Смысл" });
    // The inputs come with their values already written as text, so they do not pass through
    // Explained as the working values below do. Both loops fill the same four columns.
    for (const ExplainedValue& value : InputsAsRead(r))
        html += Row({ Html(value.symbol), Html(WithUnit(value.value, value.unit)), Html(value.name), Html(value.meaningRu) });
    // An entry names its field by a member pointer, read from this record with r.*value.field, so
    // a value added to WorkingValues appears on the page with no change here.
    for (const WorkingValue& value : WorkingValues)
        html += Row({ Html(value.symbol), Html(WithUnit(Explained(r.*value.field), value.unit)), Html(value.name),
                      Html(value.meaningRu) });
    return html + TableEnd;
}

std::string TracePage(const CalcRecord& r)
{
    // The page is data: in Russian whoever makes it, the same bytes everywhere
    RussianData russian;
    // russian is constructed before the first text is made and lives until the function returns,
    // so the sections below are built while it is in force. operationKind may be null; the words
    // used in its place are UTF-8 already and skip ProgramText.
    std::string title = r.operationKind ? ProgramText(r.operationKind) : std::string("операция не определена");
    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>Ход расчёта — toch</title>\n";
    html += PageStyle;
    html += "</head>\n<body>\n<h1>Ход расчёта</h1>\n<p>" + title;
    // Tested for an empty text and not for null, unlike operationKind, so it must point to a text.
    if (*r.machineModel) html += ", станок " + ProgramText(r.machineModel);
    html += ".</p>\n";
    // From here on each section takes the record and returns its own finished piece of HTML with
    // its tables closed. None uses another's result, so the order of these calls only sets the
    // order on the page.
    html += TraceInputs(r);
    html += "<h2>Таблицы и ряды</h2>\n" + Lookups(r);
    html += "<h2>Расчёт по шагам</h2>\n" + TraceSteps(r);
    html += Fitting(r);
    html += Verdict(r);
    html += FinalCheck(r);
    html += Explanation(r);
    return html + "</body>\n</html>\n";
}
