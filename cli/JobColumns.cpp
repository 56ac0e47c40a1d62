#include "JobColumns.h"

#include "MessageText.h"
#include "words/Messages.h"
#include "core/ListTexts.h"
#include "core/TextNumber.h"
#include "machine/MachinePassport.h"
#include "text/Cp1251.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

const JobColumnInfo JobColumns[JobColumnCount] = {
    { "cutterType",         "cutter",         MessageId("cutter type") },
    { "toolGrade",          "grade",          MessageId("grade of the tool material") },
    { "machineModel",       "lathe",          MessageId("lathe model") },
    { "workMaterial",       "material",       MessageId("work material") },
    { "materialStrength",   "strength",       MessageId("tensile strength, MPa (steels) or hardness, HB (cast irons)") },
    { "machiningMode",      "mode",           MessageId("roughing or finishing") },
    { "blankType",          "blank",          MessageId("kind of blank (roughing)") },
    { "roughness",          "roughness",      MessageId("roughness Ra, micrometres (finishing)") },
    { "partDiameter",       "part-diameter",  MessageId("part diameter D, mm") },
    { "blankDiameter",      "blank-diameter", MessageId("blank diameter D0, mm") },
    { "extent",             "extent",         MessageId("length of the machined surface, facing allowance h or cutter width b, mm") },
    { "rakeAngle",          "rake",           MessageId("rake angle gamma, degrees") },
    { "clearanceAngle",     "clearance",      MessageId("clearance angle alpha, degrees") },
    { "inclinationAngle",   "inclination",    MessageId("inclination angle lambda of the main edge, degrees") },
    { "approachAngle",      "approach",       MessageId("main approach angle phi, degrees") },
    { "minorApproachAngle", "minor-approach", MessageId("secondary approach angle phi1, degrees") },
    { "noseRadius",         "nose-radius",    MessageId("nose radius r, mm") },
};

// A text a choice column accepts, in UTF-8, and what it stands for: an
// entry of the column's list, or the code of a material or mode.
struct Choice {
    std::string utf8;
    int         code;  // index in the list, material code or mode code
};

// The choices of each column, in the order --help lists them, and the code
// of each text (the first choice of it), so that a passport file of
// thousands of lathes costs a row what three do
static std::vector<Choice> choices[JobColumnCount];
// Looked up by a view of the text, without making a string of it
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using ChoiceCodes = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;
static ChoiceCodes choiceCodes[JobColumnCount];   // by the exact text
static ChoiceCodes foldedCodes[JobColumnCount];   // by the text in lower case

// text in lower case, Latin and Cyrillic letters alike (the Cyrillic ones
// Windows-1251 has), into folded: texts are matched so.
static void FoldCase(std::string_view text, std::string& folded)
{
    folded.assign(text.data(), text.size());
    for (std::size_t i = 0; i < folded.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(folded[i]);
        if (c >= 'A' && c <= 'Z') {
            folded[i] = static_cast<char>(c + ('a' - 'A'));
        } else if (c >= 0xD0 && c <= 0xD2 && i + 1 < folded.size()
                   && (static_cast<unsigned char>(folded[i + 1]) & 0xC0) == 0x80) {
            unsigned char next = static_cast<unsigned char>(folded[i + 1]);
            unsigned code = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
            unsigned lower = code >= 0x410 && code <= 0x42F ? code + 0x20     // А to Я
                           : code >= 0x400 && code <= 0x40F ? code + 0x50     // Ё, Ђ to Џ
                           : code == 0x490                  ? 0x491u          // Ґ
                                                            : code;
            folded[i] = static_cast<char>(0xC0 | (lower >> 6));
            folded[i + 1] = static_cast<char>(0x80 | (lower & 0x3F));
            ++i;
        }
    }
}

