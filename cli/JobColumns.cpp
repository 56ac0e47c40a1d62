#include "JobColumns.h"

#include "ResultCapture.h"
#include "ShortTexts.h"
#include "core/CalcRecord.h"
#include "core/Cp1251.h"
#include "core/ListTexts.h"
#include "core/TextNumber.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

const JobColumnInfo JobColumns[JobColumnCount] = {
    { "cutterType",         "cutter",         "cutter type" },
    { "toolGrade",          "grade",          "grade of the tool material" },
    { "machineModel",       "lathe",          "lathe model" },
    { "workMaterial",       "material",       "work material" },
    { "materialStrength",   "strength",       "tensile strength, MPa (steels) or hardness, HB (cast irons)" },
    { "machiningMode",      "mode",           "roughing or finishing" },
    { "blankType",          "blank",          "kind of blank (roughing)" },
    { "roughness",          "roughness",      "roughness Ra, micrometres (finishing)" },
    { "partDiameter",       "part-diameter",  "part diameter D, mm" },
    { "blankDiameter",      "blank-diameter", "blank diameter D0, mm" },
    { "extent",             "extent",         "length of the machined surface, facing allowance h or cutter width b, mm" },
    { "rakeAngle",          "rake",           "rake angle gamma, degrees" },
    { "clearanceAngle",     "clearance",      "clearance angle alpha, degrees" },
    { "inclinationAngle",   "inclination",    "inclination angle lambda of the main edge, degrees" },
    { "approachAngle",      "approach",       "main approach angle phi, degrees" },
    { "minorApproachAngle", "minor-approach", "secondary approach angle phi1, degrees" },
    { "noseRadius",         "nose-radius",    "nose radius r, mm" },
};

// A text a choice column accepts, in UTF-8, and what it stands for: the
// Windows-1251 list text, or the code of a material or mode.
struct Choice {
    std::string utf8;
    const char* listText;
    int         code;      // material or mode code, index of a list text
};

static std::vector<Choice> choices[JobColumnCount];

// The choices of each column by a hash of a few of their bytes, open
// addressing: a lookup costs about one probe, whatever the order of the
// choices.
static const Choice* choiceSlots[JobColumnCount][ShortTextSlotCount];

static void AddChoice(JobColumn column, std::string utf8, const char* listText, int code)
{
    choices[column].push_back({ std::move(utf8), listText, code });
}

static void IndexChoices(JobColumn column)
{
    for (const Choice& choice : choices[column]) {
        std::size_t slot = ShortTextSlot(choice.utf8);
        while (choiceSlots[column][slot]) slot = (slot + 1) % ShortTextSlotCount;
        choiceSlots[column][slot] = &choice;
    }
}

static void AddListChoices(JobColumn column, const char* entries, int count, int width)
{
    for (int i = 0; i < count; ++i) {
        const char* text = entries + i * width;
        AddChoice(column, Cp1251ToUtf8(text), text, i);
    }
}

template <int Count, int Width>
static void AddListChoices(JobColumn column, const char (&list)[Count][Width])
{
    AddListChoices(column, &list[0][0], Count, Width);
}

// Work materials and modes by their code names and by the texts of the radio buttons
static const struct { const char* name; WorkMaterial material; } WorkMaterialNames[] = {
    { "CarbonSteel", CarbonSteel }, { "ChromiumSteel", ChromiumSteel },
    { "GreyCastIron", GreyCastIron }, { "MalleableCastIron", MalleableCastIron },
};
static const struct { const char* name; const char* buttonText; MachiningMode mode; } MachiningModeNames[] = {
    { "Roughing",  RoughingButtonText,  Roughing },
    { "Finishing", FinishingButtonText, Finishing },
};

void PrepareJobColumns()
{
    AddListChoices(CutterTypeColumn, CutterTypeList);
    AddListChoices(ToolGradeColumn, ToolGradeList);
    AddListChoices(MachineModelColumn, MachineModelList);
    AddListChoices(BlankTypeColumn, BlankTypeList);
    AddListChoices(RoughnessColumn, RoughnessList);
    for (const auto& m : WorkMaterialNames)
        AddChoice(WorkMaterialColumn, m.name, nullptr, m.material);
    for (const auto& m : WorkMaterialNames)
        AddChoice(WorkMaterialColumn, Cp1251ToUtf8(WorkMaterialButtonText[m.material]), nullptr, m.material);
    for (const auto& m : MachiningModeNames)
        AddChoice(MachiningModeColumn, m.name, nullptr, m.mode);
    for (const auto& m : MachiningModeNames)
        AddChoice(MachiningModeColumn, Cp1251ToUtf8(m.buttonText), nullptr, m.mode);
    for (int column = 0; column < JobColumnCount; ++column) IndexChoices(static_cast<JobColumn>(column));
}

