// The window program started in a folder with or without the passport file
// lathes.txt: at most one box at start, listing what the file had wrong;
// then the lathe list holds the built-in lathes and the file's good ones,
// and a job on a file lathe computes and writes its report.
#include "Program.h"
#include "User.h"

#include "Headless.h"
#include "text/Cp1251.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The cases' texts are Windows-1251 (_cp1251), as the program's; the files are written in UTF-8.
std::string Utf8(const std::string& cp1251) { return headless::FromProgram(cp1251); }

const std::string ListLathe =
    "станок = ТВ-320\n"_cp1251
    "мощность = 5.5\n"_cp1251
    "кпд = 0.8\n"_cp1251
    "продольные подачи = 0.07 0.14 0.28 0.56 1.12\n"_cp1251
    "поперечные подачи = 0.035 0.07 0.14 0.28 0.56\n"_cp1251
    "частоты вращения = 20 40 80 160 315 630 1250\n"_cp1251;
const std::string SteplessLathe =
    "станок = 16К20Ф3 учебный\n"_cp1251
    "мощность = 11\n"_cp1251
    "кпд = 0.75\n"_cp1251
    "продольные подачи = 0.01-2.8\n"_cp1251
    "поперечные подачи = 0.005-1.4\n"_cp1251
    "частоты вращения = 10-2000\n"_cp1251;

const char* const BoxBefore = "Из файла станков lathes.txt приняты не все строки:\n\n"_cp1251;
const char* const BoxAfter = "\nВстроенные станки и принятые станки файла есть в списке «Модель станка:».\n"_cp1251
                        "Как описывать станки, сказано в справке."_cp1251;

std::string BoxListing(const std::vector<std::string>& lines)
{
    std::string text = BoxBefore;
    for (const std::string& line : lines) text += line + "\n";
    return Utf8(text + BoxAfter);
}

// The box for a file not read at all
std::string UnreadBox(const std::string& why)
{
    return Utf8("Файл станков lathes.txt не прочитан:\n\nlathes.txt: "_cp1251 + why + "\n"
                "\nВ списке «Модель станка:» только встроенные станки.\nКак описывать станки, сказано в справке."_cp1251);
}

// Twenty-five lines the file cannot read, before any lathe
std::string ManyBadLines()
{
    std::string text;
    for (int i = 0; i < 25; ++i) text += "мощность 11\n"_cp1251;
    return text;
}

std::vector<std::string> ManyBadLinesShown()
{
    std::vector<std::string> shown;
    for (int line = 1; line <= 12; ++line) shown.push_back("lathes.txt, строка "_cp1251 + std::to_string(line) + ": в строке нет знака «=»"_cp1251);
    shown.push_back("… и ещё 13 строк"_cp1251);
    return shown;
}

enum class LathesFile { None, ShippedExample, Text, Folder, NamedPipe };

struct Case {
    const char* name;
    LathesFile file;
    std::string text;                  // for LathesFile::Text, Windows-1251, written as UTF-8
    std::vector<std::string> lathes;   // the lathe list as the user sees it, Windows-1251
    std::string box;                   // the one box at start, UTF-8; empty for none
    const char* jobLathe;              // a job on it must compute
    const char* golden;                // the report that job writes, or nullptr
};

const std::vector<std::string> BuiltIn = { "16Б16П"_cp1251, "16К20"_cp1251, "1Г340"_cp1251 };

