/*
 * Explains a calculated job by listing its inputs, then the numbers of each stage with symbol,
 * unit, name and meaning in Russian and English. AppendExplanation walks one table, WorkingValues,
 * whose rows point at members of the record, and begins a new heading when the stage changes. The
 * line helpers put numbers and codes into the same columns, and FormatWorkingValue gives the
 * numbers one form. Nothing is calculated here: the record must have been through its stages
 * before.
 */
#include "WorkingValues.h"

#include "OutputBuffer.h"
#include "Utf8Literal.h"
#include "core/Cp1251.h"
#include "core/TextNumber.h"
#include "machine/MachinePassport.h"

#include <charconv>
#include <cmath>
#include <string>

// AppendExplanation compares these headings by address, not by content, so rows of one stage must
// share one of these pointers. They stand above WorkingValues because the table copies them, and
// objects in one source file are initialised from top to bottom.
static const char* const DepthStage   = Utf8(u8"Глубина резания и путь резца (depth of cut and travel)");
static const char* const FeedStage    = Utf8(u8"Подача (feed)");
static const char* const LatheStage   = Utf8(u8"Паспорт станка (lathe passport)");
static const char* const SpeedStage   = Utf8(u8"Скорость резания, V = Cv·Kv / (S^y·t^x·T^m), T = 60 мин (cutting speed)");
static const char* const SpindleStage = Utf8(u8"Частота вращения и действительная скорость (spindle speed and actual speed)");
static const char* const ForceStage   = Utf8(u8"Сила резания, Pz = 10·Cp·t^x·S^y·V^n·Kp (cutting force)");
static const char* const PowerStage   = Utf8(u8"Мощность, N = Pz·V / 61200 (cutting power)");
static const char* const TimeStage    = Utf8(u8"Основное время, T0 = (y + L) / (n·S) (main time)");

