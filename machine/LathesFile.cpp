// The passport file, line by line: the key and the value of each line are
// converted to Windows-1251 by themselves, so that a comment in any
// characters does no harm, and each fault refuses the lathe whose block
// holds it.
#include "LathesFile.h"

#include "core/ListTexts.h"
#include "core/TextNumber.h"
#include "text/Cp1251.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

std::deque<FileLathe> fileLathes;
unsigned lathesReadings = 0;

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
// a number or a series, whose values lie within what a real lathe has. The
// bounds are wide (a watchmaker's lathe to a heavy one; a drive is never
// below 0.3 nor above 1), so that only a slip of the pen falls outside;
// the help and ui/help/lathes.txt state them.
static const struct LatheLineRule {
    const char* key;                                  // lower case
    double MachinePassport::*number;                  // or nullptr
    std::vector<double> FileLathe::*seriesValues;     // or nullptr
    Series MachinePassport::*series;
    double lowest, highest;                           // of the number or of each value
    const char* bounded;                              // what must lie within them
} LatheLineRules[LatheLineCount] = {
    { "станок"_cp1251, nullptr, nullptr, nullptr, 0, 0, nullptr },
    { "мощность"_cp1251, &MachinePassport::motorPower, nullptr, nullptr, 0.1, 1000, "мощность, кВт, должна быть"_cp1251 },
    { "кпд"_cp1251, &MachinePassport::driveEfficiency, nullptr, nullptr, 0.3, 1, "КПД должен быть"_cp1251 },
    { "продольные подачи"_cp1251, nullptr, &FileLathe::longitudinalFeedsMmPerRev, &MachinePassport::longitudinalFeeds,
      0.001, 20, "подача, мм/об, должна быть"_cp1251 },
    { "поперечные подачи"_cp1251, nullptr, &FileLathe::crossFeedsMmPerRev, &MachinePassport::crossFeeds,
      0.001, 20, "подача, мм/об, должна быть"_cp1251 },
    { "частоты вращения"_cp1251, nullptr, &FileLathe::spindleSpeedsPerMin, &MachinePassport::spindleSpeeds,
      1, 20000, "частота вращения, мин-1, должна быть"_cp1251 },
};

// A gearbox or a feed box offers a few dozen steps; more is no passport.
const std::size_t MostSeriesValues = 400;

static const char* const LatheLineKeysText =
    "строки станка: станок, мощность, кпд, продольные подачи, поперечные подачи, частоты вращения"_cp1251;

// The block being read: its lathe is the last of the lathes read.
struct LatheBlock {
    int  firstLine = 0;                   // its "станок" line, 0 outside any block
    int  lineOf[LatheLineCount] = {};     // where each of its lines stands, 0 for none yet
    bool refused = false;
};

// A lathe already known, under the name a person sees (NameAsSeen)
struct KnownName {
    std::string model;
    int         line;  // of its block in this file; 0 for a built-in lathe or one read before
    bool        builtIn;
};

struct LathesReader {
    const char*               fileName;
    std::deque<FileLathe>&    lathes;
    std::vector<std::string>& refusals;
    LatheBlock                block;
    std::unordered_map<std::string, KnownName> knownNames;
};

static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

static std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

static bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Latin and Cyrillic capitals to lower case (Ё too); keys hold no other letters.
static char LowerCase(char c)
{
    unsigned char byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF)) return static_cast<char>(byte + 0x20);
    if (byte == 0xA8) return '\xB8';
    return c;
}

// Latin letters (in lower case) and the Cyrillic ones they look like
static const struct { char latin; unsigned char cyrillic; } LatinLookAlikes[] = {
    { 'a', 0xE0 }, { 'b', 0xE2 }, { 'c', 0xF1 }, { 'e', 0xE5 }, { 'h', 0xED }, { 'k', 0xEA },
    { 'm', 0xEC }, { 'o', 0xEE }, { 'p', 0xF0 }, { 't', 0xF2 }, { 'x', 0xF5 }, { 'y', 0xF3 },
};

