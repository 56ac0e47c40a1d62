/*
 * Turns a calculated record into explanations for the user: why values failed the final check, and
 * where the lathe's lowest spindle speed or feed took the place of a smaller computed one.
 * FinalCheckValue judges one entry of CheckedValues and, on failure, runs that entry's reason
 * function, which draws on the record's fields and its logged table lookups; FailureReasons joins
 * the failing items into one text. Warnings works apart from the check, from the lookups in the
 * lathe's series. The record is only read here, so the calculation must have filled it, lookups
 * included, beforehand.
 */
#include "Diagnosis.h"

#include "Messages.h"
#include "core/DecimalConversion.h"
#include "core/ListTexts.h"
#include "core/TextNumber.h"
#include "machine/MachinePassport.h"
#include "text/Cp1251.h"

#include <cmath>
#include <vector>

// The tables by the help page's id and by the name messages give them ("in
// ...": in Russian as "в ..." takes it).
static const struct {
    HandbookTable table;
    const char*   helpId;
    const char*   name;
} TableNames[] = {
    { HandbookTable::SteelRoughingFeeds, "steel-roughing-feeds", MessageId("the feed table for roughing steels") },
    { HandbookTable::CastIronRoughingFeeds, "cast-iron-roughing-feeds", MessageId("the feed table for roughing cast irons") },
    { HandbookTable::CutOffFeeds, "cut-off-feeds", MessageId("the feed table for parting off and grooving") },
    { HandbookTable::FinishingFeeds, "finishing-feeds", MessageId("the feed table for finishing") },
    { HandbookTable::LatheFeeds, "lathes", MessageId("the lathe's feed series") },
    { HandbookTable::SpeedMaterialFactors, "speed-material-factors",
      MessageId("the table of the speed's work-material factor Kmv") },
    { HandbookTable::SpeedSurfaceFactors, "speed-surface-factors",
      MessageId("the table of the speed's blank-surface factor Kпv") },
    { HandbookTable::SpeedToolGradeFactors, "speed-tool-grade-factors",
      MessageId("the table of the speed's tool-grade factor Kиv") },
    { HandbookTable::SpeedApproachFactors, "speed-approach-factors",
      MessageId("the table of the speed's main approach angle factor Kφv") },
    { HandbookTable::SpeedMinorApproachFactors, "speed-minor-approach-factors",
      MessageId("the table of the speed's secondary approach angle factor Kφ1v") },
    { HandbookTable::SpeedNoseRadiusFactors, "speed-nose-radius-factors",
      MessageId("the table of the speed's nose radius factor Krv") },
    { HandbookTable::TurningSpeedCoefficients, "speed-turning-coefficients",
      MessageId("the table of the speed coefficients Cv, x, y, m for turning, boring and facing") },
    { HandbookTable::CutOffSpeedCoefficients, "speed-cut-off-coefficients",
      MessageId("the table of the speed coefficients Cv, y, m for parting off and grooving") },
    { HandbookTable::LatheSpindleSpeeds, "lathes", MessageId("the lathe's spindle speed series") },
    { HandbookTable::ForceMaterialFactors, "force-material-factors",
      MessageId("the table of the force's work-material factor Kmp") },
    { HandbookTable::ForceApproachFactors, "force-approach-factors",
      MessageId("the table of the force's main approach angle factor Kφp") },
    { HandbookTable::ForceRakeFactors, "force-rake-hard-alloy", MessageId("the table of the force's rake angle factor Kγp") },
    { HandbookTable::ForceNoseRadiusFactors, "force-nose-radius-factors",
      MessageId("the table of the force's nose radius factor Krp") },
    { HandbookTable::ForceCoefficients, "force-coefficients", MessageId("the table of the cutting force coefficients Cp, x, y, n") },
    { HandbookTable::ApproachAllowances, "approach-allowances", MessageId("the table of the run-in and overrun y") },
};
// The count is all this can check. Rows are found by position, with the enum value as the index,
// so they must also stand in the order of HandbookTable's values; a new table needs its row at the
// matching place.
static_assert(std::size(TableNames) == HandbookTableCount, "every table has its name");

