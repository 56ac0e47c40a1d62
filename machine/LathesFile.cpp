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

static const char* SystemReason(int error) { return std::strerror(error); }

const LathesFileWords RussianLathesFileWords = {
    "«"_cp1251, "»"_cp1251, "…"_cp1251,
    "%s, строка %s: "_cp1251,
    "; станок %s не принят"_cp1251,
    "; станок из строки %s не принят"_cp1251,
    "байт 0x98, которого нет в кодировке Windows-1251"_cp1251,
    "знак, которого нет в кодировке Windows-1251"_cp1251,
    "неверная запись UTF-8"_cp1251,
    "управляющий знак"_cp1251,
    "значение не указано"_cp1251,
    "%s — дробную часть отделяйте точкой, а не запятой"_cp1251,
    "%s — не число"_cp1251,
    "%s — слишком большое число"_cp1251,
    "%s от %s до %s, а не %s"_cp1251,
    "мощность, кВт, должна быть"_cp1251,
    "КПД должен быть"_cp1251,
    "подача, мм/об, должна быть"_cp1251,
    "частота вращения, мин-1, должна быть"_cp1251,
    "ряд значений пуст"_cp1251,
    "%s — значения ряда разделяйте пробелами, а не запятыми"_cp1251,
    "значений в ряду %s, а можно не больше %s"_cp1251,
    "наименьшее значение диапазона должно быть меньше наибольшего, а не %s"_cp1251,
    "значения должны возрастать, а %s не больше предыдущего"_cp1251,
    "модель станка не указана"_cp1251,
    "модель %s длиннее %s знаков"_cp1251,
    "в модели станка знак табуляции"_cp1251,
    "в модели станка неразрывный пробел"_cp1251,
    "такой станок уже есть в программе"_cp1251,
    "такой станок уже описан в файле выше"_cp1251,
    "модель %s не отличить от %s: они разнятся лишь регистром букв, латинскими буквами вместо русских или пробелами"_cp1251,
    "встроенного станка %s"_cp1251,
    "станка %s из строки %s"_cp1251,
    "станка %s, описанного выше"_cp1251,
    " = …"_cp1251,
    "нет строки %s"_cp1251,
    "неизвестная строка %s; строки станка: станок, мощность, кпд, продольные подачи, поперечные подачи, частоты вращения"_cp1251,
    "строка %s стоит до первой строки «станок = …»"_cp1251,
    "строка %s повторяется (она уже есть в строке %s)"_cp1251,
    "в строке нет знака «=»"_cp1251,
    "%s: файл в кодировке UTF-16 (Юникод) не прочитан; сохраните его в UTF-8"_cp1251,
    "%s: файл не удалось прочитать (%s)"_cp1251,
    "%s: файл больше 1 МБ и не прочитан"_cp1251,
    "файл не удалось открыть (%s)"_cp1251,
    "файл не удалось прочитать (%s)"_cp1251,
    "это не обычный файл (%s), он не прочитан"_cp1251,
    "папка"_cp1251,
    "именованный канал"_cp1251,
    "устройство"_cp1251,
    "не файл"_cp1251,
    SystemReason,
};

