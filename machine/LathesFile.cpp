// The passport file, line by line: the key and the value of each line are
// converted to Windows-1251 by themselves, so that a comment in any
// characters does no harm, and each fault refuses the lathe whose block
// holds it.
#include "LathesFile.h"

#include "core/Cp1251.h"
#include "core/ListTexts.h"
#include "core/TextNumber.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

std::deque<FileLathe> fileLathes;

// A larger file is no passport file; it is not read.
const std::size_t LargestLathesFileBytes = 1 << 20;
static const char* const LargestLathesFileText = "1 МБ"_cp1251;

// Texts of the file quoted in a message are cut to this many characters.
const std::size_t LongestQuote = 24;

static const char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";
static const char Utf16LittleEndianMark[] = "\xFF\xFE";
static const char Utf16BigEndianMark[] = "\xFE\xFF";

enum LatheLine { ModelLine, MotorPowerLine, DriveEfficiencyLine, LongitudinalFeedsLine, CrossFeedsLine,
                 SpindleSpeedsLine, LatheLineCount, NoLatheLine = -1 };

// The lines of a lathe's block by key, and the passport field each fills:
// a number within its bounds, or a series.
static const struct LatheLineRule {
    const char* key;                                  // lower case
    double MachinePassport::*number;                  // or nullptr
    double highestNumber;
    const char* numberRule;                           // what the number must be
    std::vector<double> FileLathe::*seriesValues;     // or nullptr
    Series MachinePassport::*series;
} LatheLineRules[LatheLineCount] = {
    { "станок"_cp1251, nullptr, 0, nullptr, nullptr, nullptr },
    { "мощность"_cp1251, &MachinePassport::motorPower, HUGE_VAL, "мощность, кВт, должна быть больше 0"_cp1251, nullptr, nullptr },
    { "кпд"_cp1251, &MachinePassport::driveEfficiency, 1, "КПД должен быть больше 0 и не больше 1"_cp1251, nullptr, nullptr },
    { "продольные подачи"_cp1251, nullptr, 0, nullptr, &FileLathe::longitudinalFeedsMmPerRev, &MachinePassport::longitudinalFeeds },
    { "поперечные подачи"_cp1251, nullptr, 0, nullptr, &FileLathe::crossFeedsMmPerRev, &MachinePassport::crossFeeds },
    { "частоты вращения"_cp1251, nullptr, 0, nullptr, &FileLathe::spindleSpeedsPerMin, &MachinePassport::spindleSpeeds },
};

static const char* const LatheLineKeysText =
    "строки станка: станок, мощность, кпд, продольные подачи, поперечные подачи, частоты вращения"_cp1251;

// The block being read: its lathe is the last of the lathes read.
struct LatheBlock {
    int  firstLine = 0;                   // its "станок" line, 0 outside any block
    int  lineOf[LatheLineCount] = {};     // where each of its lines stands, 0 for none yet
    bool refused = false;
};

struct LathesReader {
    const char*               fileName;
    std::deque<FileLathe>&    lathes;
    std::vector<std::string>& refusals;
    LatheBlock                block;
};

static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

static std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

static bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Latin and Cyrillic capitals to lower case; keys hold no other letters.
static char LowerCase(char c)
{
    unsigned char byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF)) return static_cast<char>(byte + 0x20);
    return c;
}

static std::string Quoted(std::string_view text)
{
    std::string quoted = "«"_cp1251;
    quoted += text.substr(0, LongestQuote);
    if (text.size() > LongestQuote) quoted += "…"_cp1251;
    return quoted + "»"_cp1251;
}

static std::string LineName(const char* fileName, int line)
{
    return std::string(fileName) + ", строка "_cp1251 + std::to_string(line) + ": ";
}

// One message for the fault; inside a block, its lathe is refused.
static void Refuse(LathesReader& reader, int line, const std::string& what)
{
    std::string message = LineName(reader.fileName, line) + what;
    if (reader.block.firstLine) {
        const char* model = reader.lathes.back().model;
        message += *model ? "; станок "_cp1251 + Quoted(model) + " не принят"_cp1251
                          : "; станок из строки "_cp1251 + std::to_string(reader.block.firstLine) + " не принят"_cp1251;
        reader.block.refused = true;
    }
    reader.refusals.push_back(message);
}

// A part of a line as the program's text: false, with the fault in what,
// when it holds a character that Windows-1251 lacks, malformed UTF-8 or a
// control character.
static bool ProgramText(std::string_view part, bool utf8, std::string& text, const char*& what)
{
    if (!utf8) {
        text = part;
    } else if (!Utf8ToCp1251(part, text)) {
        what = IsUtf8(part) ? "знак, которого нет в кодировке Windows-1251"_cp1251 : "неверная запись UTF-8"_cp1251;
        return false;
    }
    for (unsigned char c : text) {
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            what = "управляющий знак"_cp1251;
            return false;
        }
    }
    return true;
}

