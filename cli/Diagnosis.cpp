/*
 * Turns a computed job's record into Russian UTF-8 text that says why a result failed the final
 * check and what the lathe's limits changed. The stage tables are read from the lookups kept in
 * the record: a table that was consulted and had no row becomes a reason, worded with the keys it
 * was looked up by. FinalCheckValue judges one result and asks the function paired with it for the
 * causes in that result's own stage; FailureReasons strings the failing ones together. Warnings
 * covers feeds and spindle speeds raised to the lathe's lowest step. Nothing here changes the
 * record, so it has to be fully worked out beforehand.
 */
#include "Diagnosis.h"

#include "core/Cp1251.h"
#include "core/DecimalConversion.h"
#include "core/ListTexts.h"
#include "core/TextNumber.h"
#include "machine/MachinePassport.h"

#include <cmath>
#include <vector>

// The tables by the help page's id and by the name its text gives them, as
// "в ..." takes it.
static const struct {
    // Rows are found by position, with the enumerator's value as the index, so they must stand in
    // the order of HandbookTable. This field shows which table a row belongs to.
    HandbookTable table;
    // Not unique: the lathe's feeds and its spindle speeds share one help page, so a table cannot
    // be told from its id.
    const char*   helpId;
    // UTF-8, in the case that follows the preposition "в", which NoRowText puts before it; a name
    // in the nominative would make that sentence ungrammatical.
    const char*   name;
} TableNames[] = {
    { HandbookTable::SteelRoughingFeeds, "steel-roughing-feeds", "таблице подач для черновой обработки сталей" },
    { HandbookTable::CastIronRoughingFeeds, "cast-iron-roughing-feeds", "таблице подач для черновой обработки чугунов" },
    { HandbookTable::CutOffFeeds, "cut-off-feeds", "таблице подач для отрезания и прорезания" },
    { HandbookTable::FinishingFeeds, "finishing-feeds", "таблице подач для чистовой обработки" },
    { HandbookTable::LatheFeeds, "lathes", "ряду подач станка" },
    { HandbookTable::SpeedMaterialFactors, "speed-material-factors",
      "таблице коэффициента Kmv скорости на обрабатываемый материал" },
    { HandbookTable::SpeedSurfaceFactors, "speed-surface-factors",
      "таблице коэффициента Kпv скорости на состояние поверхности заготовки" },
    { HandbookTable::SpeedToolGradeFactors, "speed-tool-grade-factors",
      "таблице коэффициента Kиv скорости на марку инструментального материала" },
    { HandbookTable::SpeedApproachFactors, "speed-approach-factors",
      "таблице коэффициента Kφv скорости на главный угол в плане" },
    { HandbookTable::SpeedMinorApproachFactors, "speed-minor-approach-factors",
      "таблице коэффициента Kφ1v скорости на вспомогательный угол в плане" },
    { HandbookTable::SpeedNoseRadiusFactors, "speed-nose-radius-factors",
      "таблице коэффициента Krv скорости на радиус вершины" },
    { HandbookTable::TurningSpeedCoefficients, "speed-turning-coefficients",
      "таблице коэффициентов скорости Cv, x, y, m для точения, растачивания и подрезки" },
    { HandbookTable::CutOffSpeedCoefficients, "speed-cut-off-coefficients",
      "таблице коэффициентов скорости Cv, y, m для отрезания и прорезания" },
    { HandbookTable::LatheSpindleSpeeds, "lathes", "ряду частот вращения станка" },
    { HandbookTable::ForceMaterialFactors, "force-material-factors",
      "таблице коэффициента Kmp силы на обрабатываемый материал" },
    { HandbookTable::ForceApproachFactors, "force-approach-factors",
      "таблице коэффициента Kφp силы на главный угол в плане" },
    { HandbookTable::ForceRakeFactors, "force-rake-hard-alloy", "таблице коэффициента Kγp силы на передний угол" },
    { HandbookTable::ForceNoseRadiusFactors, "force-nose-radius-factors",
      "таблице коэффициента Krp силы на радиус вершины" },
    { HandbookTable::ForceCoefficients, "force-coefficients", "таблице коэффициентов силы резания Cp, x, y, n" },
    { HandbookTable::ApproachAllowances, "approach-allowances", "таблице врезания и перебега y" },
};
// Checks the count alone. Two swapped rows would still compile, and each table would then go by
// the other's name.
static_assert(std::size(TableNames) == HandbookTableCount, "every table has its name");