// The id names a help page, not a table: LatheFeeds and LatheSpindleSpeeds both give "lathes", so
// a table cannot be found back from its id.
const char* HandbookTableHelpId(HandbookTable table)
{
    return TableNames[static_cast<int>(table)].helpId;
}

const char* HandbookTableName(HandbookTable table)
{
    return Translated(TableNames[static_cast<int>(table)].name);
}

// A number as the messages give it: its shortest exact digits, or the
// results page's word for a value that is not finite.
static std::string Number(double value)
{
    // Infinities and NaN go to FormatResult, whose return value serves as the length of the text.
    // That text is CP1251 and has to be converted, because the messages are assembled in UTF-8.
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

// unit is a message id: "mm" and the like
static std::string WithUnit(const std::string& number, const char* unit)
{
    // An empty unit gives the bare number without a trailing space. The first character is read,
    // so unit must not be null.
    return *unit ? number + " " + Translated(unit) : number;
}

// An input of a lookup in words: a number with its symbol, a choice by its
// text ("для марки «Т15К6»"); missing is set for a choice the job left out,
// and the text then says so.
struct KeyWords {
    std::string text;
    // NoRowText sorts the inputs by this flag: one missing choice changes the whole message.
    bool        missing;
};

// named and absent are message ids; named takes the entry's text
template <int Count>
static KeyWords Entry(const char* const (&list)[Count], double index, const char* named, const char* absent)
{
    // Keys hold list indexes as doubles, so the value is cut to an int before the range test.
    // Count is deduced from the array, so the bound follows the list: with three entries, 2 picks
    // the last, while 3 or -1 gives the absent text.
    int entry = static_cast<int>(index);
    if (entry < 0 || entry >= Count) return { Translated(absent), true };
    return { Filled(Translated(named), { Cp1251ToUtf8(list[entry]) }), false };
}

// Nearly everything comes from the key itself; the record is consulted just for the strength,
// where the work material decides between hardness HB and tensile strength σв. Only choices from a
// list can come back as missing. A measured number is reported as it stands, zero included.
static KeyWords KeyText(const LookupKey& key, const CalcRecord& r)
{
    switch (key.input) {
    case PartDiameterInput:       return { "D = " + WithUnit(Number(key.value), MessageId("mm")), false };
    case DepthOfCutInput:         return { "t = " + WithUnit(Number(key.value), MessageId("mm")), false };
    case CutterWidthInput:        return { "b = " + WithUnit(Number(key.value), MessageId("mm")), false };
    case NoseRadiusInput:         return { "r = " + WithUnit(Number(key.value), MessageId("mm")), false };
    case ApproachAngleInput:      return { "φ = " + Number(key.value) + "°", false };
    case MinorApproachAngleInput: return { "φ1 = " + Number(key.value) + "°", false };
    case RakeAngleInput:          return { "γ = " + Number(key.value) + "°", false };
    case FeedInput:               return { "S = " + WithUnit(Number(key.value), MessageId("mm/rev")), false };
    // worked out, not typed: as the results page shows it, so no last digit of one C library's pow shows
    case SpindleSpeedInput:       return { "n = " + WithUnit(Shown(key.value), MessageId("1/min")), false };
    case MaterialStrengthInput:
        if (IsCastIron(r.workMaterial)) return { "HB = " + Number(key.value), false };
        return { "σв = " + WithUnit(Number(key.value), MessageId("MPa")), false };
    case RoughnessInput: {
        // Handled here and not through Entry because the list's text needs a symbol before it and
        // a unit after it. The range test comes first, since the index goes straight into
        // RoughnessList.
        int entry = static_cast<int>(key.value);
        if (entry < 0 || entry >= RoughnessCount) return { Translated("no roughness Ra given"), true };
        return { "Ra = " + WithUnit(Cp1251ToUtf8(RoughnessList[entry]), MessageId("µm")), false };
    }
    case WorkMaterialInput: {
        int material = static_cast<int>(key.value);
        // The test relies on CarbonSteel being the lowest material value and MalleableCastIron the
        // highest, as the number then indexes WorkMaterialReportText. A material added outside
        // these two would be reported as not given.
        if (material < CarbonSteel || material > MalleableCastIron) return { Translated("no work material given"), true };
        return { Filled(Translated("the material \"%s\""), { Cp1251ToUtf8(WorkMaterialReportText[material]) }), false };
    }
    case ToolGradeInput:
        return Entry(ToolGradeList, key.value, MessageId("the grade \"%s\""), MessageId("no tool grade given"));
    case BlankTypeInput:
        return Entry(BlankTypeList, key.value, MessageId("the blank \"%s\""), MessageId("no kind of blank given"));
    case CutterTypeInput:
        return Entry(CutterTypeList, key.value, MessageId("the cutter \"%s\""), MessageId("no cutter type given"));
    }
    // An input without a case of its own yields an empty text and counts as given, not as missing.
    return { "", false };
}

// Joins the keys in the order the lookup holds them, for example "D = 50 mm, t = 2 mm". A choice
// left out is not skipped but appears as its "no ... given" text, and a lookup without keys gives
// an empty string.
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
    std::string given, missing;
    for (int i = 0; i < lookup.keyCount; ++i) {
        KeyWords words = KeyText(lookup.keys[i], r);
        // The reference picks the list this key belongs to, so the comma is decided for each list
        // separately and neither starts with one.
        std::string& list = words.missing ? missing : given;
        if (!list.empty()) list += ", ";
        list += words.text;
    }
    const char* table = Translated(TableNames[static_cast<int>(lookup.table)].name);
    // A single missing choice is enough to drop the given keys from the message: with D = 50 and
    // no kind of blank, only the blank is named, as that is what the user has to supply.
    return missing.empty() ? Filled(Translated("in %s there is no row for %s"), { table, given })
                           : Filled(Translated("in %s there is no row: %s"), { table, missing });
}