// toch-calc's for a user who does not read Russian; the keys stay the
// file's own.
const LathesFileWords EnglishLathesFileWords = {
    "\"", "\"", "...",
    "%s, line %s: ",
    "; lathe %s not taken",
    "; the lathe of line %s not taken",
    "byte 0x98, which Windows-1251 does not have",
    "a character that Windows-1251 does not have",
    "malformed UTF-8",
    "a control character",
    "no value given",
    "%s: the decimal separator is a point, not a comma",
    "%s is not a number",
    "%s is too large a number",
    "%s from %s to %s, not %s",
    "the motor power, kW, must be",
    "the efficiency must be",
    "a feed, mm/rev, must be",
    "a spindle speed, 1/min, must be",
    "the series of values is empty",
    "%s: separate the values of a series by blanks, not commas",
    "%s values in the series, where at most %s are allowed",
    "the lowest value of a range must be below the highest, not %s",
    "the values must rise, but %s is not above the one before",
    "no lathe model given",
    "the model %s is longer than %s characters",
    "a tab in the lathe model",
    "a no-break space in the lathe model",
    "the program has this lathe already",
    "this lathe is described above in the file already",
    "the model %s cannot be told from %s: they differ only in letter case, Latin letters for Cyrillic ones or blanks",
    "the built-in lathe %s",
    "the lathe %s of line %s",
    "the lathe %s described above",
    " = ...",
    "no line %s",
    "unknown line %s; the lines of a lathe: станок, мощность, кпд, продольные подачи, поперечные подачи, частоты вращения"_cp1251,
    "the line %s stands before the first line \"станок = ...\""_cp1251,
    "the line %s is repeated (line %s has it already)",
    "the line has no \"=\"",
    "%s: a file in UTF-16 (Unicode) is not read; save it in UTF-8",
    "%s: the file could not be read (%s)",
    "%s: the file is larger than 1 MB and is not read",
    "the file could not be opened (%s)",
    "the file could not be read (%s)",
    "not a regular file (%s), not read",
    "a folder",
    "a named pipe",
    "a device",
    "not a file",
    SystemReason,
};

static const LathesFileWords* words = &RussianLathesFileWords;

void SayLathesFileIn(const LathesFileWords& chosen) { words = &chosen; }

const LathesFileWords& LathesFileWordsInUse() { return *words; }

std::string LathesFileSaid(const char* format, std::initializer_list<std::string> values)
{
    std::string text;
    const std::string* next = values.begin();
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            if (next != values.end()) text += *next++;
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}

static std::string Said(const char* format, std::initializer_list<std::string> values)
{
    return LathesFileSaid(format, values);
}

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
    const char* LathesFileWords::*bounded;            // what must lie within them
} LatheLineRules[LatheLineCount] = {
    { "станок"_cp1251, nullptr, nullptr, nullptr, 0, 0, nullptr },
    { "мощность"_cp1251, &MachinePassport::motorPower, nullptr, nullptr, 0.1, 1000, &LathesFileWords::motorPowerBounded },
    { "кпд"_cp1251, &MachinePassport::driveEfficiency, nullptr, nullptr, 0.3, 1, &LathesFileWords::efficiencyBounded },
    { "продольные подачи"_cp1251, nullptr, &FileLathe::longitudinalFeedsMmPerRev, &MachinePassport::longitudinalFeeds,
      0.001, 20, &LathesFileWords::feedBounded },
    { "поперечные подачи"_cp1251, nullptr, &FileLathe::crossFeedsMmPerRev, &MachinePassport::crossFeeds,
      0.001, 20, &LathesFileWords::feedBounded },
    { "частоты вращения"_cp1251, nullptr, &FileLathe::spindleSpeedsPerMin, &MachinePassport::spindleSpeeds,
      1, 20000, &LathesFileWords::spindleSpeedBounded },
};

// A gearbox or a feed box offers a few dozen steps; more is no passport.
const std::size_t MostSeriesValues = 400;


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
    std::string quoted = words->openQuote;
    quoted += text.substr(0, LongestQuote);
    if (text.size() > LongestQuote) quoted += words->cutShort;
    return quoted + words->closeQuote;
}

static std::string LineName(const char* fileName, int line)
{
    return Said(words->lineOfFile, { fileName, std::to_string(line) });
}