// The index is not range-checked, so the table must be a real enumerator, below
// HandbookTableCount. The same holds for HandbookTableName.
const char* HandbookTableHelpId(HandbookTable table)
{
    return TableNames[static_cast<int>(table)].helpId;
}

const char* HandbookTableName(HandbookTable table)
{
    return TableNames[static_cast<int>(table)].name;
}

// A number as the messages give it: its shortest exact digits, or the
// results page's word for a value that is not finite.
static std::string Number(double value)
{
    // ShortestDecimal is kept for finite values. FormatResult writes its word in Windows-1251 and
    // returns the length, hence the view and the conversion before the text joins the UTF-8
    // messages.
    if (!std::isfinite(value)) {
        char word[NumberTextSize];
        return Cp1251ToUtf8(std::string_view(word, FormatResult(value, word)));
    }
    char text[DoubleTextSize];
    return std::string(text, ShortestDecimal(value, text));
}

// A result as the results page shows it, three decimals
static std::string Shown(double value)
{
    char text[NumberTextSize];
    return Cp1251ToUtf8(std::string_view(text, FormatResult(value, text)));
}

// A value without a unit gets no trailing space. The unit is dereferenced at once, so it must not
// be a null pointer.
static std::string WithUnit(const std::string& number, const char* unit)
{
    return *unit ? number + " " + unit : number;
}

// An input of a lookup in words: a number with its symbol, a choice by its
// text ("для марки «Т15К6»"); missing is set for a choice the job left out,
// and the text then says so.
struct KeyWords {
    // Either a phrase that reads on after "для ", or a complete statement that a choice was not
    // made. NoRowText relies on the flag to tell the two apart, as they need different sentences.
    std::string text;
    bool        missing;
};

// A lookup keeps its keys as doubles, so a list choice arrives as a number and is cut to an
// integer index here. Count is deduced from the array, so the bounds follow the list when entries
// are added. For example, an index of -1 gives the absent phrase with missing set, while 0 gives
// the first entry in quotes after the genitive noun.
template <int Count>
static KeyWords Entry(const char* const (&list)[Count], double index, const char* genitive, const char* absent)
{
    int entry = static_cast<int>(index);
    if (entry < 0 || entry >= Count) return { absent, true };
    return { std::string(genitive) + " «" + Cp1251ToUtf8(list[entry]) + "»", false };
}