// The tables of a stage that had no row for this job
static void AddMissedTables(std::vector<std::string>& reasons, const CalcRecord& r,
                            std::initializer_list<HandbookTable> tables)
{
    for (HandbookTable table : tables) {
        const TableLookup* lookup = FindLookup(r.lookups, table);
        // A null lookup means the table was not consulted for this job, which is no reason for a
        // failure; only a recorded lookup that ended in NoRow is reported. Callers may therefore
        // list tables that do not apply to the cutter. Reasons are added in the order of the
        // tables passed.
        if (lookup && lookup->row == NoRow) reasons.push_back(NoRowText(*lookup, r));
    }
}

// True as soon as one of the tables has a recorded lookup, whether or not that lookup found a row.
static bool Consulted(const CalcRecord& r, std::initializer_list<HandbookTable> tables)
{
    for (HandbookTable table : tables)
        if (FindLookup(r.lookups, table)) return true;
    return false;
}

// Kept as a message id, so each use has to pass it through Translated.
static const char* const NoCutterText = MessageId("no cutter type given");

static std::string Millimetres(const char* symbol, double value)
{
    return std::string(symbol) + " = " + WithUnit(Number(value), MessageId("mm"));
}

// How the blank's diameter D0 stands to the part's D, when the one that
// must be larger is not
static std::string DiameterOrder(const CalcRecord& r, bool blankOutside)
{
    // In outside work the blank must be the larger, in boring the part's hole. With blankOutside
    // set, D0 = 40 and D = 50 give outer 40 and inner 50, so the blank is smaller than the part.
    // With it clear, D0 = 30 and D = 20 give outer 20 and inner 30, so the part's hole is smaller
    // than the blank's.
    double outer = blankOutside ? r.blankDiameter : r.partDiameter;
    double inner = blankOutside ? r.partDiameter : r.blankDiameter;
    std::string both = Millimetres("D0", r.blankDiameter) + ", " + Millimetres("D", r.partDiameter);
    if (outer < inner)
        return Filled(blankOutside ? Translated("the blank is smaller than the part: %s")
                                   : Translated("the hole of the part is smaller than the hole of the blank: %s"),
                      { both });
    if (outer == inner)
        return Filled(blankOutside ? Translated("the blank is equal to the part: %s")
                                   : Translated("the hole of the part is equal to the hole of the blank: %s"),
                      { both });
    // Reached when the diameters stand in the right order, or when one is NaN and fails both
    // comparisons. No claim about their order is made then, just the two figures.
    return both;
}

