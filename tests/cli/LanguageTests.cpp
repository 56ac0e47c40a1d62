// toch-calc speaks the user's language: Russian when the locale's language
// is Russian, as gettext reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG,
// English otherwise; what it writes as data is the same for everyone.
#include "CsvText.h"
#include "RunTochCalc.h"

#include "pass/CalculationPass.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>

// The locale of a run: every variable gettext reads, set or removed
static RunSetting InLocale(const char* language, const char* all, const char* messages, const char* lang)
{
    // Builds "NAME=value". With an empty value, such as "LANG=", gettext takes the variable as not
    // set.
    auto setting = [](const char* name, const char* value) { return std::string(name) + "=" + value; };
    // All four variables are given in every setting, so the locale of whoever runs the tests
    // cannot decide the language. The empty first member leaves standard output to be read from
    // the run.
    return RunSetting{ "", false, 0,
                       { setting("LANGUAGE", language), setting("LC_ALL", all), setting("LC_MESSAGES", messages),
                         setting("LANG", lang) } };
}

struct LocaleCase {
    const char* name;
    RunSetting  setting;
    // The language expected of messages and help; results and CSV do not depend on it.
    bool        russian;
};

// The rows cover the order of precedence: LC_ALL over LC_MESSAGES over LANG, and LANGUAGE over all
// three unless the locale is C. The position of the "C" row matters: a test below takes it as
// LocaleCases[8], so new rows belong at the end.
static const LocaleCase LocaleCases[] = {
    { "LC_ALL Russian", InLocale("", "ru_RU.UTF-8", "", ""), true },
    { "LANG Russian", InLocale("", "", "", "ru_RU.UTF-8"), true },
    { "LC_MESSAGES Russian over an English LANG", InLocale("", "", "ru_RU.UTF-8", "en_US.UTF-8"), true },
    { "LANGUAGE Russian in an English locale", InLocale("ru", "", "", "en_US.UTF-8"), true },
    { "Russian in Windows-1251, still said in UTF-8", InLocale("", "ru_RU.CP1251", "", ""), true },
    { "LC_ALL English", InLocale("", "en_US.UTF-8", "", ""), false },
    { "LC_ALL English over a Russian LC_MESSAGES", InLocale("", "en_US.UTF-8", "ru_RU.UTF-8", ""), false },
    { "LANGUAGE English in a Russian locale", InLocale("en", "ru_RU.UTF-8", "", ""), false },
    { "C", InLocale("", "C", "", ""), false },
    { "LANGUAGE Russian counts for nothing in the C locale", InLocale("ru", "C", "", ""), false },
    { "no locale at all", InLocale("", "", "", ""), false },
};