// A model as a person tells it from others: letter case, Latin letters for
// the Cyrillic ones they look like, Ё for Е and blanks make no difference.
static std::string NameAsSeen(std::string_view model)
{
    std::string seen;
    for (char c : model) {
        if (c == ' ') continue;
        c = LowerCase(c);
        if (c == '\xA8' || c == '\xB8') c = '\xE5';
        for (const auto& letter : LatinLookAlikes)
            if (c == letter.latin) c = static_cast<char>(letter.cyrillic);
        seen += c;
    }
    return seen;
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
        // The one byte Windows-1251 leaves undefined
        if (text.find('\x98') != std::string::npos) {
            what = "байт 0x98, которого нет в кодировке Windows-1251"_cp1251;
            return false;
        }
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

// Values written with commas between them, as "0.1, 0.2" or "0.1,0.2": a
// comma that ends a value, or commas where there are points too ("0,1 0,2"
// is a decimal comma instead, and gets that hint).
static bool CommasBetweenValues(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ',' && (i + 1 == text.size() || IsBlank(text[i + 1]))) return true;
    return text.find(',') != std::string_view::npos && text.find('.') != std::string_view::npos;
}

static std::string Bounds(double lowest, double highest)
{
    char text[64];
    std::snprintf(text, sizeof text, " от %g до %g"_cp1251, lowest, highest);
    return text;
}

static std::string ReadSeries(std::string_view text, const LatheLineRule& rule, std::vector<double>& values,
                              bool& stepless)
{
    if (text.empty()) return "ряд значений пуст"_cp1251;
    if (CommasBetweenValues(text)) return Quoted(text) + " — значения ряда разделяйте пробелами, а не запятыми"_cp1251;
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
        if (parts.size() > MostSeriesValues)
            return "значений в ряду "_cp1251 + std::to_string(parts.size()) + ", а можно не больше "_cp1251 + std::to_string(MostSeriesValues);
    }
    for (std::string_view part : parts) {
        double value = 0;
        std::string what = ReadNumber(part, value);
        if (!what.empty()) return what;
        if (!(value >= rule.lowest && value <= rule.highest))
            return rule.bounded + Bounds(rule.lowest, rule.highest) + ", а не "_cp1251 + Quoted(Trimmed(part));
        if (!values.empty() && !(value > values.back()))
            return stepless ? "наименьшее значение диапазона должно быть меньше наибольшего, а не "_cp1251 + Quoted(text)
                            : "значения должны возрастать, а "_cp1251 + Quoted(Trimmed(part)) + " не больше предыдущего"_cp1251;
        values.push_back(value);
    }
    return {};
}

static const char* const LookAlikeText = ": они разнятся лишь регистром букв, латинскими буквами вместо русских или пробелами"_cp1251;

// A model a person could take for another one's is refused as that one.
static std::string ReadModel(LathesReader& reader, const std::string& model)
{
    FileLathe& lathe = reader.lathes.back();
    if (model.empty()) return "модель станка не указана"_cp1251;
    if (model.size() >= sizeof lathe.model)
        return "модель "_cp1251 + Quoted(model) + " длиннее "_cp1251 + std::to_string(sizeof lathe.model - 1) + " знаков"_cp1251;
    for (unsigned char c : model) {
        if (c == '\t') return "в модели станка знак табуляции"_cp1251;
        if (c == 0xA0) return "в модели станка неразрывный пробел"_cp1251;
    }
    std::memcpy(lathe.model, model.data(), model.size());
    auto known = reader.knownNames.find(NameAsSeen(model));
    if (known == reader.knownNames.end()) return {};
    const KnownName& other = known->second;
    if (other.model == model) return other.builtIn ? "такой станок уже есть в программе"_cp1251 : "такой станок уже описан в файле выше"_cp1251;
    std::string which = other.builtIn ? "встроенного станка "_cp1251 + Quoted(other.model)
                      : other.line    ? "станка "_cp1251 + Quoted(other.model) + " из строки "_cp1251 + std::to_string(other.line)
                                      : "станка "_cp1251 + Quoted(other.model) + ", описанного выше"_cp1251;
    return "модель "_cp1251 + Quoted(model) + " не отличить от "_cp1251 + which + LookAlikeText;
}