// The words come from the value the table was looked up with, not from the record's present field.
// The record serves only to tell whether the strength key is a hardness or a tensile strength.
static KeyWords KeyText(const LookupKey& key, const CalcRecord& r)
{
    switch (key.input) {
    case PartDiameterInput:       return { "D = " + WithUnit(Number(key.value), "мм"), false };
    case DepthOfCutInput:         return { "t = " + WithUnit(Number(key.value), "мм"), false };
    case CutterWidthInput:        return { "b = " + WithUnit(Number(key.value), "мм"), false };
    case NoseRadiusInput:         return { "r = " + WithUnit(Number(key.value), "мм"), false };
    case ApproachAngleInput:      return { "φ = " + Number(key.value) + "°", false };
    case MinorApproachAngleInput: return { "φ1 = " + Number(key.value) + "°", false };
    case RakeAngleInput:          return { "γ = " + Number(key.value) + "°", false };
    case FeedInput:               return { "S = " + WithUnit(Number(key.value), "мм/об"), false };
    // worked out, not typed: as the results page shows it, so no last digit of one C library's pow shows
    case SpindleSpeedInput:       return { "n = " + WithUnit(Shown(key.value), "мин-1"), false };
    // One key carries two quantities, chosen by the material: 200 reads "HB = 200" for cast iron
    // and "σв = 200 МПа" for anything else.
    case MaterialStrengthInput:
        if (IsCastIron(r.workMaterial)) return { "HB = " + Number(key.value), false };
        return { "σв = " + WithUnit(Number(key.value), "МПа"), false };
    // The key is the index of the chosen roughness in the list, not Ra itself, so it must be
    // turned into the list's text before it is shown.
    case RoughnessInput: {
        int entry = static_cast<int>(key.value);
        if (entry < 0 || entry >= RoughnessCount) return { "не задана шероховатость Ra", true };
        return { "Ra = " + WithUnit(Cp1251ToUtf8(RoughnessList[entry]), "мкм"), false };
    }
    // The enumerators from CarbonSteel to MalleableCastIron also index the report texts, so the
    // range is checked before the array is read. Anything outside it counts as a material not
    // chosen.
    case WorkMaterialInput: {
        int material = static_cast<int>(key.value);
        if (material < CarbonSteel || material > MalleableCastIron) return { "не задан материал", true };
        return { "материала «" + Cp1251ToUtf8(WorkMaterialReportText[material]) + "»", false };
    }
    case ToolGradeInput:  return Entry(ToolGradeList, key.value, "марки", "не задана марка инструментального материала");
    case BlankTypeInput:  return Entry(BlankTypeList, key.value, "заготовки", "не задан вид заготовки");
    case CutterTypeInput: return Entry(CutterTypeList, key.value, "резца", "не задан тип резца");
    }
    return { "", false };
}

// Gives the keys in the order the lookup holds them, whether or not a row was found. A choice left
// out appears as its "не задан" phrase among the others.
std::string LookupInputsText(const TableLookup& lookup, const CalcRecord& r)
{
    std::string text;
    for (int i = 0; i < lookup.keyCount; ++i) {
        if (i) text += ", ";
        text += KeyText(lookup.keys[i], r).text;
    }
    return text;
}

// "в таблице ... нет строки для D = 0 мм, b = 4 мм" for a lookup that found
// no row; when the job left out a choice the table is looked up by, that is
// what it says: "в таблице ... нет строки: не задан вид заготовки".
static std::string NoRowText(const TableLookup& lookup, const CalcRecord& r)
{
    // Keys are sorted into two lists, because a single omitted choice changes the whole sentence.
    std::string given, missing;
    for (int i = 0; i < lookup.keyCount; ++i) {
        KeyWords words = KeyText(lookup.keys[i], r);
        std::string& list = words.missing ? missing : given;
        if (!list.empty()) list += ", ";
        list += words.text;
    }
    std::string text = std::string("в ") + TableNames[static_cast<int>(lookup.table)].name + " нет строки";
    // An omitted choice outweighs the given keys, which are then dropped: with D = 50 and no blank
    // type, the text names only the blank type, since that is what the user has to supply.
    return missing.empty() ? text + " для " + given : text + ": " + missing;
}

// The tables of a stage that had no row for this job
static void AddMissedTables(std::vector<std::string>& reasons, const CalcRecord& r,
                            std::initializer_list<HandbookTable> tables)
{
    // A null lookup means this job did not use the table, which is no fault. Callers can therefore
    // list every table of a stage, including those meant for other cutter types, and only the ones
    // consulted without success are reported.
    for (HandbookTable table : tables) {
        const TableLookup* lookup = FindLookup(r.lookups, table);
        if (lookup && lookup->row == NoRow) reasons.push_back(NoRowText(*lookup, r));
    }
}

// True for a table that was looked up without finding a row as well; finding out whether a row was
// found is left to AddMissedTables.
static bool Consulted(const CalcRecord& r, std::initializer_list<HandbookTable> tables)
{
    for (HandbookTable table : tables)
        if (FindLookup(r.lookups, table)) return true;
    return false;
}

static const char* const NoCutterText = "не задан тип резца";

static std::string Millimetres(const char* symbol, double value)
{
    return std::string(symbol) + " = " + WithUnit(Number(value), "мм");
}