// For turning and boring the depth is explained by the two diameters. For facing, parting off and
// grooving, depthOfCut is itself the allowance h or the cutter width b, so the reason repeats the
// failing value under the name the user knows it by.
static void DepthReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    switch (r.cutterTypeIndex) {
    case ThroughTurningCutter: reasons.push_back(DiameterOrder(r, true)); break;
    case BoringCutter:         reasons.push_back(DiameterOrder(r, false)); break;
    case FacingCutter:
        reasons.push_back(Filled(Translated("facing allowance %s"), { Millimetres("h", r.depthOfCut) }));
        break;
    case PartingOffCutter:
    case GroovingCutter:
        reasons.push_back(Filled(Translated("cutter width %s"), { Millimetres("b", r.depthOfCut) }));
        break;
    default: reasons.push_back(Translated(NoCutterText));
    }
}

// The counterpart of DepthReasons with the sources exchanged: turning and boring report the
// length, while facing, which travels across the radius, reports how the diameters stand. Parting
// off and grooving depend on D0 here.
static void TravelReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    switch (r.cutterTypeIndex) {
    case ThroughTurningCutter:
    case BoringCutter:
        reasons.push_back(Filled(Translated("machined length %s"), { Millimetres("L", r.travelLength) }));
        break;
    case FacingCutter: reasons.push_back(DiameterOrder(r, true)); break;
    case PartingOffCutter:
    case GroovingCutter:
        reasons.push_back(Filled(Translated("blank diameter %s"), { Millimetres("D0", r.blankDiameter) }));
        break;
    default: reasons.push_back(Translated(NoCutterText));
    }
}

static void FeedReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    // A named list keeps its underlying array alive to the end of the function, so the same tables
    // can serve both calls below.
    std::initializer_list<HandbookTable> feedTables = { HandbookTable::SteelRoughingFeeds,
                                                        HandbookTable::CastIronRoughingFeeds,
                                                        HandbookTable::CutOffFeeds, HandbookTable::FinishingFeeds };
    // With no feed table consulted there is no missed row to report, so the cause lies before the
    // lookup: either no cutter type or no feed chosen. Once a table was consulted, only those
    // without a row are named, and none may be.
    if (!Consulted(r, feedTables)) {
        reasons.push_back(r.cutterTypeIndex == NoListEntry ? Translated(NoCutterText)
                                                           : Translated("no handbook feed chosen"));
        return;
    }
    AddMissedTables(reasons, r, feedTables);
}

// The strength or hardness both material factors are worked out from
static void StrengthReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    // A positive value adds no reason. Zero is taken as not given, since an empty field is read as
    // 0. A negative value or NaN fails both tests and is shown as it is, for example "HB = -5".
    if (r.materialStrength > 0) return;
    bool castIron = IsCastIron(r.workMaterial);
    if (r.materialStrength == 0)
        reasons.push_back(castIron ? Translated("no hardness HB given") : Translated("no tensile strength σв given"));
    else
        reasons.push_back(castIron ? "HB = " + Number(r.materialStrength)
                                   : "σв = " + WithUnit(Number(r.materialStrength), MessageId("MPa")));
}