static std::string ReadValue(LathesReader& reader, int latheLine, const std::string& value)
{
    const LatheLineRule& rule = LatheLineRules[latheLine];
    FileLathe& lathe = reader.lathes.back();
    if (rule.series) return ReadSeries(value, rule, lathe.*rule.seriesValues, (lathe.passport.*rule.series).stepless);
    if (rule.number) {
        double& number = lathe.passport.*rule.number;
        std::string what = ReadNumber(value, number);
        if (what.empty() && !(number >= rule.lowest && number <= rule.highest))
            what = rule.bounded + Bounds(rule.lowest, rule.highest) + ", а не "_cp1251 + Quoted(value);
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
        reader.knownNames.emplace(NameAsSeen(lathe.model), KnownName{ lathe.model, reader.block.firstLine, false });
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

// The length of the line end text starts with: LF, CR, CR LF or LF CR; 0
// for none.
static std::size_t LineEndLength(std::string_view text)
{
    if (text.empty() || (text[0] != '\n' && text[0] != '\r')) return 0;
    return text.size() > 1 && (text[1] == '\n' || text[1] == '\r') && text[1] != text[0] ? 2 : 1;
}

static std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        text.remove_prefix(LineEndLength(text));
    }
    return lines;
}

// The file is UTF-8 unless more of its keys and values (not its comments)
// than not are other bytes: Windows-1251 Cyrillic is almost never
// well-formed UTF-8, and a stray byte in a UTF-8 file refuses its own line.
static bool KeysAndValuesAreUtf8(const std::vector<std::string_view>& lines)
{
    int utf8 = 0, other = 0;
    for (std::string_view line : lines) {
        line = Trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        bool ascii = true;
        for (unsigned char c : line) ascii = ascii && c < 0x80;
        if (ascii) continue;
        ++(IsUtf8(line) ? utf8 : other);
    }
    return utf8 >= other;
}

void ReadLathes(std::string_view fileBytes, const char* fileName, std::deque<FileLathe>& lathes,
                std::vector<std::string>& refusals)
{
    ++lathesReadings;
    if (StartsWith(fileBytes, Utf16LittleEndianMark) || StartsWith(fileBytes, Utf16BigEndianMark)) {
        refusals.push_back(std::string(fileName) + ": файл в кодировке UTF-16 (Юникод) не прочитан; сохраните его в UTF-8"_cp1251);
        return;
    }
    bool byteOrderMark = StartsWith(fileBytes, Utf8ByteOrderMark);
    if (byteOrderMark) fileBytes.remove_prefix(std::strlen(Utf8ByteOrderMark));
    std::vector<std::string_view> lines = LinesOf(fileBytes);
    bool utf8 = byteOrderMark || KeysAndValuesAreUtf8(lines);

    LathesReader reader{ fileName, lathes, refusals, {}, {} };
    for (const char* model : MachineModelList) reader.knownNames.emplace(NameAsSeen(model), KnownName{ model, 0, true });
    for (const FileLathe& lathe : lathes) reader.knownNames.emplace(NameAsSeen(lathe.model), KnownName{ lathe.model, 0, false });
    for (std::size_t line = 0; line < lines.size(); ++line) ReadLine(reader, static_cast<int>(line + 1), lines[line], utf8);
    EndBlock(reader);
}

// The file's bytes, or a message why they were not read
static LathesFileOutcome LoadLathesFrom(std::FILE* file, const char* fileName, std::vector<std::string>& refusals)
{
    std::string bytes;
    char buffer[16384];
    std::size_t count;
    while (bytes.size() <= LargestLathesFileBytes && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, count);
    if (std::ferror(file)) {
        refusals.push_back(std::string(fileName) + ": файл не удалось прочитать ("_cp1251 + std::strerror(errno) + ")");
        return LathesFileUnread;
    }
    if (bytes.size() > LargestLathesFileBytes) {
        refusals.push_back(std::string(fileName) + ": файл больше "_cp1251 + LargestLathesFileText + " и не прочитан"_cp1251);
        return LathesFileUnread;
    }
    ReadLathes(bytes, fileName, fileLathes, refusals);
    bool utf16 = StartsWith(bytes, Utf16LittleEndianMark) || StartsWith(bytes, Utf16BigEndianMark);
    return utf16 ? LathesFileUnread : LathesFileRead;
}

LathesFileOutcome LoadLathesFile(const char* path, const char* fileName, std::vector<std::string>& refusals)
{
    bool missing = false;
    std::string fault;
    std::FILE* file = OpenLathesFile(path, missing, fault);
    if (missing) return NoLathesFile;
    if (!file) {
        refusals.push_back(std::string(fileName) + ": " + fault);
        return LathesFileUnread;
    }
    LathesFileOutcome outcome = LoadLathesFrom(file, fileName, refusals);
    std::fclose(file);
    return outcome;
}
