// The passport file of the planner's own lathes: good and bad files read
// into lathes of their own, then file lathes through the whole pass.
#include "FakePages.h"

#include "machine/LathesFile.h"
#include "pass/CalculationPass.h"
#include "report/ReportWriter.h"
#include "text/Cp1251.h"
#include "ui/resource.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The cases' texts are Windows-1251 (_cp1251), as the program's; the files
// are UTF-8 unless a case says otherwise.
std::string Utf8(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }

// Nothing is opened under this name: it goes to ReadLathes beside the bytes, and the refusals
// begin with it.
const char FileName[] = "lathes.txt";

// A good lathe with a stepless feed drive, lines 1 to 6 of its block
const char* const SteplessLines[] = {
    "станок = 16К20Ф3"_cp1251,
    "мощность = 11"_cp1251,
    "кпд = 0.75"_cp1251,
    "продольные подачи = 0.01-2.8"_cp1251,
    "поперечные подачи = 0.005-1.4"_cp1251,
    "частоты вращения = 10-2000"_cp1251,
};

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Binary mode keeps line ends and stray bytes as stored. A path that can't be opened gives an
// empty string and no failure, so a caller that depends on the content has to check it.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// text with each LF made the line end given
std::string LineEnds(const std::string& text, const std::string& lineEnd)
{
    std::string ended;
    for (char c : text) ended += c == '\n' ? lineEnd : std::string(1, c);
    return ended;
}

std::string CrLf(const std::string& text) { return LineEnds(text, "\r\n"); }

// The stepless lathe's block with its line number (1 to 6) replaced by text
std::string SteplessWith(int number, const std::string& text)
{
    // number counts from 1, as the messages do, and must lie in 1 to 6. Replacing a line keeps the
    // later ones at their numbers; a comment in its place is how a case leaves a line out.
    std::vector<std::string> lines(std::begin(SteplessLines), std::end(SteplessLines));
    lines[static_cast<std::size_t>(number - 1)] = text;
    return Lines(lines);
}

// The same block in UTF-8, the line replaced by bytes as they are
std::string SteplessWithBytes(int number, const std::string& bytes)
{
    // The given bytes skip Utf8, because the cases need malformed UTF-8 or characters beyond
    // Windows-1251, which a Windows-1251 text can't express.
    std::string text;
    for (int line = 1; line <= static_cast<int>(std::size(SteplessLines)); ++line)
        text += (line == number ? bytes : Utf8(SteplessLines[line - 1])) + "\n";
    return text;
}

// A second good lathe, with lists: 6 lines that come first in the files of
// the bad cases, so each of those refuses one lathe and keeps this one.
const std::string ListLathe = Lines({
    "станок = ТВ-320"_cp1251,
    "мощность = 5.5"_cp1251,
    "кпд = 0.8"_cp1251,
    "продольные подачи = 0.07 0.14 0.28 0.56 1.12"_cp1251,
    "поперечные подачи = 0.035 0.07 0.14 0.28 0.56"_cp1251,
    "частоты вращения = 20 40 80 160 315 630 1250"_cp1251,
});

// The message for a fault at a line of the file
std::string Refused(int line, const std::string& what, const std::string& model = "16К20Ф3"_cp1251)
{
    // Spells out the expected message, in Windows-1251: Refused(8, X) gives "lathes.txt, строка 8:
    // X; станок «16К20Ф3» не принят". When the model itself is empty or too long to use, the
    // message ends with the lathe's line instead of its name, so such cases write theirs in full.
    return std::string(FileName) + ", строка "_cp1251 + std::to_string(line) + ": " + what + "; станок «"_cp1251 + model + "» не принят"_cp1251;
}

// bytes is a std::string and not a C string because some cases contain zero bytes.
struct FileCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> models;     // the lathes read, in file order
    std::vector<std::string> refusals;   // the messages, in file order
};

struct ReadOutcome {
    std::vector<std::string> models;
    std::vector<std::string> refusals;
};

// Starts from an empty deque of its own, so the lathes read for one case can't make the next
// case's models duplicates. Just the models are kept; the values have a test of their own.
ReadOutcome Read(const std::string& bytes)
{
    std::deque<FileLathe> lathes;
    ReadOutcome outcome;
    ReadLathes(bytes, FileName, lathes, outcome.refusals);
    for (const FileLathe& lathe : lathes) outcome.models.push_back(lathe.passport.model);
    return outcome;
}

const std::string Both = ListLathe + Lines(std::vector<std::string>(std::begin(SteplessLines), std::end(SteplessLines)));

// count values from step on, step apart
std::string SeriesOf(int count, double step)
{
    // std::to_string writes six decimals: SeriesOf(3, 0.01) is 0.010000 0.020000 0.030000. The
    // values rise, and even 401 of them reach just 4.01, inside the feed bounds, so the count
    // alone can be at fault.
    std::string series;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) series += ' ';
        series += std::to_string(i * step);
    }
    return series;
}