template <int Count>
static void AddListChoices(JobColumn column, const char* const (&list)[Count])
{
    for (int i = 0; i < Count; ++i) choices[column].push_back({ Cp1251ToUtf8(list[i]), i });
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
    for (std::vector<Choice>& column : choices) column.clear();
    AddListChoices(CutterTypeColumn, CutterTypeList);
    AddListChoices(ToolGradeColumn, ToolGradeList);
    // The built-in lathes and those of a passport file read before
    for (int lathe = 0; lathe < KnownLatheCount(); ++lathe)
        choices[MachineModelColumn].push_back({ Cp1251ToUtf8(PassportOf(lathe)->model), lathe });
    AddListChoices(BlankTypeColumn, BlankTypeList);
    AddListChoices(RoughnessColumn, RoughnessList);
    for (const auto& m : WorkMaterialNames)
        choices[WorkMaterialColumn].push_back({ m.name, m.material });
    for (const auto& m : WorkMaterialNames)
        choices[WorkMaterialColumn].push_back({ Cp1251ToUtf8(WorkMaterialButtonText[m.material]), m.material });
    for (const auto& m : MachiningModeNames)
        choices[MachiningModeColumn].push_back({ m.name, m.mode });
    for (const auto& m : MachiningModeNames)
        choices[MachiningModeColumn].push_back({ Cp1251ToUtf8(m.buttonText), m.mode });
    std::string folded;
    for (int column = 0; column < JobColumnCount; ++column) {
        choiceCodes[column].clear();
        foldedCodes[column].clear();
        for (const Choice& choice : choices[column]) {
            choiceCodes[column].emplace(choice.utf8, choice.code);
            FoldCase(choice.utf8, folded);
            foldedCodes[column].emplace(folded, choice.code);
        }
    }
}

void BeginJob(CalcRecord& r)
{
    r = CalcRecord{};
    r.workMaterial = CarbonSteel;
    r.machiningMode = Roughing;
}

void FinishJob(CalcRecord& r)
{
    ParseNoseRadius(r);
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

const int NoChoice = -1;

// Lists up to this long are looked through rather than hashed (measured
// on bench/cli/bench-cli.sh's batch).
const std::size_t ShortList = 16;

// The code of the choice of the column that text is, in any letter case,
// or NoChoice.
static int ChoiceCode(JobColumn column, std::string_view text)
{
    // Most texts are as the lists have them; only the others are folded.
    // A short list is looked through, quicker than hashing the text.
    const std::vector<Choice>& list = choices[column];
    if (list.size() <= ShortList) {
        for (const Choice& choice : list)
            if (choice.utf8 == text) return choice.code;
    } else {
        auto exact = choiceCodes[column].find(text);
        if (exact != choiceCodes[column].end()) return exact->second;
    }
    static std::string folded;  // kept from call to call: a look-up allocates nothing
    FoldCase(text, folded);
    auto choice = foldedCodes[column].find(std::string_view(folded));
    return choice == foldedCodes[column].end() ? NoChoice : choice->second;
}

// A longer list is not shown whole in a message: only its texts nearest to
// the one given.
const std::size_t MostChoicesListed = 12;
const std::size_t NearestChoicesListed = 5;

// A text one letter a byte where it can be (Windows-1251), for edit distances
static std::string Letters(std::string_view utf8)
{
    std::string cp1251;
    return Utf8ToCp1251(utf8, cp1251) ? cp1251 : std::string(utf8);
}

// Letters inserted, removed or replaced to make one text the other
static std::size_t EditDistance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({ row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1) });
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The choices of a long list nearest to text, nearest first, as "A, B, C"
static std::string NearestTexts(JobColumn column, std::string_view text)
{
    std::string letters = Letters(text);
    std::vector<std::pair<std::size_t, std::size_t>> nearest;  // distance, choice
    for (std::size_t i = 0; i < choices[column].size(); ++i)
        nearest.push_back({ EditDistance(letters, Letters(choices[column][i].utf8)), i });
    std::size_t shown = std::min(NearestChoicesListed, nearest.size());
    std::partial_sort(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(shown), nearest.end());
    std::string list;
    for (std::size_t i = 0; i < shown; ++i) {
        if (!list.empty()) list += ", ";
        list += choices[column][nearest[i].second].utf8;
    }
    return list;
}