std::vector<Case> Cases()
{
    return {
        { "NoFile", LathesFile::None, "", BuiltIn, "", "16К20"_cp1251, "carbon-roughing-length" },
        { "TheShippedExample", LathesFile::ShippedExample, "", BuiltIn, "", "16К20"_cp1251, "carbon-roughing-length" },
        { "TwoGoodLathes", LathesFile::Text, ListLathe + SteplessLathe,
          { "16Б16П"_cp1251, "16К20"_cp1251, "16К20Ф3 учебный"_cp1251, "1Г340"_cp1251, "ТВ-320"_cp1251 }, "", "16К20Ф3 учебный"_cp1251, "file-lathe-stepless-roughing" },
        { "OneLatheBroken", LathesFile::Text, "# две ошибки\n"_cp1251 + ListLathe + "станок = 16К20Ф3\nмощность = 11 кВт\nкпд = 1.2\n"_cp1251,
          { "16Б16П"_cp1251, "16К20"_cp1251, "1Г340"_cp1251, "ТВ-320"_cp1251 },
          BoxListing({ "lathes.txt, строка 9: «11 кВт» — не число; станок «16К20Ф3» не принят"_cp1251,
                       "lathes.txt, строка 10: КПД должен быть от 0.3 до 1, а не «1.2»; станок «16К20Ф3» не принят"_cp1251,
                       "lathes.txt, строка 8: нет строки «продольные подачи = …»; станок «16К20Ф3» не принят"_cp1251,
                       "lathes.txt, строка 8: нет строки «поперечные подачи = …»; станок «16К20Ф3» не принят"_cp1251,
                       "lathes.txt, строка 8: нет строки «частоты вращения = …»; станок «16К20Ф3» не принят"_cp1251 }),
          "ТВ-320"_cp1251, nullptr },
        { "ManyBadLines", LathesFile::Text, ManyBadLines() + ListLathe, { "16Б16П"_cp1251, "16К20"_cp1251, "1Г340"_cp1251, "ТВ-320"_cp1251 },
          BoxListing(ManyBadLinesShown()), "16Б16П"_cp1251, nullptr },
        { "AFolder", LathesFile::Folder, "", BuiltIn, UnreadBox("это не обычный файл (папка), он не прочитан"_cp1251), "1Г340"_cp1251, nullptr },
        { "ANamedPipeIsNotWaitedOn", LathesFile::NamedPipe, "", BuiltIn,
          UnreadBox("это не обычный файл (именованный канал), он не прочитан"_cp1251), "1Г340"_cp1251, nullptr },
        { "TooLarge", LathesFile::Text, std::string((1 << 20) + 1, '#'), BuiltIn, UnreadBox("файл больше 1 МБ и не прочитан"_cp1251),
          "16К20"_cp1251, nullptr },
        { "ALookAlikeOfABuiltInLathe", LathesFile::Text, "станок = 16K20\nмощность = 11\nкпд = 0.75\nпродольные подачи = 0.1-1\n"_cp1251
                                                        "поперечные подачи = 0.1-1\nчастоты вращения = 10-2000\n"_cp1251 + ListLathe,
          { "16Б16П"_cp1251, "16К20"_cp1251, "1Г340"_cp1251, "ТВ-320"_cp1251 },
          BoxListing({ "lathes.txt, строка 1: модель «16K20» не отличить от встроенного станка «16К20»: они разнятся лишь "_cp1251
                       "регистром букв, латинскими буквами вместо русских или пробелами; станок «16K20» не принят"_cp1251 }),
          "16К20"_cp1251, nullptr },
    };
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The bytes of a file, none for a folder, a pipe or no file
std::string ReadBytes(const fs::path& path)
{
    if (!fs::is_regular_file(path)) return {};
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts the program beside the case's file and plays a job on its lathe;
// returns what went wrong, or an empty text.
std::string Play(const Case& c)
{
    if (c.file == LathesFile::Folder) fs::create_directory("lathes.txt");
    if (c.file == LathesFile::NamedPipe && mkfifo("lathes.txt", 0600) != 0) return "no named pipe";
    if (c.file == LathesFile::ShippedExample) fs::copy_file(TOCH_LATHES_EXAMPLE, "lathes.txt");
    if (c.file == LathesFile::Text) std::ofstream("lathes.txt", std::ios::binary) << Utf8(c.text);
    std::string fileBefore = ReadBytes("lathes.txt");

    Job job = JobOf(ThroughTurningSteel16K20);
    job.machineModel = c.jobLathe;
    std::vector<headless::Box> boxesAtStart, boxesOfTheJob;
    std::vector<std::string> lathes;
    std::string feed;
    User user;
    user.Then([&] {
        boxesAtStart = headless::Boxes();
        headless::ForgetTranscript();
    });
    user.Menu(IDM_CALC_NEW);
    user.Then([&] { lathes = headless::Items(GetDlgItem(InputPage(), IDC_INPUT_MACHINE_MODEL)); });
    user.Fill(job);
    user.Click(WizardBar, IDC_WIZARD_NEXT);
    user.Click(WizardBar, IDC_WIZARD_DONE);
    user.Then([&] { boxesOfTheJob = headless::Boxes(); });
    user.Close();
    try {
        if (RunProgram([&user] { return user.Drive(); }) != 0) return "the program did not end well";
    } catch (const UserFailure& failure) {
        return failure.what();
    }

    std::string failure;
    if (c.box.empty() != boxesAtStart.empty() || boxesAtStart.size() > 1)
        failure += std::to_string(boxesAtStart.size()) + " boxes at start\n";
    for (const headless::Box& box : boxesAtStart) {
        if (box.text != c.box) failure += "the box at start says:\n" + box.text + "\ninstead of:\n" + c.box + "\n";
        if (box.icon != "warning") failure += "the box at start has the icon " + box.icon + "\n";
        if (box.caption != Utf8("Станки из файла"_cp1251)) failure += "the box at start is captioned " + box.caption + "\n";
        if (!box.owner) failure += "the box at start has no owner window\n";
    }
    std::vector<std::string> expectedLathes;
    for (const std::string& lathe : c.lathes) expectedLathes.push_back(Utf8(lathe));
    if (lathes != expectedLathes) failure += "the lathe list differs\n";
    // The save question, then "Данные сохранены": the job computed.
    if (boxesOfTheJob.size() != 2 || boxesOfTheJob.back().icon != "information")
        failure += "the job on " + Utf8(c.jobLathe) + " did not end in its report\n";
    if (c.golden && ReadBytes("Result.txt") != ReadBytes(fs::path(TOCH_GOLDEN_DIR) / (std::string(c.golden) + ".txt")))
        failure += std::string("the report is not ") + c.golden + "\n";
    if (ReadBytes("lathes.txt") != fileBefore) failure += "lathes.txt was changed\n";
    return failure;
}

class LathesFileAtStart : public testing::TestWithParam<Case> {};

TEST_P(LathesFileAtStart, OneBoxForWhatIsWrongThenTheListAndTheJob)
{
    const Case& c = GetParam();
    std::string failure = InChild([&c] {
        alarm(60);  // a program blocked at start fails the case instead of the run
        fs::path start = fs::current_path();
        std::string folder = (fs::temp_directory_path() / "toch-lathes-XXXXXX").string();
        if (!mkdtemp(folder.data())) return std::string("no working folder");
        fs::current_path(folder);
        std::string result = Play(c);
        fs::current_path(start);
        fs::remove_all(folder);
        return result;
    });
    EXPECT_EQ(failure, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, LathesFileAtStart, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}