std::vector<FileCase> GoodFiles()
{
    // Splits the list lathe after its model line, so comments and blank lines stand inside its
    // block too. The first substr drops the LF, which Lines puts back; the second starts one past
    // it.
    std::string comments = Lines({
        "# Станки цеха 3"_cp1251,
        "",
        "   # отступ перед комментарием"_cp1251,
        ListLathe.substr(0, ListLathe.find('\n')),
        "",
        "\t",
        "# между строками станка"_cp1251,
    }) + ListLathe.substr(ListLathe.find('\n') + 1);
    // A file that isn't valid UTF-8 is read as Windows-1251, yet a stray byte in a comment doesn't
    // turn a UTF-8 file into one. In 1e-2-2.8 the first minus belongs to the exponent, which
    // leaves the range 0.01 to 2.8. The model 16К20Ф3 учебный has 7 + 1 + 7 = 15 characters, the
    // most accepted. BoundsOfARealLathe holds the limits themselves, such as power 0.1 and 1000
    // and a series of 400 values, so the bounds are inclusive.
    return {
        { "Empty", "", {}, {} },
        { "OnlyComments", Utf8(Lines({ "# ничего"_cp1251, "#станок = 16К20Ф3"_cp1251, "" })), {}, {} },
        { "TheShippedExampleIsCommentedOut", ReadBytes(TOCH_LATHES_EXAMPLE), {}, {} },
        { "TwoLathesInFileOrder", Utf8(Both), { "ТВ-320"_cp1251, "16К20Ф3"_cp1251 }, {} },
        { "ByteOrderMark", "\xEF\xBB\xBF" + Utf8(Both), { "ТВ-320"_cp1251, "16К20Ф3"_cp1251 }, {} },
        { "Windows1251", Both, { "ТВ-320"_cp1251, "16К20Ф3"_cp1251 }, {} },
        { "CrLf", CrLf(Utf8(ListLathe)), { "ТВ-320"_cp1251 }, {} },
        { "CrLfWindows1251WithoutLastLineEnd", CrLf(Both.substr(0, Both.size() - 1)), { "ТВ-320"_cp1251, "16К20Ф3"_cp1251 }, {} },
        { "CommentsAndBlankLines", Utf8(comments), { "ТВ-320"_cp1251 }, {} },
        { "CommentInCharactersOutsideWindows1251", "# \xF0\x9F\x94\xA7\n" + Utf8(ListLathe), { "ТВ-320"_cp1251 }, {} },
        { "KeysInAnyCaseBlanksAndTabs",
          Utf8(Lines({ "СТАНОК=ТВ-320"_cp1251, "  Мощность\t=\t5.5  "_cp1251, "КПД =0.8"_cp1251, "Продольные Подачи = 0.07  0.14\t0.28"_cp1251,
                       "поперечные подачи= 0.035"_cp1251, "ЧАСТОТЫ ВРАЩЕНИЯ = 20 - 1250"_cp1251 })),
          { "ТВ-320"_cp1251 }, {} },
        { "ModelOfFifteenCharacters", Utf8(SteplessWith(1, "станок = 16К20Ф3 учебный"_cp1251)), { "16К20Ф3 учебный"_cp1251 }, {} },
        { "EfficiencyOfOne", Utf8(SteplessWith(3, "кпд = 1"_cp1251)), { "16К20Ф3"_cp1251 }, {} },
        { "RangeBoundsWithExponents", Utf8(SteplessWith(4, "продольные подачи = 1e-2-2.8"_cp1251)), { "16К20Ф3"_cp1251 }, {} },
        { "CrOnly", LineEnds(Utf8(Both), "\r"), { "ТВ-320"_cp1251, "16К20Ф3"_cp1251 }, {} },
        { "LfCr", LineEnds(Utf8(Both), "\n\r"), { "ТВ-320"_cp1251, "16К20Ф3"_cp1251 }, {} },
        { "StrayByteInACommentOfAUtf8File", "# \xFF\xFE\xC0 " + Utf8("комментарий\n"_cp1251 + Both), { "ТВ-320"_cp1251, "16К20Ф3"_cp1251 }, {} },
        { "BoundsOfARealLathe",
          Utf8(Lines({ "станок = ТВ-320"_cp1251, "мощность = 0.1"_cp1251, "кпд = 0.3"_cp1251, "продольные подачи = 0.001-20"_cp1251,
                       "поперечные подачи = 0.001 20"_cp1251, "частоты вращения = 1-20000"_cp1251,
                       "станок = 16К20Ф3"_cp1251, "мощность = 1000"_cp1251, "кпд = 1"_cp1251, "продольные подачи = 0.001 0.002"_cp1251,
                       "поперечные подачи = "_cp1251 + SeriesOf(400, 0.01), "частоты вращения = 1 20000"_cp1251 })),
          { "ТВ-320"_cp1251, "16К20Ф3"_cp1251 }, {} },
        { "ModelsThatDifferInDigitsOrLetters",
          Utf8(ListLathe + SteplessWith(1, "станок = ТВ-321"_cp1251) + SteplessWith(1, "станок = ТВ-320М"_cp1251) + SteplessWith(1, "станок = 16К20Ф"_cp1251)),
          { "ТВ-320"_cp1251, "ТВ-321"_cp1251, "ТВ-320М"_cp1251, "16К20Ф"_cp1251 }, {} },
    };
}