// What a user sees: --help, an option error, a file that is not there, the
// final check's failure, a rejected CSV row, and a passport file's refusals
// (first written in Russian, the window's words)
TEST(Language, MessagesAndHelpAreInTheLocalesLanguage)
{
    // A boring job whose finished hole is smaller than the hole it starts from: the depth of cut
    // is (46 - 50) / 2 = -2.000 mm, the number the expected messages quote.
    CsvJob failing = With(ThroughTurningJob(), { { "cutterType", "расточной" }, { "blankDiameter", "50" },
                                                 { "partDiameter", "46" } });
    CsvJob rejected = With(ThroughTurningJob(), { { "toolGrade", "Т99" } });
    std::string lathesFile = TemporaryPath("language-lathes.txt"), notAFolder = TemporaryPath("language-file.txt");
    // The efficiency 1.5 is above the upper limit of 1 and stands on the third line, which is the
    // line number the refusal must give.
    WriteFile(lathesFile, "станок = 1К62\nмощность = 10\nкпд = 1.5\n");
    // An ordinary file, used below as if it were a folder: opening a path beneath it fails with
    // ENOTDIR, a different reason from a missing file.
    WriteFile(notAFolder, "");
    // Each locale takes seven runs of the tool, one for each kind of message.
    for (const LocaleCase& c : LocaleCases) {
        ToolRun help = RunTochCalc({ "--help" }, "", c.setting);
        ToolRun option = RunTochCalc({ "--cutters", "x" }, "", c.setting);
        ToolRun missing = RunTochCalc({ "--csv", "nowhere.csv" }, "", c.setting);
        ToolRun failed = RunTochCalc(OptionsOf(failing), "", c.setting);
        ToolRun row = RunTochCalc({ "--csv", "-" }, CsvOf({ rejected }), c.setting);
        ToolRun lathes = RunTochCalc(Plus({ "--lathes", lathesFile }, OptionsOf(ThroughTurningJob())), "", c.setting);
        ToolRun unreadable = RunTochCalc(Plus({ "--lathes", notAFolder + "/lathes.txt" }, OptionsOf(ThroughTurningJob())),
                                         "", c.setting);
        // The exit statuses are checked before the language is looked at, since scripts must get
        // the same ones in every locale.
        EXPECT_EQ(help.exitCode, 0) << c.name;
        EXPECT_EQ(option.exitCode, 2) << c.name;
        if (c.russian) {
            // A search with rfind from position 0 can match only at the start, so this asks that
            // the help begins with the usage line without fixing the rest.
            EXPECT_EQ(help.out.rfind("Использование: toch-calc [--lathes ФАЙЛ]", 0), 0u) << c.name << ":\n" << help.out;
            EXPECT_NE(help.out.find("  --part-diameter VALUE    диаметр детали D, мм [partDiameter]\n"), std::string::npos)
                << c.name;
            EXPECT_EQ(option.err, "toch-calc: неизвестный параметр '--cutters'\nПодробнее: 'toch-calc --help'.\n") << c.name;
            // The whole text is compared, so the system's reason after the last colon has to be in
            // the user's language too, not just the tool's own words.
            EXPECT_EQ(missing.err, "toch-calc: не удалось открыть nowhere.csv: Нет такого файла или каталога\n") << c.name;
            // Only the beginning is compared: after the semicolon the message may go on with
            // further details.
            EXPECT_EQ(failed.err.rfind("toch-calc: Ошибка расчёта !!! Некоторые исходные данные не введены или введены "
                                       "неверно\ntoch-calc: глубина резания t: меньше нуля, -2.000 мм — отверстие детали "
                                       "меньше отверстия заготовки: D0 = 50 мм, D = 46 мм; ", 0), 0u)
                << c.name << ": " << failed.err;
            EXPECT_NE(row.err.find("toch-calc: stdin:2: столбец toolGrade: неизвестный текст \"Т99\""), std::string::npos)
                << c.name << ": " << row.err;
            EXPECT_NE(row.err.find("toch-calc: отклонено строк: 1 из 1\n"), std::string::npos) << c.name << ": " << row.err;
            // The path before the comma is left out of the comparison, since it depends on the
            // temporary folder. The quotation marks follow the language: «» here, plain ones in
            // English.
            EXPECT_NE(lathes.err.find(", строка 3: КПД должен быть от 0.3 до 1, а не «1.5»; станок «1К62» не принят\n"),
                      std::string::npos) << c.name << ": " << lathes.err;
            EXPECT_NE(unreadable.err.find("/lathes.txt: файл не удалось открыть (Это не каталог)\n"), std::string::npos)
                << c.name << ": " << unreadable.err;
        } else {
            EXPECT_EQ(help.out.rfind("Usage: toch-calc [--lathes FILE]", 0), 0u) << c.name << ":\n" << help.out;
            EXPECT_EQ(option.err, "toch-calc: unknown option '--cutters'\nTry 'toch-calc --help' for more information.\n")
                << c.name;
            EXPECT_EQ(missing.err, "toch-calc: cannot open nowhere.csv: No such file or directory\n") << c.name;
            // The same facts as in the Russian branch, with the same numbers and the decimal
            // point; only the words and units change.
            EXPECT_EQ(failed.err.rfind("toch-calc: Calculation error!!! Some input data are not entered or are entered "
                                       "wrongly\ntoch-calc: depth of cut t: below zero, -2.000 mm — the hole of the part is "
                                       "smaller than the hole of the blank: D0 = 50 mm, D = 46 mm; ", 0), 0u)
                << c.name << ": " << failed.err;
            EXPECT_NE(row.err.find("toch-calc: stdin:2: column toolGrade: unknown text \"Т99\""), std::string::npos)
                << c.name << ": " << row.err;
            EXPECT_NE(lathes.err.find(", line 3: the efficiency must be from 0.3 to 1, not \"1.5\"; lathe \"1К62\" not taken\n"),
                      std::string::npos) << c.name << ": " << lathes.err;
            EXPECT_NE(unreadable.err.find("/lathes.txt: the file could not be opened (Not a directory)\n"), std::string::npos)
                << c.name << ": " << unreadable.err;
        }
    }
}