// Lists both coefficient tables, for turning and for parting off, although a job may have used
// just one; AddMissedTables passes over the one not consulted. A missing cutter type is added
// last, after the strength and the tables.
static void SpeedReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    StrengthReasons(reasons, r);
    AddMissedTables(reasons, r,
                    { HandbookTable::SpeedMaterialFactors, HandbookTable::SpeedSurfaceFactors,
                      HandbookTable::SpeedToolGradeFactors, HandbookTable::SpeedApproachFactors,
                      HandbookTable::SpeedMinorApproachFactors, HandbookTable::SpeedNoseRadiusFactors,
                      HandbookTable::TurningSpeedCoefficients, HandbookTable::CutOffSpeedCoefficients });
    if (r.cutterTypeIndex == NoListEntry) reasons.push_back(Translated(NoCutterText));
}

static void BlankDiameterReasons(std::vector<std::string>& reasons, const CalcRecord& r)
{
    // Written as a negated condition so that NaN is caught too: NaN > 0 is false, and the negation
    // makes it a reason. When D0 is positive and finite nothing is added, and the cause is to be
    // found in an earlier item.
    if (!(r.blankDiameter > 0 && std::isfinite(r.blankDiameter)))
        reasons.push_back(Filled(Translated("blank diameter %s"), { Millimetres("D0", r.blankDiameter) }));
}

// Shares StrengthReasons with the speed, so a missing strength is named under both values when
// both fail.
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

// Fills the slot of a value with no inputs of its own to blame, so FinalCheckValue can call the
// function without testing for null.
static void NoOwnReasons(std::vector<std::string>&, const CalcRecord&) {}

// The values of the final check in the order the stages work them out, each
// with what of its own stage can make it fail; a value that fails only
// through an earlier one has its reason in that one's item.
static const struct CheckedValue {
    // A pointer to member lets one static table serve whatever record is passed; FinalCheckValue
    // reads the value as r.*checked.field.
    double CalcRecord::* field;
    const char*          name;
    const char*          unit;
    // Appends to the list and may leave it empty; the item then states only the kind of failure.
    void (*reasons)(std::vector<std::string>&, const CalcRecord&);
} CheckedValues[] = {
    { &CalcRecord::depthOfCut,   MessageId("depth of cut t"),        MessageId("mm"),     DepthReasons },
    { &CalcRecord::travelLength, MessageId("travel at the working feed L"),    MessageId("mm"),     TravelReasons },
    { &CalcRecord::feed,         MessageId("feed S"),                 MessageId("mm/rev"),  FeedReasons },
    { &CalcRecord::cuttingSpeed, MessageId("cutting speed V"),       MessageId("m/min"),  SpeedReasons },
    { &CalcRecord::spindleSpeed, MessageId("spindle speed n"),       MessageId("1/min"),  BlankDiameterReasons },
    { &CalcRecord::actualSpeed,  MessageId("actual speed"),  MessageId("m/min"),  BlankDiameterReasons },
    { &CalcRecord::cuttingForce, MessageId("cutting force Pz"),          MessageId("N"),      ForceReasons },
    { &CalcRecord::cuttingPower, MessageId("cutting power N"),       MessageId("kW"),    NoOwnReasons },
    { &CalcRecord::mainTime,     MessageId("main time T0"),        MessageId("min"),    TimeReasons },
};

// What a failing value is
static std::string FailureKind(double value, const char* unit)
{
    // Expects a value that has already failed the check. The tests run from the special values
    // down, so what is left at the end can only be a finite number below zero; a passing value
    // would be described wrongly. Negative zero equals 0 and reads as zero.
    if (std::isnan(value)) return Translated("not a number");
    if (std::isinf(value)) return value > 0 ? Translated("infinite") : Translated("minus infinity");
    if (value == 0) return Translated("zero");
    return Filled(Translated("below zero, %s"), { WithUnit(Shown(value), unit) });
}

// FailureReasons loops up to FinalCheckValueCount and FinalCheckValue indexes the table unchecked,
// so a table shorter than the count would be read past its end.
static_assert(std::size(CheckedValues) == FinalCheckValueCount, "the final check has nine values");