// Begins with a colon because it follows the name of the built-in or earlier lathe in the message.
const std::string LookAlike = ": они разнятся лишь регистром букв, латинскими буквами вместо русских или пробелами"_cp1251;

std::vector<FileCase> BadFiles()
{
    auto bad = [](int line, const std::string& text) { return Utf8(ListLathe + SteplessWith(line, text)); };
    const std::string list = "ТВ-320"_cp1251;
    return {
        { "EmptyModel", bad(1, "станок ="_cp1251), { list }, { std::string(FileName) + ", строка 7: модель станка не указана; станок из строки 7 не принят"_cp1251 } },
        { "ModelLongerThanTheField", bad(1, "станок = 16К20Ф3 учебный 2"_cp1251), { list },
          { std::string(FileName) + ", строка 7: модель «16К20Ф3 учебный 2» длиннее 15 знаков; станок из строки 7 не принят"_cp1251 } },
        { "BuiltInModel", bad(1, "станок = 16К20"_cp1251), { list }, { Refused(7, "такой станок уже есть в программе"_cp1251, "16К20"_cp1251) } },
        { "ModelTwiceInTheFile", Utf8(ListLathe + ListLathe), { list }, { Refused(7, "такой станок уже описан в файле выше"_cp1251, list) } },
        { "PowerZero", bad(2, "мощность = 0"_cp1251), { list }, { Refused(8, "мощность, кВт, должна быть от 0.1 до 1000, а не «0»"_cp1251) } },
        { "PowerNegative", bad(2, "мощность = -11"_cp1251), { list }, { Refused(8, "мощность, кВт, должна быть от 0.1 до 1000, а не «-11»"_cp1251) } },
        { "PowerWithUnit", bad(2, "мощность = 11 кВт"_cp1251), { list }, { Refused(8, "«11 кВт» — не число"_cp1251) } },
        { "PowerWithComma", bad(2, "мощность = 7,5"_cp1251), { list }, { Refused(8, "«7,5» — дробную часть отделяйте точкой, а не запятой"_cp1251) } },
        { "PowerEndless", bad(2, "мощность = 1e999"_cp1251), { list }, { Refused(8, "«1e999» — слишком большое число"_cp1251) } },
        { "PowerMissingValue", bad(2, "мощность = "_cp1251), { list }, { Refused(8, "значение не указано"_cp1251) } },
        { "EfficiencyZero", bad(3, "кпд = 0"_cp1251), { list }, { Refused(9, "КПД должен быть от 0.3 до 1, а не «0»"_cp1251) } },
        { "EfficiencyAboveOne", bad(3, "кпд = 1.2"_cp1251), { list }, { Refused(9, "КПД должен быть от 0.3 до 1, а не «1.2»"_cp1251) } },
        { "EfficiencyInPercent", bad(3, "кпд = 75%"_cp1251), { list }, { Refused(9, "«75%» — не число"_cp1251) } },
        { "SeriesEmpty", bad(4, "продольные подачи ="_cp1251), { list }, { Refused(10, "ряд значений пуст"_cp1251) } },
        { "SeriesNotANumber", bad(4, "продольные подачи = 0.1 0.2 nan"_cp1251), { list }, { Refused(10, "«nan» — не число"_cp1251) } },
        { "SeriesInfinite", bad(4, "продольные подачи = 0.1 1e999"_cp1251), { list }, { Refused(10, "«1e999» — слишком большое число"_cp1251) } },
        { "SeriesWithZero", bad(6, "частоты вращения = 0 16 20"_cp1251), { list }, { Refused(12, "частота вращения, мин-1, должна быть от 1 до 20000, а не «0»"_cp1251) } },
        { "SeriesNegative", bad(6, "частоты вращения = -20 16"_cp1251), { list }, { Refused(12, "частота вращения, мин-1, должна быть от 1 до 20000, а не «-20»"_cp1251) } },
        { "SeriesRepeatsAValue", bad(5, "поперечные подачи = 0.1 0.2 0.2 0.3"_cp1251), { list },
          { Refused(11, "значения должны возрастать, а «0.2» не больше предыдущего"_cp1251) } },
        { "SeriesFalling", bad(5, "поперечные подачи = 0.3 0.2"_cp1251), { list },
          { Refused(11, "значения должны возрастать, а «0.2» не больше предыдущего"_cp1251) } },
        { "SeriesWithCommas", bad(5, "поперечные подачи = 0,1 0,2"_cp1251), { list },
          { Refused(11, "«0,1» — дробную часть отделяйте точкой, а не запятой"_cp1251) } },
        { "RangeFalling", bad(4, "продольные подачи = 2.8-0.01"_cp1251), { list },
          { Refused(10, "наименьшее значение диапазона должно быть меньше наибольшего, а не «2.8-0.01»"_cp1251) } },
        { "RangeOfOneValue", bad(4, "продольные подачи = 1-1"_cp1251), { list },
          { Refused(10, "наименьшее значение диапазона должно быть меньше наибольшего, а не «1-1»"_cp1251) } },
        { "RangeWithoutTop", bad(4, "продольные подачи = 0.01-"_cp1251), { list }, { Refused(10, "значение не указано"_cp1251) } },
        { "RangeOfThreeBounds", bad(4, "продольные подачи = 0.01-1-2.8"_cp1251), { list }, { Refused(10, "«1-2.8» — не число"_cp1251) } },
        { "LineMissing", Utf8(ListLathe + SteplessWith(3, "# кпд забыт"_cp1251)), { list }, { Refused(7, "нет строки «кпд = …»"_cp1251) } },
        { "LineTwice", Utf8(ListLathe + SteplessWith(3, "мощность = 12"_cp1251)), { list },
          { Refused(9, "строка «мощность» повторяется (она уже есть в строке 8)"_cp1251), Refused(7, "нет строки «кпд = …»"_cp1251) } },
        { "UnknownLine", bad(3, "кпд привода = 0.75"_cp1251), { list },
          { Refused(9, "неизвестная строка «кпд привода»; строки станка: станок, мощность, кпд, продольные подачи, "_cp1251
                       "поперечные подачи, частоты вращения"_cp1251),
            Refused(7, "нет строки «кпд = …»"_cp1251) } },
        { "NoEqualsSign", bad(2, "мощность 11"_cp1251), { list },
          { Refused(8, "в строке нет знака «=»"_cp1251), Refused(7, "нет строки «мощность = …»"_cp1251) } },
        { "LineBeforeTheFirstLathe", Utf8("кпд = 0.8\n"_cp1251 + ListLathe), { list },
          { std::string(FileName) + ", строка 1: строка «кпд» стоит до первой строки «станок = …»"_cp1251 } },
        { "CharacterOutsideWindows1251", Utf8(ListLathe) + SteplessWithBytes(2, Utf8("мощность = 11 "_cp1251) + "\xE2\x9A\xA1"),
          { list }, { Refused(8, "знак, которого нет в кодировке Windows-1251"_cp1251) } },
        { "MalformedUtf8AfterTheMark", "\xEF\xBB\xBF" + Utf8(ListLathe) + SteplessWithBytes(3, Utf8("кпд = 0.7"_cp1251) + "\xC3"),
          { list }, { Refused(9, "неверная запись UTF-8"_cp1251) } },
        { "ControlCharacter", bad(2, std::string("мощность = 11"_cp1251) + '\0' + "5"), { list }, { Refused(8, "управляющий знак"_cp1251) } },
        { "Utf16", std::string("\xFF\xFE" "s\0t\0", 6), {}, { std::string(FileName) + ": файл в кодировке UTF-16 (Юникод) не прочитан; сохраните его в UTF-8"_cp1251 } },
        // Values no real lathe has
        { "PowerAbsurd", bad(2, "мощность = 1e308"_cp1251), { list }, { Refused(8, "мощность, кВт, должна быть от 0.1 до 1000, а не «1e308»"_cp1251) } },
        { "PowerOfAToy", bad(2, "мощность = 0.09"_cp1251), { list }, { Refused(8, "мощность, кВт, должна быть от 0.1 до 1000, а не «0.09»"_cp1251) } },
        { "EfficiencyTiny", bad(3, "кпд = 1e-300"_cp1251), { list }, { Refused(9, "КПД должен быть от 0.3 до 1, а не «1e-300»"_cp1251) } },
        { "FeedsTiny", bad(4, "продольные подачи = 1e-310-1e-309"_cp1251), { list },
          { Refused(10, "подача, мм/об, должна быть от 0.001 до 20, а не «1e-310»"_cp1251) } },
        { "FeedAboveTheBound", bad(5, "поперечные подачи = 0.1 0.2 25"_cp1251), { list },
          { Refused(11, "подача, мм/об, должна быть от 0.001 до 20, а не «25»"_cp1251) } },
        { "SpeedsTiny", bad(6, "частоты вращения = 1e-300-1e-299"_cp1251), { list },
          { Refused(12, "частота вращения, мин-1, должна быть от 1 до 20000, а не «1e-300»"_cp1251) } },
        { "SpeedAboveTheBound", bad(6, "частоты вращения = 100 30000"_cp1251), { list },
          { Refused(12, "частота вращения, мин-1, должна быть от 1 до 20000, а не «30000»"_cp1251) } },
        { "SeriesTooLong", bad(5, "поперечные подачи = "_cp1251 + SeriesOf(401, 0.01)), { list },
          { Refused(11, "значений в ряду 401, а можно не больше 400"_cp1251) } },
        // Commas between values are not decimal commas
        { "SeriesSeparatedByCommasAndBlanks", bad(5, "поперечные подачи = 0.1, 0.2, 0.3"_cp1251), { list },
          { Refused(11, "«0.1, 0.2, 0.3» — значения ряда разделяйте пробелами, а не запятыми"_cp1251) } },
        { "SeriesSeparatedByCommas", bad(5, "поперечные подачи = 0.1,0.2,0.3"_cp1251), { list },
          { Refused(11, "«0.1,0.2,0.3» — значения ряда разделяйте пробелами, а не запятыми"_cp1251) } },
        { "SeriesOfWholeNumbersSeparatedByCommas", bad(6, "частоты вращения = 20, 40, 80"_cp1251), { list },
          { Refused(12, "«20, 40, 80» — значения ряда разделяйте пробелами, а не запятыми"_cp1251) } },
        // Names a person cannot tell apart from a built-in lathe's or an earlier one's
        { "BuiltInModelWithALatinK", bad(1, "станок = 16K20"_cp1251), { list }, { Refused(7, "модель «16K20» не отличить от встроенного станка «16К20»"_cp1251 + LookAlike, "16K20") } },
        { "BuiltInModelInLowerCase", bad(1, "станок = 16к20"_cp1251), { list }, { Refused(7, "модель «16к20» не отличить от встроенного станка «16К20»"_cp1251 + LookAlike, "16к20"_cp1251) } },
        { "BuiltInModelWithABlank", bad(1, "станок = 1Г 340"_cp1251), { list }, { Refused(7, "модель «1Г 340» не отличить от встроенного станка «1Г340»"_cp1251 + LookAlike, "1Г 340"_cp1251) } },
        { "EarlierModelWithLatinLetters", bad(1, "станок = TB-320"_cp1251), { list },
          { Refused(7, "модель «TB-320» не отличить от станка «ТВ-320» из строки 1"_cp1251 + LookAlike, "TB-320") } },
        { "EarlierModelInLowerCaseLatinAndCyrillic", bad(1, "станок = тb-320"_cp1251), { list },
          { Refused(7, "модель «тb-320» не отличить от станка «ТВ-320» из строки 1"_cp1251 + LookAlike, "тb-320"_cp1251) } },
        { "ModelWithATab", bad(1, "станок = 16К20\tФ3"_cp1251), { list }, { std::string(FileName) + ", строка 7: в модели станка знак табуляции; станок из строки 7 не принят"_cp1251 } },
        { "ModelWithANoBreakSpace", bad(1, "станок = 16К20Ф3"_cp1251 + std::string("\xA0")), { list }, { std::string(FileName) + ", строка 7: в модели станка неразрывный пробел; станок из строки 7 не принят"_cp1251 } },
        // A byte that is not UTF-8 refuses its own line only
        { "StrayByteInAValueOfAUtf8File", Utf8(ListLathe) + SteplessWithBytes(2, Utf8("мощность = 11"_cp1251) + "\xFF"),
          { list }, { Refused(8, "неверная запись UTF-8"_cp1251) } },
        { "UndefinedByteOfWindows1251", ListLathe + SteplessWith(2, "мощность = 11"_cp1251 + std::string("\x98")), { list },
          { Refused(8, "байт 0x98, которого нет в кодировке Windows-1251"_cp1251) } },
        { "LineNumbersWithCrOnly", LineEnds(bad(3, "кпд = 2"_cp1251), "\r"), { list }, { Refused(9, "КПД должен быть от 0.3 до 1, а не «2»"_cp1251) } },
        { "LineNumbersWithLfCr", LineEnds(bad(3, "кпд = 2"_cp1251), "\n\r"), { list }, { Refused(9, "КПД должен быть от 0.3 до 1, а не «2»"_cp1251) } },
    };
}

