// The least a batch must do, as the measure toch-calc --csv is held to:
// read the fields, find the list entries, the same arithmetic, the exact
// formatter, the same words of why a job failed and what the lathe changed,
// write. It takes only what bench-cli.sh generates (the
// contract's columns in its order, no quoted field, no bad row) and writes
// the bytes toch-calc writes for it.
//
// Usage: least-batch < jobs.csv > results.csv
#include "words/Diagnosis.h"
#include "words/Messages.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "core/TextNumber.h"
#include "machine/MachinePassport.h"
#include "pass/CalculationPass.h"
#include "text/Cp1251.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// A list's texts in UTF-8, by entry
struct ListTexts {
    std::vector<std::string> utf8;
};

template <int Count>
static ListTexts Texts(const char* const (&list)[Count])
{
    ListTexts texts;
    for (const char* text : list) texts.utf8.push_back(Cp1251ToUtf8(text));
    return texts;
}

static int Find(const ListTexts& texts, std::string_view text)
{
    for (std::size_t i = 0; i < texts.utf8.size(); ++i)
        if (texts.utf8[i] == text) return static_cast<int>(i);
    return NoListEntry;
}

template <std::size_t Width>
static void CopyText(char (&field)[Width], std::string_view text)
{
    std::memset(field, 0, Width);
    std::memcpy(field, text.data(), text.size() < Width ? text.size() : Width - 1);
}

template <int Count, std::size_t Width>
static void TakeListText(const ListTexts& texts, const char* const (&list)[Count], std::string_view text,
                         char (&field)[Width], int& entry)
{
    if (text.empty()) return;
    entry = Find(texts, text);
    CopyText(field, list[entry]);
}

// Digits after an optional sign, as the generated batch has them
static int WholeNumber(std::string_view text)
{
    bool negative = !text.empty() && text[0] == '-';
    int value = 0;
    for (std::size_t i = negative || (!text.empty() && text[0] == '+'); i < text.size(); ++i)
        value = 10 * value + (text[i] - '0');
    return negative ? -value : value;
}

// A text the calculation leaves in the record, as a CSV field in UTF-8:
// made once for each of the few texts there are.
struct ShownText {
    const char* cp1251;
    std::string field;
};

static const std::string& FieldOf(std::vector<ShownText>& made, const char* text)
{
    for (const ShownText& shown : made)
        if (shown.cp1251 == text) return shown.field;
    std::string utf8 = text ? Cp1251ToUtf8(text) : std::string();
    made.push_back({ text, utf8.find(',') == std::string::npos ? utf8 : "\"" + utf8 + "\"" });
    return made.back().field;
}

// A result as the page shows it; the words for a value that is not finite
// are Windows-1251.
static void AppendNumber(std::string& out, double value)
{
    char number[NumberTextSize];
    std::size_t length = FormatResult(value, number);
    if (static_cast<unsigned char>(number[length - 1]) < 0x80)  // a digit
        out.append(number, length);
    else
        out += Cp1251ToUtf8(std::string_view(number, length));
}

