/*
 * Turns a calculated record into a readable account of how its results came about. One table ties
 * record fields, through member pointers, to their symbols, units, meanings and stage headings,
 * and AppendExplanation walks it in order after listing the inputs. The table's order is therefore
 * the order of the printed text, with the lathe's series slipped in after one particular row.
 * Numbers pass through FormatWorkingValue, and lines through AppendValueLine, which keeps the
 * columns aligned. Text is only appended to the caller's string, and the record is only read.
 */
#include "WorkingValues.h"

#include "OutputBuffer.h"
#include "core/DecimalConversion.h"
#include "core/TextNumber.h"
#include "machine/MachinePassport.h"
#include "text/Cp1251.h"

#include <cmath>
#include <string>

// The headings are named constants because AppendExplanation compares their pointers, not their
// text, to see where a stage begins: rows of one stage must share one constant. The formulas in
// them are plain text that nothing evaluates, so a change to the calculation has to be carried
// over here by hand.
static const char* const DepthStage   = "Глубина резания и путь резца (depth of cut and travel)";
static const char* const FeedStage    = "Подача (feed)";
static const char* const LatheStage   = "Паспорт станка (lathe passport)";
// T stands only in this heading: the table has no row for it, just for its exponent m.
static const char* const SpeedStage   = "Скорость резания, V = Cv·Kv / (S^yv·t^xv·T^m), T = 60 мин (cutting speed)";
static const char* const SpindleStage = "Частота вращения и действительная скорость (spindle speed and actual speed)";
static const char* const ForceStage   = "Сила резания, Pz = 10·Cp·t^xp·S^yp·Vд^np·Kp (cutting force)";
// By this formula a force of 3060 N at 100 m/min gives 306000 / 61200 = 5 kW.
static const char* const PowerStage   = "Мощность, N = Pz·Vд / (1020·60) (cutting power)";
static const char* const TimeStage    = "Основное время, T0 = (y + L) / (n·S) (main time)";