// Compares whole lists, so a lost lathe, a message too many or a wrong order fails too. The name
// tells which case of the loop it was.
void ExpectRead(const FileCase& c)
{
    ReadOutcome outcome = Read(c.bytes);
    EXPECT_EQ(outcome.models, c.models) << c.name;
    EXPECT_EQ(outcome.refusals, c.refusals) << c.name;
}

}

using LathesFile = RecordTest;

TEST_F(LathesFile, GoodFilesGiveTheirLathesAndNoMessage)
{
    for (const FileCase& c : GoodFiles()) ExpectRead(c);
}

TEST_F(LathesFile, EachFaultRefusesItsLatheOnlyAndNamesFileLineAndFault)
{
    // All cases but the UTF-16 one also expect ТВ-320 to be read, which shows that a refused lathe
    // leaves its neighbour alone.
    for (const FileCase& c : BadFiles()) ExpectRead(c);
}

TEST_F(LathesFile, TheValuesOfTheFileMakeThePassport)
{
    std::deque<FileLathe> lathes;
    std::vector<std::string> refusals;
    ReadLathes(Utf8(Both), FileName, lathes, refusals);
    // Stops the test here when a lathe is missing, as the indexes below would run past the end.
    ASSERT_EQ(lathes.size(), 2u);
    const MachinePassport& list = lathes[0].passport;
    const MachinePassport& stepless = lathes[1].passport;
    EXPECT_EQ(list.motorPower, 5.5);
    EXPECT_EQ(list.driveEfficiency, 0.8);
    EXPECT_EQ(stepless.motorPower, 11);
    EXPECT_EQ(stepless.driveEfficiency, 0.75);
    // A list keeps its values with stepless false. A range is held as its two ends, so 0.01-2.8
    // has count 2 and stepless true, and code that uses a Series must look at the flag before it
    // takes the values for steps.
    struct Case { const Series* series; std::vector<double> values; bool stepless; } cases[] = {
        { &list.longitudinalFeeds, { 0.07, 0.14, 0.28, 0.56, 1.12 }, false },
        { &list.crossFeeds, { 0.035, 0.07, 0.14, 0.28, 0.56 }, false },
        { &list.spindleSpeeds, { 20, 40, 80, 160, 315, 630, 1250 }, false },
        { &stepless.longitudinalFeeds, { 0.01, 2.8 }, true },
        { &stepless.crossFeeds, { 0.005, 1.4 }, true },
        { &stepless.spindleSpeeds, { 10, 2000 }, true },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::vector<double>(c.series->values, c.series->values + c.series->count), c.values);
        EXPECT_EQ(c.series->stepless, c.stepless);
    }
}