// Latin letters and the Cyrillic ones they are mistaken for
static const struct { char latin; const char* cyrillic; } LatinLookAlikes[] = {
    { 'A', "А" }, { 'B', "В" }, { 'C', "С" }, { 'E', "Е" }, { 'H', "Н" },
    { 'K', "К" }, { 'M', "М" }, { 'O', "О" }, { 'P', "Р" }, { 'T', "Т" },
    { 'X', "Х" }, { 'Y', "У" }, { 'a', "а" }, { 'c', "с" }, { 'e', "е" },
    { 'o', "о" }, { 'p', "р" }, { 'x', "х" }, { 'y', "у" },
};

// text with every Latin look-alike letter made Cyrillic; the Latin letters
// it had go into changed, as "T, K".
static std::string WithCyrillicLetters(std::string_view text, std::string& changed)
{
    std::string cyrillic;
    for (char c : text) {
        const char* replacement = nullptr;
        for (const auto& letter : LatinLookAlikes)
            if (letter.latin == c) replacement = letter.cyrillic;
        if (!replacement) {
            cyrillic += c;
            continue;
        }
        cyrillic += replacement;
        if (changed.find(c) == std::string::npos) {
            if (!changed.empty()) changed += ", ";
            changed += c;
        }
    }
    return cyrillic;
}

// Why a text the column does not know may have been meant as one it does:
// typed in Windows-1251, or with Latin letters that look like Cyrillic ones.
static std::string UnknownTextHint(JobColumn column, std::string_view text)
{
    if (!IsUtf8(text)) {
        std::string fromCp1251 = Cp1251ToUtf8(text);
        if (ChoiceCode(column, fromCp1251) != NoChoice)
            return Filled(Translated(" (it is %s in Windows-1251; toch-calc reads UTF-8)"), { QuotedValue(fromCp1251) });
        return Translated(" (it is not UTF-8 text; toch-calc reads UTF-8)");
    }
    // UTF-8 read as Windows-1251 (--encoding cp1251 given for a UTF-8 file)
    std::string asRead;
    if (Utf8ToCp1251(text, asRead) && asRead != text && IsUtf8(asRead) && ChoiceCode(column, asRead) != NoChoice)
        return Filled(Translated(" (it is %s in UTF-8 read as Windows-1251: is the file UTF-8?)"), { QuotedValue(asRead) });
    std::string changed;
    std::string cyrillic = WithCyrillicLetters(text, changed);
    if (!changed.empty() && ChoiceCode(column, cyrillic) != NoChoice)
        return Filled(Translated(" (it has Latin letters that look like Cyrillic ones: %s; in Cyrillic letters it is %s)"),
                      { changed, QuotedValue(cyrillic) });
    return "";
}

static bool RefuseUnknownText(JobColumn column, std::string_view text, std::string& message)
{
    message = Filled(Translated("unknown text %s"), { QuotedValue(text) }) + UnknownTextHint(column, text);
    if (choices[column].size() > MostChoicesListed) {
        message += Filled(Translated("; the nearest of the %s known: %s (--help lists them all), or empty"),
                          { std::to_string(choices[column].size()), NearestTexts(column, text) });
        return false;
    }
    message += Filled(Translated("; one of: %s, or empty"), { AcceptedTexts(column) });
    if (column == WorkMaterialColumn) message += " (CarbonSteel)";
    if (column == MachiningModeColumn) message += " (Roughing)";
    return false;
}