// The job's radio buttons; a fresh input page has carbon steel and roughing checked.
static WorkMaterial jobMaterial;
static MachiningMode jobMode;

void BeginJob()
{
    static_cast<JobInputs&>(calcRecord) = JobInputs{};
    static_cast<ListEntries&>(calcRecord) = ListEntries{};
    jobMaterial = CarbonSteel;
    jobMode = Roughing;
}

void FinishJob()
{
    calcRecord.noseRadius = ParseDecimal(calcRecord.noseRadiusText);
    CheckInputButtons(jobMaterial, jobMode);
}

std::string AcceptedTexts(JobColumn column)
{
    std::string list;
    for (const Choice& choice : choices[column]) {
        if (!list.empty()) list += ", ";
        list += choice.utf8;
    }
    return list;
}

std::string QuotedValue(std::string_view text)
{
    const std::size_t MaxShown = 60;
    bool shortened = text.size() > MaxShown;
    if (shortened) {
        std::size_t cut = MaxShown;
        // Whole UTF-8 characters only
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut);
    }
    std::string quoted = "\"";
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '"' || c == '\\') {
            static const char Hex[] = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += Hex[byte >> 4];
            quoted += Hex[byte & 15];
        } else {
            quoted += c;
        }
    }
    quoted += shortened ? "...\"" : "\"";
    return quoted;
}

// For a text of at least one byte
static const Choice* FindChoice(JobColumn column, std::string_view text)
{
    for (std::size_t slot = ShortTextSlot(text); const Choice* choice = choiceSlots[column][slot];
         slot = (slot + 1) % ShortTextSlotCount)
        if (SameShortText(choice->utf8, text)) return choice;
    return nullptr;
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with an optional point, optional exponent: what the
// calculation's decimal conversion reads whole.
static bool IsDecimalText(std::string_view text)
{
    std::size_t i = 0, n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < n && IsDigit(text[i]); ++i) ++digits;
    if (i < n && text[i] == '.')
        for (++i; i < n && IsDigit(text[i]); ++i) ++digits;
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i) ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == n;
}

// The refusals are rare and their messages long: kept apart, cold, so that
// the common path of the Store routines stays small.
[[gnu::cold]] static bool RefuseUnknownText(JobColumn column, std::string_view text, std::string& message)
{
    message = "unknown text " + QuotedValue(text) + "; one of: " + AcceptedTexts(column) + ", or empty";
    if (column == WorkMaterialColumn) message += " (CarbonSteel)";
    if (column == MachiningModeColumn) message += " (Roughing)";
    return false;
}

[[gnu::cold]] static bool RefuseDecimalText(std::string_view text, std::string& message)
{
    if (text.find(',') != std::string_view::npos)
        message = QuotedValue(text) + " has a comma; the decimal separator is a point, as in 12.5";
    else
        message = QuotedValue(text) + " is not a decimal number (digits with an optional point, as in 12.5)";
    return false;
}

[[gnu::cold]] static bool RefuseLongText(std::string_view text, std::size_t limit, std::string& message)
{
    message = QuotedValue(text) + " is " + std::to_string(text.size()) + " characters long; the calculator keeps "
            + std::to_string(limit);
    return false;
}

[[gnu::cold]] static bool RefuseWholeNumber(std::string_view text, bool outOfRange, std::string& message)
{
    message = QuotedValue(text) + (outOfRange ? " is out of the range of a whole number" : " is not a whole number");
    return false;
}

// A list text goes in as the list's own entry, which is as wide as its
// record field, and the entry it is goes into the record's list entries.
template <auto TextField, auto EntryField>
static bool StoreListText(JobColumn column, std::string_view text, std::string& message)
{
    if (text.empty()) return true;
    const Choice* choice = FindChoice(column, text);
    if (!choice) return RefuseUnknownText(column, text, message);
    std::memcpy(calcRecord.*TextField, choice->listText, sizeof(calcRecord.*TextField));
    calcRecord.*EntryField = choice->code;
    return true;
}