// The results and the CSV are data: the same bytes in every language (the
// error column in Russian), the numbers with the point of the C locale,
// whatever the locale's own.
TEST(Language, ResultsAndCsvAreTheSameInEveryLocale)
{
    // One job that is calculated and one that is rejected, so both result cells and an error cell
    // are compared between locales.
    std::string batch = CsvOf({ ThroughTurningJob(), With(ThroughTurningJob(), { { "toolGrade", "Т99" } }) });
    // The runs in the C locale are the reference that all the other locales are held against.
    ToolRun pageInC = RunTochCalc(OptionsOf(ThroughTurningJob()), "", LocaleCases[8].setting);
    ToolRun csvInC = RunTochCalc({ "--csv", "-", "--explain" }, batch, LocaleCases[8].setting);
    EXPECT_NE(pageInC.out.find("Подача:                                    0.500 мм/об\n"), std::string::npos) << pageInC.out;
    // The error column in Russian, in the words a Russian user reads on standard error
    CsvRows rows = ParseCsv(csvInC.out);
    // The header and two jobs: the rejected one keeps its row, and its error is read from row 1.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Cell(rows, 1, "error").rfind("столбец toolGrade: неизвестный текст \"Т99\"", 0), 0u) << Cell(rows, 1, "error");
    EXPECT_TRUE(ToldInRussian({ "--csv", "-", "--explain" }, batch, Cell(rows, 1, "error")));
    for (const LocaleCase& c : LocaleCases) {
        // Compares standard output byte for byte. The C locale comes round again in this loop,
        // which also checks that a repeated run prints the same.
        EXPECT_EQ(RunTochCalc(OptionsOf(ThroughTurningJob()), "", c.setting).out, pageInC.out) << c.name;
        EXPECT_EQ(RunTochCalc({ "--csv", "-", "--explain" }, batch, c.setting).out, csvInC.out) << c.name;
    }
}

// The final check's failure in Russian is the window's error box, on one
// line: the catalogue's words are the program's own.
TEST(Language, TheFailedCheckInRussianIsTheWindowsErrorBox)
{
    // The window's text is in Windows-1251, the tool's messages in UTF-8, so it has to be
    // converted before the two can be compared.
    std::string box = Cp1251ToUtf8(CalculationErrorBoxText);
    // Each line break becomes one space, so "a\nb" turns into "a b". Doing this after the
    // conversion is harmless, since no multi-byte UTF-8 character contains the newline byte.
    std::replace(box.begin(), box.end(), '\n', ' ');
    CsvJob failing = With(ThroughTurningJob(), { { "cutterType", "расточной" }, { "blankDiameter", "50" },
                                                 { "partDiameter", "46" } });
    ToolRun run = RunTochCalc(OptionsOf(failing), "", InLocale("", "ru_RU.UTF-8", "", ""));
    // Status 3 is the failed final check; unreadable input and wrong options end with 2.
    EXPECT_EQ(run.exitCode, 3);
    // The newline at the end of the expected text makes the box the entire first line; the details
    // that follow on later lines are not compared here.
    EXPECT_EQ(run.err.rfind("toch-calc: " + box + "\n", 0), 0u) << run.err;
}