// The index must lie from 0 to FinalCheckValueCount - 1. A passing item comes back with empty
// reasons, and the reason function is not called for it.
FinalCheckItem FinalCheckValue(const CalcRecord& r, int index)
{
    const CheckedValue& checked = CheckedValues[index];
    FinalCheckItem item{ Translated(checked.name), Translated(checked.unit), r.*checked.field, false, "" };
    // Zero fails as well as negative values. Finiteness is tested separately because positive
    // infinity would pass the comparison.
    item.passes = std::isfinite(item.value) && item.value > 0;
    if (item.passes) return item;
    item.reasons = FailureKind(item.value, checked.unit);
    std::vector<std::string> reasons;
    checked.reasons(reasons, r);
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        // The dash sets the kind of failure apart from its causes, and commas part the causes.
        // Turning with D0 = 50 and D = 50, which leaves a depth of 0, gives "zero — the blank is
        // equal to the part: D0 = 50 mm, D = 50 mm".
        item.reasons += i ? ", " : " — ";
        item.reasons += reasons[i];
    }
    return item;
}

// Empty when all the values pass. Items keep the order of the stages, so the earliest failure
// comes first and the ones it brought about follow, parted by semicolons because the reasons
// already contain commas.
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
    char text[NumberTextSize];
    return Cp1251ToUtf8(std::string_view(text, FormatFixed(actual / computed, 2, text)));
}

// The lifting of a computed value to the lowest of the lathe's series
static bool Lifted(const CalcRecord& r, HandbookTable series, double fitted, double& computed)
{
    // The first key of a lookup in a lathe series has to be the value computed before fitting. It
    // is copied to computed only when the lookup exists, found a row and has a key, so callers may
    // use computed only after a true result.
    const TableLookup* lookup = FindLookup(r.lookups, series);
    if (!lookup || lookup->row == NoRow || lookup->keyCount == 0) return false;
    computed = lookup->keys[0].value;
    // A computed 10 fitted to 12.5 was lifted; a computed 13 fitted to 12.5 was not. Requiring a
    // positive value also keeps the feed's ratio in Warnings from dividing by zero.
    return computed > 0 && fitted > computed;
}

std::string Warnings(const CalcRecord& r)
{
    std::string text;
    // Shared by both checks below: the second call to Lifted overwrites it, so the spindle speed
    // message has to be built before the feed is looked at.
    double computed;
    // The message claims both that the spindle speed was lifted and that the actual cutting speed
    // exceeds the computed one, so both must hold.
    if (Lifted(r, HandbookTable::LatheSpindleSpeeds, r.spindleSpeed, computed) && r.actualSpeed > r.cuttingSpeed) {
        // The fitted spindle speed comes from the lathe's series and is given in its exact digits,
        // while the values worked out by formula are shown rounded, as on the results page.
        text = Filled(Translated("the spindle speed is lifted to the lathe's lowest, %s (computed %s): the actual "
                                 "speed %s is above the computed %s, %s times it"),
                      { WithUnit(Number(r.spindleSpeed), MessageId("1/min")), WithUnit(Shown(computed), MessageId("1/min")),
                        WithUnit(Shown(r.actualSpeed), MessageId("m/min")), WithUnit(Shown(r.cuttingSpeed), MessageId("m/min")),
                        Times(r.actualSpeed, r.cuttingSpeed) });
    }
    // Independent of the spindle speed check, so either warning can stand alone or follow the
    // other after a semicolon. The computed feed is the handbook's figure, so it too is given in
    // exact digits.
    if (Lifted(r, HandbookTable::LatheFeeds, r.feed, computed)) {
        if (!text.empty()) text += "; ";
        text += Filled(Translated("the feed is lifted to the lathe's lowest, %s: it is above the handbook's %s, %s times it"),
                       { WithUnit(Number(r.feed), MessageId("mm/rev")), WithUnit(Number(computed), MessageId("mm/rev")),
                         Times(r.feed, computed) });
    }
    // Empty when neither value was lifted.
    return text;
}