// A material or a mode: its code goes to the job's radio buttons.
template <auto& Code>
static bool StoreChoiceCode(JobColumn column, std::string_view text, std::string& message)
{
    if (text.empty()) return true;
    const Choice* choice = FindChoice(column, text);
    if (!choice) return RefuseUnknownText(column, text, message);
    Code = static_cast<std::remove_reference_t<decltype(Code)>>(choice->code);
    return true;
}

template <auto TextField>
static bool StoreDecimalText(JobColumn, std::string_view text, std::string& message)
{
    char* field = calcRecord.*TextField;
    const std::size_t limit = sizeof(calcRecord.*TextField) - 1;
    if (!text.empty() && !IsDecimalText(text)) return RefuseDecimalText(text, message);
    if (text.size() > limit) return RefuseLongText(text, limit, message);
    std::memcpy(field, text.data(), text.size());
    field[text.size()] = '\0';
    return true;
}

// An optional sign and up to nine digits, the common case, read directly;
// false for anything else.
static bool ReadShortWholeNumber(std::string_view text, int& value)
{
    const char* p = text.data();
    const char* end = p + text.size();
    bool negative = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-')) ++p;
    if (p == end || end - p > 9) return false;
    int magnitude = 0;
    for (; p < end; ++p) {
        unsigned digit = static_cast<unsigned>(*p - '0');
        if (digit > 9) return false;
        magnitude = magnitude * 10 + static_cast<int>(digit);
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// The whole numbers go in as the input page's signed conversion reads them.
template <auto NumberField>
static bool StoreWholeNumber(JobColumn, std::string_view text, std::string& message)
{
    int value = 0;
    if (!text.empty() && !ReadShortWholeNumber(text, value)) {
        const char* first = text.data();
        const char* last = first + text.size();
        if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
        std::from_chars_result parsed = std::from_chars(first, last, value);
        if (parsed.ec != std::errc() || parsed.ptr != last)
            return RefuseWholeNumber(text, parsed.ec == std::errc::result_out_of_range, message);
    }
    calcRecord.*NumberField = value;
    return true;
}

// How the text of each column goes into the record, and where, by column
using StoreRoutine = bool (*)(JobColumn column, std::string_view text, std::string& message);
static const StoreRoutine StoreRoutines[] = {
    StoreListText<&JobInputs::cutterType, &ListEntries::cutterTypeIndex>,
    StoreListText<&JobInputs::toolGrade, &ListEntries::toolGradeIndex>,
    StoreListText<&JobInputs::machineModel, &ListEntries::machineModelIndex>,
    StoreChoiceCode<jobMaterial>,
    StoreWholeNumber<&JobInputs::materialStrength>,
    StoreChoiceCode<jobMode>,
    StoreListText<&JobInputs::blankType, &ListEntries::blankTypeIndex>,
    StoreListText<&JobInputs::roughnessText, &ListEntries::roughnessIndex>,
    StoreDecimalText<&JobInputs::partDiameterText>,
    StoreDecimalText<&JobInputs::blankDiameterText>,
    StoreDecimalText<&JobInputs::extentText>,
    StoreWholeNumber<&JobInputs::rakeAngle>,
    StoreWholeNumber<&JobInputs::clearanceAngle>,
    StoreWholeNumber<&JobInputs::inclinationAngle>,
    StoreWholeNumber<&JobInputs::approachAngle>,
    StoreWholeNumber<&JobInputs::minorApproachAngle>,
    StoreDecimalText<&JobInputs::noseRadiusText>,
};
static_assert(std::size(StoreRoutines) == JobColumnCount);

bool StoreJobField(JobColumn column, std::string_view text, std::string& message)
{
    return StoreRoutines[column](column, text, message);
}

bool CheckJobCombination(JobColumn& column, std::string& message)
{
    int jobGrade = calcRecord.toolGradeIndex;
    if (jobGrade == NoListEntry) return true;
    bool steel = IsSteel(jobMaterial);
    int first = steel ? SteelGradeFirst : CastIronGradeFirst;
    int last = steel ? SteelGradeLast : CastIronGradeLast;
    if (jobGrade >= first && jobGrade <= last) return true;

    std::string offered;
    for (int i = first; i <= last; ++i) {
        if (!offered.empty()) offered += ", ";
        offered += Cp1251ToUtf8(ToolGradeList[i]);
    }
    column = ToolGradeColumn;
    message = "the grade " + QuotedValue(Cp1251ToUtf8(ToolGradeList[jobGrade])) + " is not offered for "
            + (steel ? "steels" : "cast irons") + "; one of: " + offered;
    return false;
}