// Uncommented, the shipped example is one good lathe: its lines are those
// whose '#' has no blank after it.
TEST_F(LathesFile, TheShippedExampleUncommentedIsOneLathe)
{
    std::string example = ReadBytes(TOCH_LATHES_EXAMPLE);
    // A file that wasn't found reads as empty; without this check the failure below would look
    // like one of the reader.
    ASSERT_FALSE(example.empty());
    std::string uncommented;
    // start = end + 1 steps over the LF. A last line without one sets end to the size, so the next
    // start lies past it and the loop ends.
    for (std::size_t start = 0, end; start < example.size(); start = end + 1) {
        end = example.find('\n', start);
        if (end == std::string::npos) end = example.size();
        std::string line = example.substr(start, end - start + 1);
        // A line such as "#кпд = 0.75" loses its mark and joins the lathe, while "# text" stays a
        // comment. A bare # becomes a blank line, which the reader skips. The size is checked
        // first so that line[1] exists.
        if (line.size() > 1 && line[0] == '#' && line[1] != ' ') line.erase(0, 1);
        uncommented += line;
    }
    ReadOutcome outcome = Read(uncommented);
    EXPECT_EQ(outcome.models, std::vector<std::string>{ "16К20Ф3"_cp1251 });
    EXPECT_EQ(outcome.refusals, std::vector<std::string>{});
}