// How the blank's diameter D0 stands to the part's D, when the one that
// must be larger is not
static std::string DiameterOrder(const CalcRecord& r, bool blankOutside)
{
    // Outside turning takes material off a larger blank, so D0 should be the outer size; in boring
    // the part's hole should be larger than the blank's. With D0 = 40, D = 50 and blankOutside
    // true, outer is 40 and inner 50, so the text is "заготовка меньше детали: D0 = 40 мм, D = 50
    // мм".
    double outer = blankOutside ? r.blankDiameter : r.partDiameter;
    double inner = blankOutside ? r.partDiameter : r.blankDiameter;
    std::string both = Millimetres("D0", r.blankDiameter) + ", " + Millimetres("D", r.partDiameter);
    if (outer < inner)
        return std::string(blankOutside ? "заготовка меньше детали" : "отверстие детали меньше отверстия заготовки")
             + ": " + both;
    if (outer == inner)
        return std::string(blankOutside ? "заготовка равна детали" : "отверстие детали равно отверстию заготовки")
             + ": " + both;
    // Reached when the order is right or when a diameter is NaN, for which both comparisons are
    // false. The two values are then given without a verdict.
    return both;
}

// The depth has a different source for each cutter: the two diameters for turning and boring, the
// facing allowance, or the cutter's width. The last two are shown from depthOfCut itself, under
// the symbols h and b.
static void DepthReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    switch (r.cutterTypeIndex) {
    case ThroughTurningCutter: reasons.push_back(DiameterOrder(r, true)); break;
    case BoringCutter:         reasons.push_back(DiameterOrder(r, false)); break;
    case FacingCutter:         reasons.push_back("припуск на подрезку " + Millimetres("h", r.depthOfCut)); break;
    case PartingOffCutter:
    case GroovingCutter:       reasons.push_back("ширина резца " + Millimetres("b", r.depthOfCut)); break;
    default:                   reasons.push_back(NoCutterText);
    }
}

// The choice by cutter type differs from that of DepthReasons: here facing is the one explained by
// the two diameters, while turning and boring are explained by the length.
static void TravelReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    switch (r.cutterTypeIndex) {
    case ThroughTurningCutter:
    case BoringCutter:         reasons.push_back("длина обработки " + Millimetres("L", r.travelLength)); break;
    case FacingCutter:         reasons.push_back(DiameterOrder(r, true)); break;
    case PartingOffCutter:
    case GroovingCutter:       reasons.push_back("диаметр заготовки " + Millimetres("D0", r.blankDiameter)); break;
    default:                   reasons.push_back(NoCutterText);
    }
}

static void FeedReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    // A named initializer_list keeps its backing array alive until the end of the function, so it
    // can be passed to both calls below.
    std::initializer_list<HandbookTable> feedTables = { HandbookTable::SteelRoughingFeeds,
                                                        HandbookTable::CastIronRoughingFeeds,
                                                        HandbookTable::CutOffFeeds, HandbookTable::FinishingFeeds };
    // With none of the feed tables consulted there is no missed row to report, so the cause must
    // lie before the lookup: a cutter type left out, or else just the fact that no feed was
    // chosen.
    if (!Consulted(r, feedTables)) {
        reasons.push_back(r.cutterTypeIndex == NoListEntry ? NoCutterText : "подача по справочнику не выбрана");
        return;
    }
    AddMissedTables(reasons, r, feedTables);
}

// The strength or hardness both material factors are worked out from
static void StrengthReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    // NaN is not above zero, so it passes this test, fails the comparison with zero below, and
    // ends in the last branch, which shows the value. Zero is taken as a field left unfilled.
    if (r.materialStrength > 0) return;
    bool castIron = IsCastIron(r.workMaterial);
    if (r.materialStrength == 0)
        reasons.push_back(castIron ? "не задана твёрдость HB" : "не задан предел прочности σв");
    else
        reasons.push_back(castIron ? "HB = " + Number(r.materialStrength) : "σв = " + WithUnit(Number(r.materialStrength), "МПа"));
}