static int LatheLineOf(const std::string& key)
{
    for (int line = 0; line < LatheLineCount; ++line)
        if (key == LatheLineRules[line].key) return line;
    return NoLatheLine;
}

// A decimal with a point into number; what is wrong with it otherwise.
static std::string ReadNumber(std::string_view text, double& number)
{
    std::string digits(Trimmed(text));
    if (digits.empty()) return "значение не указано"_cp1251;
    if (!DecimalReadsWhole(digits.c_str())) {
        bool comma = digits.find(',') != std::string::npos;
        return Quoted(digits) + (comma ? " — дробную часть отделяйте точкой, а не запятой"_cp1251 : " — не число"_cp1251);
    }
    number = ParseDecimal(digits.c_str());
    if (!std::isfinite(number)) return Quoted(digits) + " — слишком большое число"_cp1251;
    return {};
}

// The minus that joins the two bounds of a range: the first one after the
// first character that is not the sign of an exponent; npos for a list.
static std::size_t RangeDash(std::string_view text)
{
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == '-' && text[i - 1] != 'e' && text[i - 1] != 'E') return i;
    return std::string_view::npos;
}

static std::string ReadSeries(std::string_view text, std::vector<double>& values, bool& stepless)
{
    if (text.empty()) return "ряд значений пуст"_cp1251;
    std::vector<std::string_view> parts;
    std::size_t dash = RangeDash(text);
    stepless = dash != std::string_view::npos;
    if (stepless) {
        parts = { text.substr(0, dash), text.substr(dash + 1) };
    } else {
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = start;
            while (end < text.size() && !IsBlank(text[end])) ++end;
            parts.push_back(text.substr(start, end - start));
            for (start = end; start < text.size() && IsBlank(text[start]);) ++start;
        }
    }
    for (std::string_view part : parts) {
        double value = 0;
        std::string what = ReadNumber(part, value);
        if (!what.empty()) return what;
        if (!(value > 0)) return "значение "_cp1251 + Quoted(Trimmed(part)) + " не больше 0"_cp1251;
        if (!values.empty() && !(value > values.back()))
            return "значения должны возрастать, а "_cp1251 + Quoted(Trimmed(part)) + " не больше предыдущего"_cp1251;
        values.push_back(value);
    }
    return {};
}

static std::string ReadModel(LathesReader& reader, const std::string& model)
{
    FileLathe& lathe = reader.lathes.back();
    if (model.empty()) return "модель станка не указана"_cp1251;
    if (model.size() >= sizeof lathe.model)
        return "модель "_cp1251 + Quoted(model) + " длиннее "_cp1251 + std::to_string(sizeof lathe.model - 1) + " знаков"_cp1251;
    std::memcpy(lathe.model, model.data(), model.size());
    if (FindListEntry(MachineModelList, lathe.model) != NoListEntry) return "такой станок уже есть в программе"_cp1251;
    for (std::size_t i = 0; i + 1 < reader.lathes.size(); ++i)
        if (model == reader.lathes[i].model) return "такой станок уже описан в файле выше"_cp1251;
    return {};
}

static std::string ReadValue(LathesReader& reader, int latheLine, const std::string& value)
{
    const LatheLineRule& rule = LatheLineRules[latheLine];
    FileLathe& lathe = reader.lathes.back();
    if (rule.series) return ReadSeries(value, lathe.*rule.seriesValues, (lathe.passport.*rule.series).stepless);
    if (rule.number) {
        double& number = lathe.passport.*rule.number;
        std::string what = ReadNumber(value, number);
        if (what.empty() && !(number > 0 && number <= rule.highestNumber)) what = rule.numberRule + (", а не "_cp1251 + Quoted(value));
        return what;
    }
    return ReadModel(reader, value);
}

static void StartBlock(LathesReader& reader, int line)
{
    reader.block = LatheBlock{};
    reader.block.firstLine = line;
    reader.lathes.emplace_back();
}

// A lathe with every line and no fault is kept, its passport pointed at its
// texts and series.
static void EndBlock(LathesReader& reader)
{
    if (!reader.block.firstLine) return;
    for (int line = 0; line < LatheLineCount; ++line)
        if (!reader.block.lineOf[line])
            Refuse(reader, reader.block.firstLine, "нет строки "_cp1251 + Quoted(std::string(LatheLineRules[line].key) + " = …"_cp1251));
    FileLathe& lathe = reader.lathes.back();
    if (reader.block.refused) {
        reader.lathes.pop_back();
    } else {
        lathe.passport.model = lathe.model;
        for (const LatheLineRule& rule : LatheLineRules) {
            if (!rule.series) continue;
            std::vector<double>& values = lathe.*rule.seriesValues;
            (lathe.passport.*rule.series).values = values.data();
            (lathe.passport.*rule.series).count = static_cast<int>(values.size());
        }
    }
    reader.block = LatheBlock{};
}