// The example of the help document, between its <pre> tags, is a good file.
TEST_F(LathesFile, TheExampleOfTheHelpReadsWhole)
{
    std::string help = ReadBytes(TOCH_HELP_DOCUMENT);
    std::size_t start = help.find("<pre class=\"msg\">");
    std::size_t end = help.find("</pre>", start);
    // Covers both tags: without the opening one start is npos, and a search from there finds
    // nothing either.
    ASSERT_NE(end, std::string::npos);
    start = help.find('>', start) + 1;
    // The text goes in as it stands in the HTML, with no entities turned back into characters, so
    // the example has to read correctly as raw text.
    ReadOutcome outcome = Read(help.substr(start, end - start));
    EXPECT_EQ(outcome.models, (std::vector<std::string>{ "ТВ-320"_cp1251, "16К20Ф3"_cp1251 }));
    EXPECT_EQ(outcome.refusals, std::vector<std::string>{});
}

// The lathes a file adds after lathes already read: a model of those is refused.
TEST_F(LathesFile, ALatheAlreadyKnownIsNotReplaced)
{
    std::deque<FileLathe> lathes;
    std::vector<std::string> refusals;
    ReadLathes(Utf8(ListLathe), FileName, lathes, refusals);
    // Reads into the same deque, so this ТВ-320 meets the first one. The earlier lathe wins, its
    // power staying 5.5 and not 99, and the message carries the second file's name and line.
    ReadLathes(Utf8(Lines({ "станок = ТВ-320"_cp1251, "мощность = 99"_cp1251, "кпд = 1"_cp1251, "продольные подачи = 1"_cp1251, "поперечные подачи = 1"_cp1251,
                            "частоты вращения = 1"_cp1251 })), "other.txt", lathes, refusals);
    ASSERT_EQ(lathes.size(), 1u);
    EXPECT_EQ(lathes[0].passport.motorPower, 5.5);
    EXPECT_EQ(refusals, std::vector<std::string>{ "other.txt, строка 1: такой станок уже описан в файле выше; станок «ТВ-320» не принят"_cp1251 });
}