// Strength comes first, then missed tables, then the cutter type, and several of these can be
// given together. The turning and cut-off coefficients are both listed because the cutter decides
// which of them was consulted.
static void SpeedReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    StrengthReasons(reasons, r);
    AddMissedTables(reasons, r,
                    { HandbookTable::SpeedMaterialFactors, HandbookTable::SpeedSurfaceFactors,
                      HandbookTable::SpeedToolGradeFactors, HandbookTable::SpeedApproachFactors,
                      HandbookTable::SpeedMinorApproachFactors, HandbookTable::SpeedNoseRadiusFactors,
                      HandbookTable::TurningSpeedCoefficients, HandbookTable::CutOffSpeedCoefficients });
    if (r.cutterTypeIndex == NoListEntry) reasons.push_back(NoCutterText);
}

static void BlankDiameterReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    // Written as a negated condition so that NaN is caught too: "blankDiameter <= 0" would be
    // false for it, and no reason would be given.
    if (!(r.blankDiameter > 0 && std::isfinite(r.blankDiameter)))
        reasons.push_back("диаметр заготовки " + Millimetres("D0", r.blankDiameter));
}

// A bad strength is repeated here although the speed item may already name it, because the force
// depends on it through its own material factor.
static void ForceReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    StrengthReasons(reasons, r);
    AddMissedTables(reasons, r,
                    { HandbookTable::ForceMaterialFactors, HandbookTable::ForceApproachFactors,
                      HandbookTable::ForceRakeFactors, HandbookTable::ForceNoseRadiusFactors,
                      HandbookTable::ForceCoefficients });
}

static void TimeReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    AddMissedTables(reasons, r, { HandbookTable::ApproachAllowances });
}

// Lets FinalCheckValue call the function of every row without testing for a null pointer.
static void NoOwnReasons(std::vector<std::string>&, const CalcRecord&) {}

// The values of the final check in the order the stages work them out, each
// with what of its own stage can make it fail; a value that fails only
// through an earlier one has its reason in that one's item.
static const struct CheckedValue {
    // A pointer to the member, so one constant table serves any record, read as r.*field.
    double CalcRecord::* field;
    const char*          name;
    const char*          unit;
    // Appends to the list and may add nothing, when the failure comes from an earlier stage.
    void (*reasons)(std::vector<std::string>&, const CalcRecord&);
} CheckedValues[] = {
    { &CalcRecord::depthOfCut,   "глубина резания t",        "мм",     DepthReasons },
    { &CalcRecord::travelLength, "длина рабочего хода L",    "мм",     TravelReasons },
    { &CalcRecord::feed,         "подача S",                 "мм/об",  FeedReasons },
    { &CalcRecord::cuttingSpeed, "скорость резания V",       "м/мин",  SpeedReasons },
    { &CalcRecord::spindleSpeed, "частота вращения n",       "мин-1",  BlankDiameterReasons },
    { &CalcRecord::actualSpeed,  "действительная скорость",  "м/мин",  BlankDiameterReasons },
    { &CalcRecord::cuttingForce, "сила резания Pz",          "Н",      ForceReasons },
    { &CalcRecord::cuttingPower, "мощность резания N",       "кВт",    NoOwnReasons },
    { &CalcRecord::mainTime,     "основное время T0",        "мин",    TimeReasons },
};

// What a failing value is
static std::string FailureKind(double value, const char* unit)
{
    // The order matters: NaN compares false with everything and would otherwise reach the last
    // line as a negative number. That line takes for granted that the value has already failed the
    // check, as a positive finite one would be called less than zero.
    if (std::isnan(value)) return "не число";
    if (std::isinf(value)) return value > 0 ? "бесконечность" : "минус бесконечность";
    if (value == 0) return "ноль";
    return "меньше нуля, " + WithUnit(Shown(value), unit);
}

static_assert(std::size(CheckedValues) == FinalCheckValueCount, "the final check has nine values");