// The member's name is used twice, as the pointer that reads the number and, through #field, as
// the printed name, so the two cannot drift apart. The symbol, unit and Russian text must be u8
// literals, as Utf8 accepts no others; the English text is a plain literal and should stay within
// ASCII.
#define ENTRY(field, symbol, unit, ru, en, stage) \
    { &CalcRecord::field, #field, Utf8(symbol), Utf8(unit), Utf8(ru), en, stage, false }
// The same row as ENTRY but with the last flag true, for the numbers that the results page shows
// as well.
#define RESULT(field, symbol, unit, ru, en, stage) \
    { &CalcRecord::field, #field, Utf8(symbol), Utf8(unit), Utf8(ru), en, stage, true }

// The order of the rows is the order of printing. Rows of one stage must stay together, since a
// stage that came back after another would get its heading a second time. When WorkingValueCount
// is raised, the row has to be added too: a missing one would be an element of null pointers that
// AppendExplanation then reads.
const WorkingValue WorkingValues[WorkingValueCount] = {
    RESULT(depthOfCut, u8"t", u8"мм", u8"глубина резания", "depth of cut", DepthStage),
    ENTRY(travelLength, u8"L", u8"мм", u8"длина рабочего хода резца", "travel of the cutter at the working feed", DepthStage),

    RESULT(feed, u8"S", u8"мм/об", u8"подача по справочной таблице, подобранная по ряду подач станка",
          "handbook feed, lowered to the lathe's feed series", FeedStage),

    ENTRY(motorPower, u8"Nдв", u8"кВт", u8"мощность главного двигателя", "power of the main motor", LatheStage),
    ENTRY(driveEfficiency, u8"η", u8"", u8"КПД главного привода", "efficiency of the main drive", LatheStage),

    ENTRY(speedMaterialGroupFactor, u8"Kг", u8"", u8"коэффициент группы стали (только стали)",
          "group factor of the steel (steels only)", SpeedStage),
    ENTRY(speedMaterialExponent, u8"nv", u8"", u8"показатель степени в Kmv", "exponent of the strength ratio in Kmv",
          SpeedStage),
    ENTRY(speedMaterialFactor, u8"Kmv", u8"", u8"коэффициент обрабатываемого материала: Kг·(750/σ)^nv, (190/HB)^nv или (150/HB)^nv",
          "work-material factor", SpeedStage),
    ENTRY(speedSurfaceFactor, u8"Kпv", u8"", u8"коэффициент состояния поверхности заготовки", "blank-surface factor",
          SpeedStage),
    ENTRY(speedToolGradeFactor, u8"Kиv", u8"", u8"коэффициент марки инструментального материала", "tool-grade factor",
          SpeedStage),
    ENTRY(speedApproachFactor, u8"Kφv", u8"", u8"коэффициент главного угла в плане φ", "main approach angle factor",
          SpeedStage),
    ENTRY(speedMinorApproachFactor, u8"Kφ1v", u8"", u8"коэффициент вспомогательного угла в плане φ1",
          "secondary approach angle factor", SpeedStage),
    ENTRY(speedNoseRadiusFactor, u8"Krv", u8"", u8"коэффициент радиуса при вершине r", "nose radius factor", SpeedStage),
    ENTRY(speedCorrection, u8"Kv", u8"", u8"общий поправочный коэффициент: Krv·Kφ1v·Kφv·Kиv·Kпv·Kmv",
          "correction, the product of the six factors", SpeedStage),
    ENTRY(speedCoefficient, u8"Cv", u8"", u8"коэффициент формулы скорости", "coefficient of the speed law", SpeedStage),
    ENTRY(speedDepthExponent, u8"x", u8"", u8"показатель степени глубины (нет у отрезных резцов)",
          "exponent of the depth of cut (none for cut-off cutters)", SpeedStage),
    ENTRY(speedFeedExponent, u8"y", u8"", u8"показатель степени подачи", "exponent of the feed", SpeedStage),
    ENTRY(toolLifeExponent, u8"m", u8"", u8"показатель степени стойкости", "exponent of the tool life", SpeedStage),
    RESULT(cuttingSpeed, u8"V", u8"м/мин", u8"скорость резания", "cutting speed", SpeedStage),

    RESULT(spindleSpeed, u8"n", u8"мин -1", u8"частота вращения 1000·V/(π·D0), пониженная до ряда станка",
          "spindle speed 1000 V/(pi D0), lowered to the lathe's series", SpindleStage),
    RESULT(actualSpeed, u8"Vд", u8"м/мин", u8"действительная скорость резания π·D0·n/1000", "actual cutting speed",
          SpindleStage),

    ENTRY(forceCoefficient, u8"Cp", u8"", u8"коэффициент формулы силы", "coefficient of the force law", ForceStage),
    ENTRY(forceDepthExponent, u8"x", u8"", u8"показатель степени глубины", "exponent of the depth of cut", ForceStage),
    ENTRY(forceFeedExponent, u8"y", u8"", u8"показатель степени подачи", "exponent of the feed", ForceStage),
    ENTRY(forceSpeedExponent, u8"n", u8"", u8"показатель степени скорости", "exponent of the actual speed", ForceStage),
    ENTRY(forceMaterialExponent, u8"nσ", u8"", u8"показатель степени в Kmp", "exponent of the material factor",
          ForceStage),
    ENTRY(forceMaterialFactor, u8"Kmp", u8"", u8"коэффициент обрабатываемого материала: (σ/750)^nσ, (HB/190)^nσ или (HB/150)^nσ",
          "work-material factor", ForceStage),
    ENTRY(forceApproachFactor, u8"Kφp", u8"", u8"коэффициент главного угла в плане φ", "main approach angle factor",
          ForceStage),
    ENTRY(forceRakeFactor, u8"Kγp", u8"", u8"коэффициент переднего угла γ", "rake angle factor", ForceStage),
    ENTRY(forceNoseRadiusFactor, u8"Krp", u8"", u8"коэффициент радиуса при вершине r", "nose radius factor",
          ForceStage),
    ENTRY(forceCorrection, u8"Kp", u8"", u8"общий поправочный коэффициент: Krp·Kγp·Kφp·Kmp",
          "correction, the product of the four factors", ForceStage),
    RESULT(cuttingForce, u8"Pz", u8"Н", u8"сила резания", "cutting force", ForceStage),

    RESULT(cuttingPower, u8"N", u8"кВт", u8"мощность резания; обработка возможна при N ≤ 1.2·Nдв·η",
          "cutting power; the lathe can take up to 1.2 times its motor power times efficiency", PowerStage),

    ENTRY(approachAllowance, u8"y", u8"мм", u8"величина врезания и перебега", "approach allowance (run-in and overrun)",
          TimeStage),
    RESULT(mainTime, u8"T0", u8"мин", u8"основное время одного прохода", "main time of one pass", TimeStage),
};

#undef ENTRY
#undef RESULT

// A number added to the record must get its line here; the two texts are
// results alone.
static_assert(sizeof(StageValues) == WorkingValueCount * sizeof(double) + 2 * sizeof(const char*),
              "every working value is explained");

// Ten significant digits, without trailing zeros, whatever the locale: 636.61977236758 becomes
// 636.6197724, and 0.30000000000000004 becomes 0.3. The text gets a closing null byte that the
// returned length does not count, so text must have room for WorkingValueTextSize bytes.
std::size_t FormatWorkingValue(double value, char* text)
{
    // Infinity and NaN take the wording of the results page instead of the "inf" or "nan" that
    // to_chars would write.
    if (!std::isfinite(value)) {
        // The page's word is Windows-1251; the terminal and the CSV want UTF-8.
        char word[NumberTextSize];
        std::string utf8 = Cp1251ToUtf8(std::string_view(word, FormatResult(value, word)));
        // string::copy adds no null byte, so one byte is held back and written by the next line.
        std::size_t length = utf8.copy(text, WorkingValueTextSize - 1);
        text[length] = '\0';
        return length;
    }
    // The end given to to_chars is one short of the buffer. Even if the number did not fit, ptr
    // would be that end, and the null byte would still land inside.
    std::to_chars_result written =
        std::to_chars(text, text + WorkingValueTextSize - 1, value, std::chars_format::general, 10);
    *written.ptr = '\0';
    return static_cast<std::size_t>(written.ptr - text);
}

static void AppendValueLine(std::string& out, const char* symbol, std::string_view value, const char* unit,
                            const char* name, const char* meaningRu, const char* meaningEn)
{
    // Value and unit are joined before padding so that they share one column: 630 with "мин -1"
    // takes 10 of the 22 places. A number without a unit gets no blank after it.
    std::string valueWithUnit(value);
    if (*unit) {
        valueWithUnit += ' ';
        valueWithUnit += unit;
    }
    out += "  ";
    // With the two leading blanks, the widths 6, 22 and 26 start the meaning after 56 places. The
    // longest names in the table, such as speedMaterialGroupFactor, have 24 letters, which leaves
    // two blanks before the meaning; a longer name needs a wider column.
    AppendPadded(out, symbol, 6);
    AppendPadded(out, valueWithUnit, 22);
    AppendPadded(out, name, 26);
    out += meaningRu;
    out += " / ";
    out += meaningEn;
    out += '\n';
}

static void AppendNumberLine(std::string& out, const char* symbol, double value, const char* unit, const char* name,
                             const char* meaningRu, const char* meaningEn)
{
    char text[WorkingValueTextSize];
    std::size_t length = FormatWorkingValue(value, text);
    AppendValueLine(out, symbol, std::string_view(text, length), unit, name, meaningRu, meaningEn);
}

static void AppendCodeLine(std::string& out, int code, const char* name, const char* meaningRu, const char* meaningEn)
{
    // The symbol is empty but still padded, which keeps the code in the value column. The string
    // from to_string lives until the call returns, long enough for the view taken of it.
    AppendValueLine(out, "", std::to_string(code), "", name, meaningRu, meaningEn);
}

// The inputs are not rows of WorkingValues, and the size check on StageValues does not cover them,
// so a new input has to be added here by hand.
static void AppendInputsAsRead(std::string& out, const CalcRecord& r)
{
    out += Utf8(u8"Исходные данные, как их прочёл расчёт (inputs as the pass read them)\n");
    AppendCodeLine(out, r.workMaterial, "workMaterial",
                   Utf8(u8"материал: 1 углеродистая сталь, 2 хромистая сталь, 3 серый чугун, 4 ковкий чугун"),
                   "work material code");
    AppendCodeLine(out, r.machiningMode, "machiningMode", Utf8(u8"обработка: 3 черновая, 4 чистовая"),
                   "machining mode code");
    // No unit is passed because it depends on the material: MPa for the steels, Brinell hardness
    // for the cast irons. The meaning names both.
    AppendNumberLine(out, Utf8(u8"σ/HB"), r.materialStrength, "", "materialStrength",
                     Utf8(u8"предел прочности, МПа (стали) или твёрдость HB (чугуны)"),
                     "tensile strength, MPa, or Brinell hardness");
    AppendNumberLine(out, "D", r.partDiameter, Utf8(u8"мм"), "partDiameter", Utf8(u8"диаметр детали"),
                     "part diameter");
    AppendNumberLine(out, "D0", r.blankDiameter, Utf8(u8"мм"), "blankDiameter", Utf8(u8"диаметр заготовки"),
                     "blank diameter");
    AppendNumberLine(out, "r", r.noseRadius, Utf8(u8"мм"), "noseRadius", Utf8(u8"радиус при вершине резца"),
                     "nose radius");
}

// The series goes through FormatWorkingValue like the results, so a fitted feed or speed can be
// found in it digit for digit. An empty series leaves the title and its colon.
static void AppendSeries(std::string& out, const char* title, const Series& series)
{
    out += "  ";
    out += title;
    out += ":";
    for (int i = 0; i < series.count; ++i) {
        char text[WorkingValueTextSize];
        std::size_t length = FormatWorkingValue(series.values[i], text);
        out += ' ';
        out.append(text, length);
    }
    out += '\n';
}

// The series the feed and the spindle speed were fitted to
static void AppendLatheSeries(std::string& out, const CalcRecord& r)
{
    const MachinePassport* passport = PassportOf(r.machineModelIndex);
    // PassportOf gives null when the index stands for no lathe. A line saying so takes the place
    // of the three series, so that their absence is explained.
    if (!passport) {
        out += Utf8(u8"  станок не выбран: подача и частота вращения не подбирались (no lathe chosen: nothing fitted)\n");
        return;
    }
    AppendSeries(out, Utf8(u8"продольные подачи, мм/об (longitudinal feeds)"), passport->longitudinalFeeds);
    AppendSeries(out, Utf8(u8"поперечные подачи, мм/об (cross feeds)"), passport->crossFeeds);
    AppendSeries(out, Utf8(u8"частоты вращения, мин -1 (spindle speeds)"), passport->spindleSpeeds);
}

void AppendExplanation(std::string& out, const CalcRecord& r)
{
    out += '\n';
    AppendInputsAsRead(out, r);
    // Null equals no heading, so the first row opens its stage like every later change does.
    const char* stage = nullptr;
    for (const WorkingValue& value : WorkingValues) {
        if (value.stage != stage) {
            stage = value.stage;
            out += '\n';
            out += stage;
            out += '\n';
        }
        AppendNumberLine(out, value.symbol, r.*value.field, value.unit, value.name, value.meaningRu,
                         value.meaningEn);
        // The series belong under the lathe heading, and driveEfficiency is the last row of that
        // stage. If the row is moved or removed, the series move or vanish with it; a lathe row
        // added after it would print below them.
        if (value.field == &CalcRecord::driveEfficiency) AppendLatheSeries(out, r);
    }
}