// What is not a passport file is one message with its reason, and never
// waited on (a named pipe without a writer would block a plain open).
TEST_F(LathesFile, AMissingFileIsSilentAnUnreadableOneIsReportedWithItsReason)
{
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "toch-lathes-XXXXXX").string();
    // mkdtemp writes the unique name over the six X in place, so folder may be taken from pattern
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path folder = pattern;
    fs::create_directory(folder / "folder.txt");
    ASSERT_EQ(mkfifo((folder / "fifo.txt").c_str(), 0600), 0);
    // The stream is a temporary, flushed and closed at the end of the statement, before anything
    // loads the file.
    std::ofstream(folder / "file.txt") << "# не папка\n"_cp1251;
    // (1 << 20) + 1 is 1048577 bytes, one over the limit. Filled with #, the file would be a
    // single comment, so just its size can refuse it.
    std::ofstream(folder / "large.txt", std::ios::binary) << std::string((1 << 20) + 1, '#');
    // fileLathes is shared by the whole program and another test may have filled it, so the count
    // is compared with the one before and not with zero.
    std::size_t knownBefore = fileLathes.size();
    // A null message stands for silence, which a missing file gets along with an outcome of its
    // own. file.txt/lathes.txt uses a plain file as a folder, so the open fails and the system's
    // reason is quoted.
    struct Case { const char* path; LathesFileOutcome outcome; const char* message; } cases[] = {
        { "none.txt", NoLathesFile, nullptr },
        { "folder.txt", LathesFileUnread, "это не обычный файл (папка), он не прочитан"_cp1251 },
        { "fifo.txt", LathesFileUnread, "это не обычный файл (именованный канал), он не прочитан"_cp1251 },
        { "/dev/null", LathesFileUnread, "это не обычный файл (устройство), он не прочитан"_cp1251 },
        { "file.txt/lathes.txt", LathesFileUnread, "файл не удалось открыть (Not a directory)"_cp1251 },
        { "large.txt", LathesFileUnread, "файл больше 1 МБ и не прочитан"_cp1251 },
    };
    for (const Case& c : cases) {
        std::vector<std::string> refusals;
        std::string path = c.path[0] == '/' ? std::string(c.path) : (folder / c.path).string();
        // The first argument is the path to open, the second the name for messages, so the
        // expected texts begin with lathes.txt whatever the path.
        EXPECT_EQ(LoadLathesFile(path.c_str(), "lathes.txt", refusals), c.outcome) << c.path;
        std::vector<std::string> expected;
        if (c.message) expected.push_back(std::string("lathes.txt: ") + c.message);
        EXPECT_EQ(refusals, expected) << c.path;
    }
    EXPECT_EQ(fileLathes.size(), knownBefore);
    // The loop uses EXPECT and not ASSERT, so a failing case still reaches this removal.
    fs::remove_all(folder);
}

namespace {

// The list lathe and a stepless one of fifteen characters, added to the
// known lathes once for the tests that follow.
void KnowTheFileLathes()
{
    // fileLathes outlasts a single test, and the tests that need these lathes may run together or
    // alone. Without this return a second call would have both models refused as already
    // described, and the check below would fail.
    if (FindLathe("ТВ-320"_cp1251) != NoListEntry) return;
    std::vector<std::string> refusals;
    // The list lathe stands first in the text, so it becomes entry 0 and the stepless one entry 1,
    // as the test of whole jobs expects.
    ReadLathes(Utf8(ListLathe + SteplessWith(1, "станок = 16К20Ф3 учебный"_cp1251)), FileName, fileLathes, refusals);
    EXPECT_EQ(refusals, std::vector<std::string>{});
}

// Declared ahead of its definition because the two jobs below are initialised by calling it.
Job On(Job job, const char* model);
const Job Turning = On(JobOf(ThroughTurningSteel16K20), "ТВ-320"_cp1251);
const Job Grooving = On(JobOf(GroovingGreyIron16K20), "ТВ-320"_cp1251);

Job On(Job job, const char* model)
{
    job.machineModel = model;
    return job;
}

}