// Which line of a block text is, and whether it may stand where it does:
// NoLatheLine when it may not, its fault reported.
static int PlaceLine(LathesReader& reader, int line, const std::string& key)
{
    int latheLine = LatheLineOf(key);
    if (latheLine == NoLatheLine) {
        Refuse(reader, line, "неизвестная строка "_cp1251 + Quoted(key) + "; " + LatheLineKeysText);
        return NoLatheLine;
    }
    if (latheLine == ModelLine) {
        EndBlock(reader);
        StartBlock(reader, line);
    } else if (!reader.block.firstLine) {
        Refuse(reader, line, "строка "_cp1251 + Quoted(key) + " стоит до первой строки «станок = …»"_cp1251);
        return NoLatheLine;
    } else if (int first = reader.block.lineOf[latheLine]) {
        Refuse(reader, line, "строка "_cp1251 + Quoted(key) + " повторяется (она уже есть в строке "_cp1251 + std::to_string(first) + ")");
        return NoLatheLine;
    }
    reader.block.lineOf[latheLine] = line;
    return latheLine;
}

static void ReadLine(LathesReader& reader, int line, std::string_view text, bool utf8)
{
    text = Trimmed(text);
    if (text.empty() || text.front() == '#') return;
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        Refuse(reader, line, "в строке нет знака «=»"_cp1251);
        return;
    }
    std::string key, value;
    const char* what = nullptr;
    if (!ProgramText(Trimmed(text.substr(0, equals)), utf8, key, what)) {
        Refuse(reader, line, what);
        return;
    }
    for (char& c : key) c = LowerCase(c);
    int latheLine = PlaceLine(reader, line, key);
    if (latheLine == NoLatheLine) return;
    if (!ProgramText(Trimmed(text.substr(equals + 1)), utf8, value, what)) {
        Refuse(reader, line, what);
        return;
    }
    std::string fault = ReadValue(reader, latheLine, value);
    if (!fault.empty()) Refuse(reader, line, fault);
}

void ReadLathes(std::string_view fileBytes, const char* fileName, std::deque<FileLathe>& lathes,
                std::vector<std::string>& refusals)
{
    if (StartsWith(fileBytes, Utf16LittleEndianMark) || StartsWith(fileBytes, Utf16BigEndianMark)) {
        refusals.push_back(std::string(fileName) + ": файл в кодировке UTF-16 (Юникод) не прочитан; сохраните его в UTF-8"_cp1251);
        return;
    }
    bool byteOrderMark = StartsWith(fileBytes, Utf8ByteOrderMark);
    if (byteOrderMark) fileBytes.remove_prefix(std::strlen(Utf8ByteOrderMark));
    // Windows-1251 Cyrillic is almost never well-formed UTF-8.
    bool utf8 = byteOrderMark || IsUtf8(fileBytes);

    LathesReader reader{ fileName, lathes, refusals, {} };
    for (int line = 1; !fileBytes.empty(); ++line) {
        std::size_t end = fileBytes.find('\n');
        std::string_view text = fileBytes.substr(0, end);
        fileBytes.remove_prefix(end == std::string_view::npos ? fileBytes.size() : end + 1);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        ReadLine(reader, line, text, utf8);
    }
    EndBlock(reader);
}

void LoadLathesFrom(std::FILE* file, const char* fileName, std::vector<std::string>& refusals)
{
    std::string bytes;
    bool read = file != nullptr;
    if (file) {
        char buffer[16384];
        std::size_t count;
        while (bytes.size() <= LargestLathesFileBytes && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, count);
        read = !std::ferror(file);
    }
    if (!read)
        refusals.push_back(std::string(fileName) + ": файл не удалось прочитать"_cp1251);
    else if (bytes.size() > LargestLathesFileBytes)
        refusals.push_back(std::string(fileName) + ": файл больше "_cp1251 + LargestLathesFileText + " и не прочитан"_cp1251);
    else
        ReadLathes(bytes, fileName, fileLathes, refusals);
}

bool LoadLathesFile(const char* path, const char* fileName, std::vector<std::string>& refusals)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file && errno == ENOENT) return false;
    LoadLathesFrom(file, fileName, refusals);
    if (file) std::fclose(file);
    return true;
}