// One message for the fault; inside a block, its lathe is refused.
static void Refuse(LathesReader& reader, int line, const std::string& what)
{
    std::string message = LineName(reader.fileName, line) + what;
    if (reader.block.firstLine) {
        const char* model = reader.lathes.back().model;
        message += *model ? Said(words->latheRefused, { Quoted(model) })
                          : Said(words->latheOfLineRefused, { std::to_string(reader.block.firstLine) });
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
            what = words->byte98;
            return false;
        }
    } else if (!Utf8ToCp1251(part, text)) {
        what = IsUtf8(part) ? words->notInCp1251 : words->badUtf8;
        return false;
    }
    for (unsigned char c : text) {
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            what = words->controlCharacter;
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
    if (digits.empty()) return words->noValue;
    if (!DecimalReadsWhole(digits.c_str())) {
        bool comma = digits.find(',') != std::string::npos;
        return Said(comma ? words->decimalComma : words->notANumber, { Quoted(digits) });
    }
    number = ParseDecimal(digits.c_str());
    if (!std::isfinite(number)) return Said(words->tooLarge, { Quoted(digits) });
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

// What the rule's value must be, and the one given instead
static std::string OutOfBounds(const LatheLineRule& rule, std::string_view value)
{
    char lowest[32], highest[32];
    std::snprintf(lowest, sizeof lowest, "%g", rule.lowest);
    std::snprintf(highest, sizeof highest, "%g", rule.highest);
    return Said(words->outOfBounds, { words->*rule.bounded, lowest, highest, Quoted(value) });
}

static std::string ReadSeries(std::string_view text, const LatheLineRule& rule, std::vector<double>& values,
                              bool& stepless)
{
    if (text.empty()) return words->emptySeries;
    if (CommasBetweenValues(text)) return Said(words->commasInSeries, { Quoted(text) });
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
            return Said(words->tooManyValues, { std::to_string(parts.size()), std::to_string(MostSeriesValues) });
    }
    for (std::string_view part : parts) {
        double value = 0;
        std::string what = ReadNumber(part, value);
        if (!what.empty()) return what;
        if (!(value >= rule.lowest && value <= rule.highest))
            return OutOfBounds(rule, Trimmed(part));
        if (!values.empty() && !(value > values.back()))
            return stepless ? Said(words->rangeNotRising, { Quoted(text) }) : Said(words->seriesNotRising, { Quoted(Trimmed(part)) });
        values.push_back(value);
    }
    return {};
}


// A model a person could take for another one's is refused as that one.
static std::string ReadModel(LathesReader& reader, const std::string& model)
{
    FileLathe& lathe = reader.lathes.back();
    if (model.empty()) return words->noModel;
    if (model.size() >= sizeof lathe.model)
        return Said(words->modelTooLong, { Quoted(model), std::to_string(sizeof lathe.model - 1) });
    for (unsigned char c : model) {
        if (c == '\t') return words->tabInModel;
        if (c == 0xA0) return words->noBreakSpaceInModel;
    }
    std::memcpy(lathe.model, model.data(), model.size());
    auto known = reader.knownNames.find(NameAsSeen(model));
    if (known == reader.knownNames.end()) return {};
    const KnownName& other = known->second;
    if (other.model == model) return other.builtIn ? words->builtInAlready : words->describedAlready;
    std::string which = other.builtIn ? Said(words->builtInLathe, { Quoted(other.model) })
                      : other.line    ? Said(words->latheOfLine, { Quoted(other.model), std::to_string(other.line) })
                                      : Said(words->latheAbove, { Quoted(other.model) });
    return Said(words->lookAlike, { Quoted(model), which });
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
            what = OutOfBounds(rule, value);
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
            Refuse(reader, reader.block.firstLine,
                   Said(words->lineMissing, { Quoted(std::string(LatheLineRules[line].key) + words->anyValue) }));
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
        Refuse(reader, line, Said(words->unknownLine, { Quoted(key) }));
        return NoLatheLine;
    }
    if (latheLine == ModelLine) {
        EndBlock(reader);
        StartBlock(reader, line);
    } else if (!reader.block.firstLine) {
        Refuse(reader, line, Said(words->lineBeforeModel, { Quoted(key) }));
        return NoLatheLine;
    } else if (int first = reader.block.lineOf[latheLine]) {
        Refuse(reader, line, Said(words->lineRepeated, { Quoted(key), std::to_string(first) }));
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
        Refuse(reader, line, words->noEqualsSign);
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
        refusals.push_back(Said(words->utf16, { fileName }));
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
        refusals.push_back(Said(words->cannotRead, { fileName, words->systemReason(errno) }));
        return LathesFileUnread;
    }
    if (bytes.size() > LargestLathesFileBytes) {
        refusals.push_back(Said(words->tooLargeFile, { fileName }));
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