// The field's name is used twice, as member pointer and, by #field, as the printed name, so the
// two cannot drift apart. Renaming a record field therefore also renames it in the output.
#define ENTRY(field, symbol, unit, ru, en, stage) \
    { &CalcRecord::field, #field, symbol, unit, ru, en, stage, false }
// Differs from ENTRY only in the last member, isResult, set to true.
#define RESULT(field, symbol, unit, ru, en, stage) \
    { &CalcRecord::field, #field, symbol, unit, ru, en, stage, true }

// Each symbol means one thing: the handbook's x, y and n are exponents of
// both the speed and the force law (and n the spindle speed), so theirs
// carry the law's index, v or p, and the meaning names the handbook's letter.
const WorkingValue WorkingValues[WorkingValueCount] = {
    RESULT(depthOfCut, "t", "мм", "глубина резания", "depth of cut", DepthStage),
    ENTRY(travelLength, "L", "мм", "длина рабочего хода резца", "travel of the cutter at the working feed", DepthStage),

    ENTRY(handbookFeed, "Sтабл", "мм/об", "подача по справочной таблице, до подбора по ряду подач станка",
          "handbook feed, before fitting to the lathe's feed series", FeedStage),
    RESULT(feed, "S", "мм/об", "подача по справочной таблице, подобранная по ряду подач станка",
          "handbook feed, lowered to the lathe's feed series", FeedStage),

    ENTRY(motorPower, "Nдв", "кВт", "мощность главного двигателя", "power of the main motor", LatheStage),
    ENTRY(driveEfficiency, "η", "", "КПД главного привода", "efficiency of the main drive", LatheStage),

    ENTRY(speedMaterialGroupFactor, "Kг", "", "коэффициент группы стали (только стали)",
          "group factor of the steel (steels only)", SpeedStage),
    ENTRY(speedMaterialExponent, "nv", "", "показатель степени в Kmv", "exponent of the strength ratio in Kmv",
          SpeedStage),
    ENTRY(speedMaterialFactor, "Kmv", "", "коэффициент обрабатываемого материала: Kг·(750/σ)^nv, (190/HB)^nv или (150/HB)^nv",
          "work-material factor", SpeedStage),
    ENTRY(speedSurfaceFactor, "Kпv", "", "коэффициент состояния поверхности заготовки", "blank-surface factor",
          SpeedStage),
    ENTRY(speedToolGradeFactor, "Kиv", "", "коэффициент марки инструментального материала", "tool-grade factor",
          SpeedStage),
    ENTRY(speedApproachFactor, "Kφv", "", "коэффициент главного угла в плане φ", "main approach angle factor",
          SpeedStage),
    ENTRY(speedMinorApproachFactor, "Kφ1v", "", "коэффициент вспомогательного угла в плане φ1",
          "secondary approach angle factor", SpeedStage),
    ENTRY(speedNoseRadiusFactor, "Krv", "", "коэффициент радиуса при вершине r", "nose radius factor", SpeedStage),
    ENTRY(speedCorrection, "Kv", "", "общий поправочный коэффициент: Krv·Kφ1v·Kφv·Kиv·Kпv·Kmv",
          "correction, the product of the six factors", SpeedStage),
    ENTRY(speedCoefficient, "Cv", "", "коэффициент формулы скорости", "coefficient of the speed law", SpeedStage),
    ENTRY(speedDepthExponent, "xv", "", "показатель степени глубины, в справочнике x (нет у отрезных резцов)",
          "exponent of the depth of cut, the handbook's x (none for cut-off cutters)", SpeedStage),
    ENTRY(speedFeedExponent, "yv", "", "показатель степени подачи, в справочнике y",
          "exponent of the feed, the handbook's y", SpeedStage),
    ENTRY(toolLifeExponent, "m", "", "показатель степени стойкости", "exponent of the tool life", SpeedStage),
    RESULT(cuttingSpeed, "V", "м/мин", "скорость резания", "cutting speed", SpeedStage),

    RESULT(spindleSpeed, "n", "мин -1", "частота вращения 1000·V/(π·D0), пониженная до ряда станка",
          "spindle speed 1000 V/(pi D0), lowered to the lathe's series", SpindleStage),
    RESULT(actualSpeed, "Vд", "м/мин", "действительная скорость резания π·D0·n/1000", "actual cutting speed",
          SpindleStage),

    ENTRY(forceCoefficient, "Cp", "", "коэффициент формулы силы", "coefficient of the force law", ForceStage),
    ENTRY(forceDepthExponent, "xp", "", "показатель степени глубины, в справочнике x",
          "exponent of the depth of cut, the handbook's x", ForceStage),
    ENTRY(forceFeedExponent, "yp", "", "показатель степени подачи, в справочнике y", "exponent of the feed, the handbook's y",
          ForceStage),
    ENTRY(forceSpeedExponent, "np", "", "показатель степени скорости, в справочнике n",
          "exponent of the actual speed, the handbook's n", ForceStage),
    ENTRY(forceMaterialExponent, "nσ", "", "показатель степени в Kmp", "exponent of the material factor",
          ForceStage),
    ENTRY(forceMaterialFactor, "Kmp", "", "коэффициент обрабатываемого материала: (σ/750)^nσ, (HB/190)^nσ или (HB/150)^nσ",
          "work-material factor", ForceStage),
    ENTRY(forceApproachFactor, "Kφp", "", "коэффициент главного угла в плане φ", "main approach angle factor",
          ForceStage),
    ENTRY(forceRakeFactor, "Kγp", "", "коэффициент переднего угла γ", "rake angle factor", ForceStage),
    ENTRY(forceNoseRadiusFactor, "Krp", "", "коэффициент радиуса при вершине r", "nose radius factor",
          ForceStage),
    ENTRY(forceCorrection, "Kp", "", "общий поправочный коэффициент: Krp·Kγp·Kφp·Kmp",
          "correction, the product of the four factors", ForceStage),
    RESULT(cuttingForce, "Pz", "Н", "сила резания", "cutting force", ForceStage),

    RESULT(cuttingPower, "N", "кВт", "мощность резания; обработка возможна при N ≤ 1.2·Nдв·η",
          "cutting power; the lathe can take up to 1.2 times its motor power times efficiency", PowerStage),

    ENTRY(approachAllowance, "y", "мм", "величина врезания и перебега", "approach allowance (run-in and overrun)",
          TimeStage),
    RESULT(mainTime, "T0", "мин", "основное время одного прохода", "main time of one pass", TimeStage),
};

#undef ENTRY
#undef RESULT

// A number added to the record must get its line here; the two texts are
// results alone.
// (Each text takes a double's room, as the record aligns them.)
static_assert(sizeof(StageValues) == (WorkingValueCount + 2) * sizeof(double),
              "every working value is explained");

// The caller's buffer must hold WorkingValueTextSize bytes. The length returned leaves out the
// terminating zero, so callers can build or append text from it without measuring again.
std::size_t FormatWorkingValue(double value, char* text)
{
    // Catches both infinities and not-a-number, which have no decimal digits to print.
    if (!std::isfinite(value)) {
        // The page's word is Windows-1251; the terminal and the CSV want UTF-8.
        char word[NumberTextSize];
        // FormatResult fills word and returns its length within the same expression, so the view
        // covers just the bytes written.
        std::string utf8 = Cp1251ToUtf8(std::string_view(word, FormatResult(value, word)));
        // Copies at most 31 bytes, keeping the last of the 32 for the zero that copy does not
        // write itself.
        std::size_t length = utf8.copy(text, WorkingValueTextSize - 1);
        text[length] = '\0';
        return length;
    }
    return GeneralDecimal(value, 10, text);
}

// One line of the explanation, in columns of 6, 22 and 26 characters after an indent of two, so
// the meanings start after 56 characters. Widths count characters, not bytes: "Sтабл" takes 9
// bytes but 5 characters, and gets one blank. A text as wide as its column or wider is not cut; it
// gets no blank and pushes the rest of the line to the right.
static void AppendValueLine(std::string& out, const char* symbol, std::string_view value, const char* unit,
                            const char* name, const char* meaningRu, const char* meaningEn)
{
    std::string valueWithUnit(value);
    // A pure number has an empty unit and gets no trailing space. Number and unit are joined
    // before padding, so they share one column.
    if (*unit) {
        valueWithUnit += ' ';
        valueWithUnit += unit;
    }
    out += "  ";
    AppendPadded(out, symbol, 6);
    AppendPadded(out, valueWithUnit, 22);
    AppendPadded(out, name, 26);
    out += meaningRu;
    out += " / ";
    out += meaningEn;
    out += '\n';
}

// The formatting call is an argument of the constructor, so text is filled before the string is
// copied from it.
static std::string NumberText(double value)
{
    char text[WorkingValueTextSize];
    return std::string(text, FormatWorkingValue(value, text));
}

// The two codes are written by std::to_string and have no symbol, which leaves their first column
// blank; the measured inputs go through NumberText. Each value is an owned string and the other
// members point to literals, so the list stays valid after r is gone.
std::vector<ExplainedValue> InputsAsRead(const CalcRecord& r)
{
    return {
        { "", std::to_string(r.workMaterial), "", "workMaterial",
          "материал: 1 углеродистая сталь, 2 хромистая сталь, 3 серый чугун, 4 ковкий чугун", "work material code" },
        { "", std::to_string(r.machiningMode), "", "machiningMode", "обработка: 3 черновая, 4 чистовая",
          "machining mode code" },
        { "σ/HB", NumberText(r.materialStrength), "", "materialStrength",
          "предел прочности, МПа (стали) или твёрдость HB (чугуны)", "tensile strength, MPa, or Brinell hardness" },
        { "D", NumberText(r.partDiameter), "мм", "partDiameter", "диаметр детали", "part diameter" },
        { "D0", NumberText(r.blankDiameter), "мм", "blankDiameter", "диаметр заготовки", "blank diameter" },
        { "r", NumberText(r.noseRadius), "мм", "noseRadius", "радиус при вершине резца", "nose radius" },
    };
}

static void AppendInputsAsRead(std::string& out, const CalcRecord& r)
{
    out += "Исходные данные, как их прочёл расчёт (inputs as the pass read them)\n";
    for (const ExplainedValue& value : InputsAsRead(r))
        AppendValueLine(out, value.symbol, value.value, value.unit, value.name, value.meaningRu, value.meaningEn);
}

// Writes the whole series on one line, each value preceded by a blank, whatever its length. With a
// count of 0 only the title and its colon appear.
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
    // A null passport means that the record's index names no lathe; the note then takes the place
    // of the three series.
    const MachinePassport* passport = PassportOf(r.machineModelIndex);
    if (!passport) {
        out += "  станок не выбран: подача и частота вращения не подбирались (no lathe chosen: nothing fitted)\n";
        return;
    }
    // Both feed series are listed whichever one the job used, as nothing here looks at the kind of
    // cut.
    AppendSeries(out, "продольные подачи, мм/об (longitudinal feeds)", passport->longitudinalFeeds);
    AppendSeries(out, "поперечные подачи, мм/об (cross feeds)", passport->crossFeeds);
    AppendSeries(out, "частоты вращения, мин -1 (spindle speeds)", passport->spindleSpeeds);
}

// Appends after whatever out already holds, starting with an empty line. The stages must have been
// run on r beforehand: this only prints the fields as it finds them.
void AppendExplanation(std::string& out, const CalcRecord& r)
{
    out += '\n';
    AppendInputsAsRead(out, r);
    // Null differs from every heading, so the first row always prints one.
    const char* stage = nullptr;
    for (const WorkingValue& value : WorkingValues) {
        // Rows of a stage must stand together in the table. A row placed among another stage's
        // rows would print its own heading there, and the other stage's heading a second time
        // after it.
        if (value.stage != stage) {
            stage = value.stage;
            out += '\n';
            out += stage;
            out += '\n';
        }
        // The member pointer picks the field out of this record, so a new row in the table is
        // printed without any change here.
        AppendValueLine(out, value.symbol, NumberText(r.*value.field), value.unit, value.name, value.meaningRu,
                        value.meaningEn);
        // driveEfficiency is the last row of the lathe stage, so the series come out under that
        // heading, before the one for the cutting speed. They are tied to this row: if it moves
        // they move with it, and a lathe row added after it would be printed below them.
        if (value.field == &CalcRecord::driveEfficiency) AppendLatheSeries(out, r);
    }
}