// A text of the calculation's words, quoted when it has a comma or a quote
static void AppendField(std::string& out, const std::string& text)
{
    if (text.find_first_of(",\"") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// What a job's texts are looked up in, made before the first
struct Lists {
    ListTexts cutters, grades, blanks, roughness, lathes;
    ListTexts materials = { { "", "CarbonSteel", "ChromiumSteel", "GreyCastIron", "MalleableCastIron" } };  // by their codes
    ListTexts modes = { { "", "", "", "Roughing", "Finishing" } };  // by their codes
    std::vector<ShownText> shownTexts;
};

// One row: its job computed, its fields and results onto out.
static void WriteJob(Lists& lists, std::string_view line, std::string& out)
{
    std::string_view fields[17];
    for (std::size_t f = 0, start = 0; f < 17; ++f) {
        std::size_t comma = f < 16 ? line.find(',', start) : line.size();
        fields[f] = line.substr(start, comma - start);
        start = comma + 1;
    }

    CalcRecord r{};
    TakeListText(lists.cutters, CutterTypeList, fields[0], r.cutterType, r.cutterTypeIndex);
    TakeListText(lists.grades, ToolGradeList, fields[1], r.toolGrade, r.toolGradeIndex);
    r.machineModelIndex = Find(lists.lathes, fields[2]);
    CopyText(r.machineModel, PassportOf(r.machineModelIndex)->model);
    r.workMaterial = static_cast<WorkMaterial>(Find(lists.materials, fields[3]));
    r.materialStrength = WholeNumber(fields[4]);
    r.machiningMode = static_cast<MachiningMode>(Find(lists.modes, fields[5]));
    TakeListText(lists.blanks, BlankTypeList, fields[6], r.blankType, r.blankTypeIndex);
    TakeListText(lists.roughness, RoughnessList, fields[7], r.roughnessText, r.roughnessIndex);
    CopyText(r.partDiameterText, fields[8]);
    CopyText(r.blankDiameterText, fields[9]);
    CopyText(r.extentText, fields[10]);
    r.rakeAngle = WholeNumber(fields[11]);
    r.clearanceAngle = WholeNumber(fields[12]);
    r.inclinationAngle = WholeNumber(fields[13]);
    r.approachAngle = WholeNumber(fields[14]);
    r.minorApproachAngle = WholeNumber(fields[15]);
    CopyText(r.noseRadiusText, fields[16]);
    r.noseRadius = ParseDecimal(r.noseRadiusText);
    bool valid = RunStagesOnEntries(r);

    out += line;
    double StageValues::* const numbers[] = { &StageValues::depthOfCut,   &StageValues::feed,
                                              &StageValues::cuttingSpeed, &StageValues::spindleSpeed,
                                              &StageValues::actualSpeed,  &StageValues::cuttingForce,
                                              &StageValues::cuttingPower };
    out += ',';
    out += FieldOf(lists.shownTexts, r.operationKind);
    for (double StageValues::* value : numbers) {
        out += ',';
        AppendNumber(out, r.*value);
    }
    out += ',';
    out += FieldOf(lists.shownTexts, r.verdict);
    out += ',';
    AppendNumber(out, r.mainTime);
    out += valid ? ",1," : ",0,";
    RussianData inRussian;  // the columns' words, as toch-calc writes them for everyone
    if (!valid) AppendField(out, FailureReasons(r));
    out += ',';
    AppendField(out, Warnings(r));
    out += '\n';
    if (out.size() >= (1 << 16)) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
    }
}

int main()
{
    Lists lists;
    lists.cutters = Texts(CutterTypeList);
    lists.grades = Texts(ToolGradeList);
    lists.blanks = Texts(BlankTypeList);
    lists.roughness = Texts(RoughnessList);
    for (int lathe = 0; lathe < KnownLatheCount(); ++lathe)
        lists.lathes.utf8.push_back(Cp1251ToUtf8(PassportOf(lathe)->model));

    // Whole lines out of a buffer of 1 MiB, as toch-calc reads them
    std::vector<char> buffer(1 << 20);
    std::size_t have = 0;
    bool header = true;
    std::string out;
    for (long got; (got = read(0, buffer.data() + have, buffer.size() - have)) > 0;) {
        have += static_cast<std::size_t>(got);
        std::string_view input(buffer.data(), have);
        std::size_t lineStart = 0;
        for (std::size_t lineEnd; (lineEnd = input.find('\n', lineStart)) != std::string_view::npos;
             lineStart = lineEnd + 1) {
            std::string_view line = input.substr(lineStart, lineEnd - lineStart);
            if (header) {
                out += line;
                out += ",operationKind,depthOfCut,feed,cuttingSpeed,spindleSpeed,actualSpeed,cuttingForce,cuttingPower,"
                       "verdict,mainTime,valid,error,warning\n";
                header = false;
                continue;
            }
            WriteJob(lists, line, out);
        }
        std::memmove(buffer.data(), buffer.data() + lineStart, have - lineStart);
        have -= lineStart;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