// Whole jobs on the two lathes of a file: the feed and the spindle speed
// fitted to the list lathe's series, kept as computed on the stepless one,
// whose other results are those of the job without a lathe; the power
// judged by each lathe's drive.
TEST_F(LathesFile, JobsOnFileLathesThroughTheWholePass)
{
    KnowTheFileLathes();
    // File lathes are numbered after the built-in ones: ТВ-320 has index MachineModelCount and the
    // stepless lathe the next. The shorter 16К20Ф3 must find nothing, as a model is matched whole
    // and not by its beginning.
    ASSERT_EQ(KnownLatheCount(), MachineModelCount + 2);
    EXPECT_EQ(FindPassport("ТВ-320"_cp1251), &fileLathes[0].passport);
    EXPECT_EQ(FindLathe("16К20Ф3 учебный"_cp1251), MachineModelCount + 1);
    EXPECT_EQ(FindPassport("16К20Ф3"_cp1251), nullptr);

    // The feed is fitted before the speed is computed: at 0.28 the speed comes out as 1236.0, at
    // 0.5 as 1017.763. Fitting goes down, so 1236.0 becomes 630 although 1250 is nearer. The power
    // limit is 5.5 * 0.8 * 1.2 = 5.28 on ТВ-320 and 11 * 0.75 * 1.2 = 9.9 on the stepless lathe.
    // Without a lathe it is 0, so the same 4.642 is judged impossible.
    struct Case { Job job; const char* feed; const char* spindle; const char* actual; const char* power; const char* verdict;
                  const char* time; } cases[] = {
        // handbook feed 0.5 lowered to 0.28; n = 1236.0 lowered to 630; Vact = pi 55 630 / 1000
        { Turning, "0.280", "630.000", "108.856", "1.999", "Обработка возможна"_cp1251, "0.601" },
        // cross feed 0.15 lowered to 0.14; n = 296.97 lowered to 160
        { Grooving, "0.140", "160.000", "30.159", "0.345", "Обработка возможна"_cp1251, "1.339" },
        // inside the ranges nothing is fitted: the results of the job without a lathe
        { On(Turning, "16К20Ф3 учебный"_cp1251), "0.500", "1017.763", "175.857", "4.642", "Обработка возможна"_cp1251, "0.208" },
        { On(Turning, ""), "0.500", "1017.763", "175.857", "4.642", "Обработка невозможна"_cp1251, "0.208" },
        { On(Grooving, "16К20Ф3 учебный"_cp1251), "0.150", "288.881", "54.453", "0.668", "Обработка возможна"_cp1251, "0.692" },
        { On(Grooving, ""), "0.150", "288.881", "54.453", "0.668", "Обработка невозможна"_cp1251, "0.692" },
    };
    for (const Case& c : cases) {
        // Keeps the lathe of one case from reaching the next. The jobs with an empty model depend
        // on it, as their verdict rests on having no drive.
        StartProgram();
        Calculate(c.job);
        SCOPED_TRACE(c.job.machineModel);
        EXPECT_TRUE(pages.errorBoxes.empty());
        EXPECT_EQ(ResultText(IDC_RESULTS_FEED), c.feed);
        EXPECT_EQ(ResultText(IDC_RESULTS_SPINDLE_SPEED), c.spindle);
        EXPECT_EQ(ResultText(IDC_RESULTS_ACTUAL_SPEED), c.actual);
        EXPECT_EQ(ResultText(IDC_RESULTS_CUTTING_POWER), c.power);
        EXPECT_EQ(ResultText(IDC_RESULTS_VERDICT), c.verdict);
        // The time goes with 1 / (n * feed): 630 * 0.28 = 176.4 against 1017.763 * 0.5 = 508.9
        // makes the fitted turning job about 2.9 times as long, 0.601 against 0.208.
        EXPECT_EQ(ResultText(IDC_RESULTS_MAIN_TIME), c.time);
    }
}

// The report prints the file lathe's model text whole; the window's report
// of the same job is checked against the same file (tests/ui).
TEST_F(LathesFile, ReportOfAJobOnAFileLathe)
{
    KnowTheFileLathes();
    Calculate(On(Turning, "16К20Ф3 учебный"_cp1251));
    // Compared byte for byte, so a changed blank or line end fails too. The model has 15
    // characters, the longest a file may give, which makes it the hardest one to print whole.
    EXPECT_EQ(ComposeReport(record), ReadBytes(std::filesystem::path(TOCH_TESTS_DIR) / "core/golden/file-lathe-stepless-roughing.txt"));
}