// The index must lie from 0 to FinalCheckValueCount - 1 and is not checked. For a feed of 0 in a
// job without a cutter type, where no feed table was consulted, the reasons read "ноль — не задан
// тип резца".
FinalCheckItem FinalCheckValue(const CalcRecord& r, int index)
{
    const CheckedValue& checked = CheckedValues[index];
    FinalCheckItem item{ checked.name, checked.unit, r.*checked.field, false, "" };
    // Both tests are needed: infinity is greater than zero, and zero is finite.
    item.passes = std::isfinite(item.value) && item.value > 0;
    if (item.passes) return item;
    item.reasons = FailureKind(item.value, checked.unit);
    std::vector<std::string> reasons;
    checked.reasons(reasons, r);
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        // The dash parts the kind of failure from its causes, and commas part the causes. With no
        // causes, the kind stands alone.
        item.reasons += i ? ", " : " — ";
        item.reasons += reasons[i];
    }
    return item;
}

// Goes through the values in stage order, so the earliest failure, often the root of the later
// ones, is read first. Items are parted by semicolons because their reasons already contain
// commas. The text is empty when every value passes.
std::string FailureReasons(const CalcRecord& r)
{
    std::string text;
    for (int i = 0; i < FinalCheckValueCount; ++i) {
        FinalCheckItem item = FinalCheckValue(r, i);
        if (item.passes) continue;
        if (!text.empty()) text += "; ";
        text += item.name + ": " + item.reasons;
    }
    return text;
}

// "в 3.08 раза": how many times the lathe's value exceeds the computed one
static std::string Times(double actual, double computed)
{
    // Two decimals are enough for a ratio: 154 against a computed 50 gives 3.08.
    char text[NumberTextSize];
    return Cp1251ToUtf8(std::string_view(text, FormatFixed(actual / computed, 2, text)));
}

// The lifting of a computed value to the lowest of the lathe's series
static bool Lifted(const CalcRecord& r, HandbookTable series, double fitted, double& computed)
{
    // The first key of a series lookup is the value before it was fitted to the lathe. A computed
    // 8 fitted to 12.5 counts as lifted; 100 brought down to 80 does not. The output parameter is
    // left unset on the early return, so callers may read it only after a true result.
    const TableLookup* lookup = FindLookup(r.lookups, series);
    if (!lookup || lookup->row == NoRow || lookup->keyCount == 0) return false;
    computed = lookup->keys[0].value;
    return computed > 0 && fitted > computed;
}

std::string Warnings(const CalcRecord& r)
{
    std::string text;
    double computed;
    // Lifted must stand first, as it fills in computed. The second condition keeps the message
    // true, since it goes on to say that the actual cutting speed is above the computed one.
    if (Lifted(r, HandbookTable::LatheSpindleSpeeds, r.spindleSpeed, computed) && r.actualSpeed > r.cuttingSpeed) {
        // The lathe's own step is given in its exact digits, while worked-out values are shown
        // with three decimals, as on the results page. The ratio compares the cutting speeds, not
        // the spindle speeds.
        text = "частота вращения поднята до наименьшей частоты станка " + WithUnit(Number(r.spindleSpeed), "мин-1")
             + " (расчётная " + WithUnit(Shown(computed), "мин-1") + "): действительная скорость "
             + WithUnit(Shown(r.actualSpeed), "м/мин") + " выше расчётной " + WithUnit(Shown(r.cuttingSpeed), "м/мин")
             + " в " + Times(r.actualSpeed, r.cuttingSpeed) + " раза";
    }
    // Judged apart from the spindle speed, so a job can get both warnings. Here computed is
    // overwritten with the feed before it was fitted to the lathe.
    if (Lifted(r, HandbookTable::LatheFeeds, r.feed, computed)) {
        if (!text.empty()) text += "; ";
        text += "подача поднята до наименьшей подачи станка " + WithUnit(Number(r.feed), "мм/об")
              + ": она выше справочной " + WithUnit(Number(computed), "мм/об") + " в " + Times(r.feed, computed)
              + " раза";
    }
    return text;
}