// A list text goes in as the list's own entry, the rest of its record field
// zero, and with the index of that entry; an empty text leaves both empty.
// Every entry fits its field (tests/core/ListTextsTest.cpp).
template <int Count, std::size_t Width>
static bool StoreListText(JobColumn column, std::string_view text, const char* const (&list)[Count],
                          char (&field)[Width], int& entry, std::string& message)
{
    if (text.empty()) return true;
    int choice = ChoiceCode(column, text);
    if (choice == NoChoice) return RefuseUnknownText(column, text, message);
    std::memset(field, 0, Width);
    std::memcpy(field, list[choice], std::strlen(list[choice]));
    entry = choice;
    return true;
}

// A lathe, built in or of the passport file, goes in as its model text.
static bool StoreLathe(std::string_view text, CalcRecord& r, std::string& message)
{
    if (text.empty()) return true;
    int lathe = ChoiceCode(MachineModelColumn, text);
    if (lathe == NoChoice) return RefuseUnknownText(MachineModelColumn, text, message);
    const char* model = PassportOf(lathe)->model;
    std::memset(r.machineModel, 0, sizeof r.machineModel);
    std::memcpy(r.machineModel, model, std::min(std::strlen(model), sizeof r.machineModel - 1));
    r.machineModelIndex = lathe;
    return true;
}

// A material or a mode; an empty text leaves the code of a fresh input page.
template <typename Code>
static bool StoreChoiceCode(JobColumn column, std::string_view text, Code& code, std::string& message)
{
    if (text.empty()) return true;
    int choice = ChoiceCode(column, text);
    if (choice == NoChoice) return RefuseUnknownText(column, text, message);
    code = static_cast<Code>(choice);
    return true;
}

// A zero byte would end the text early for the calculation's conversions.
static bool HasZeroByte(std::string_view text)
{
    for (char c : text)
        if (c == '\0') return true;
    return false;
}

// text with its commas made points
static std::string WithDecimalPoint(std::string_view text)
{
    std::string withPoint(text);
    for (char& c : withPoint)
        if (c == ',') c = '.';
    return withPoint;
}

// A decimal goes in as its text, which the calculation parses. The text
// must be one whose number the calculation reads entirely, as the window
// asks of its fields, and must fit the record's field. With a decimal
// comma, commas are read as the point.
template <std::size_t Size>
static bool StoreDecimalText(std::string_view text, char (&field)[Size], bool decimalComma, std::string& message)
{
    const std::size_t limit = Size - 1;
    // The record's field holds a text that fits while it is checked.
    std::string longText;
    char* checked = field;
    if (text.size() <= limit) {
        std::memcpy(field, text.data(), text.size());
        field[text.size()] = '\0';
    } else {
        longText = text;
        checked = longText.data();
    }
    if (decimalComma)
        for (char* c = checked; *c; ++c)
            if (*c == ',') *c = '.';
    if (HasZeroByte(text) || !DecimalReadsWhole(checked)) {
        if (decimalComma)
            message = Filled(Translated("%s is not a decimal number (digits with an optional comma or point, as in 12,5)"),
                             { QuotedValue(text) });
        else if (text.find(',') != std::string_view::npos)
            message = Filled(Translated("%s has a comma; the decimal separator is a point, as in 12.5"), { QuotedValue(text) });
        else
            message = Filled(Translated("%s is not a decimal number (digits with an optional point, as in 12.5)"),
                             { QuotedValue(text) });
        return false;
    }
    if (text.size() > limit) {
        message = Filled(Translated("%s is %s characters long; the calculator keeps %s"),
                         { QuotedValue(text), std::to_string(text.size()), std::to_string(limit) });
        return false;
    }
    return true;
}

// The roughness list's texts are numbers, which a decimal comma writes with a comma.
static bool StoreRoughness(std::string_view text, CalcRecord& r, bool decimalComma, std::string& message)
{
    if (decimalComma && text.find(',') != std::string_view::npos) {
        if (StoreListText(RoughnessColumn, WithDecimalPoint(text), RoughnessList, r.roughnessText, r.roughnessIndex,
                          message))
            return true;
        return RefuseUnknownText(RoughnessColumn, text, message);  // as it was given
    }
    return StoreListText(RoughnessColumn, text, RoughnessList, r.roughnessText, r.roughnessIndex, message);
}

// A whole number goes in as the window reads its whole-number fields; an
// empty text is 0.
template <typename Number>
static bool StoreWholeNumber(std::string_view text, Number& number, std::string& message)
{
    int value = 0;
    bool outOfRange = false;
    if (HasZeroByte(text) || !ReadWholeNumber(std::string(text).c_str(), value, outOfRange)) {
        message = Filled(outOfRange ? Translated("%s is out of the range of a whole number")
                                    : Translated("%s is not a whole number (digits with an optional sign, as in 45)"),
                         { QuotedValue(text) });
        return false;
    }
    number = value;
    return true;
}

bool StoreJobField(CalcRecord& r, JobColumn column, std::string_view text, std::string& message, bool decimalComma)
{
    switch (column) {
    case CutterTypeColumn:         return StoreListText(column, text, CutterTypeList, r.cutterType, r.cutterTypeIndex, message);
    case ToolGradeColumn:          return StoreListText(column, text, ToolGradeList, r.toolGrade, r.toolGradeIndex, message);
    case MachineModelColumn:       return StoreLathe(text, r, message);
    case WorkMaterialColumn:       return StoreChoiceCode(column, text, r.workMaterial, message);
    case MaterialStrengthColumn:   return StoreWholeNumber(text, r.materialStrength, message);
    case MachiningModeColumn:      return StoreChoiceCode(column, text, r.machiningMode, message);
    case BlankTypeColumn:          return StoreListText(column, text, BlankTypeList, r.blankType, r.blankTypeIndex, message);
    case RoughnessColumn:          return StoreRoughness(text, r, decimalComma, message);
    case PartDiameterColumn:       return StoreDecimalText(text, r.partDiameterText, decimalComma, message);
    case BlankDiameterColumn:      return StoreDecimalText(text, r.blankDiameterText, decimalComma, message);
    case ExtentColumn:             return StoreDecimalText(text, r.extentText, decimalComma, message);
    case RakeAngleColumn:          return StoreWholeNumber(text, r.rakeAngle, message);
    case ClearanceAngleColumn:     return StoreWholeNumber(text, r.clearanceAngle, message);
    case InclinationAngleColumn:   return StoreWholeNumber(text, r.inclinationAngle, message);
    case ApproachAngleColumn:      return StoreWholeNumber(text, r.approachAngle, message);
    case MinorApproachAngleColumn: return StoreWholeNumber(text, r.minorApproachAngle, message);
    case NoseRadiusColumn:         return StoreDecimalText(text, r.noseRadiusText, decimalComma, message);
    case JobColumnCount:           break;
    }
    return false;
}

bool CheckJobCombination(const CalcRecord& r, JobColumn& column, std::string& message)
{
    int jobGrade = r.toolGradeIndex;
    if (jobGrade == NoListEntry) return true;
    bool steel = IsSteel(r.workMaterial);
    int first = steel ? SteelGradeFirst : CastIronGradeFirst;
    int last = steel ? SteelGradeLast : CastIronGradeLast;
    if (jobGrade >= first && jobGrade <= last) return true;

    std::string offered;
    for (int i = first; i <= last; ++i) {
        if (!offered.empty()) offered += ", ";
        offered += Cp1251ToUtf8(ToolGradeList[i]);
    }
    column = ToolGradeColumn;
    message = Filled(steel ? Translated("the grade %s is not offered for steels; one of: %s")
                           : Translated("the grade %s is not offered for cast irons; one of: %s"),
                     { QuotedValue(Cp1251ToUtf8(ToolGradeList[jobGrade])), offered });
    return false;
}
