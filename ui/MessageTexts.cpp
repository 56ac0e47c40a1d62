/*
 * Defines the wording of the message boxes as Windows-1251 strings, the form MessageBox1251
 * converts for display. Most are complete texts; the Before, Between and After pieces are joined
 * by their callers around a file name and the lines that follow it, and two others are formats
 * with a place for a field's name.
 */
#include "MessageTexts.h"

#include "text/Cp1251.h"

const char* const ExitQuestionText  = "Вы действительно\n хотите выйти?"_cp1251;
const char* const PrintQuestionText = "Распечатать данные?"_cp1251;
// Asked only when pages already exist; the first new calculation creates them without a question.
const char* const NewQuestionText = "Вы действительно хотите\nначать новый расчёт?"_cp1251;

const char* const SaveQuestionText     = "Сохранить данные расчёта?"_cp1251;
const char* const SavedText            = "Данные сохранены"_cp1251;
const char* const ReportFailedTextBefore = "Не удалось записать файл \""_cp1251;
// Closes the quotation mark that ReportFailedTextBefore leaves open. The first literal needs no
// suffix of its own: adjacent literals are joined before the suffix applies to the whole.
const char* const ReportFailedTextAfter  =
    "\".\n"
    "Проверьте, что папка доступна для записи\n"_cp1251
    "и на диске есть место."_cp1251;
const char* const NoResultsText =
    "Расчёт не выполнен: исходные данные не введены или введены неверно.\n"_cp1251
    "Исправьте их и повторите расчёт, затем сохраните или распечатайте его."_cp1251;

const char* const HelpFailedText =
    "Не удалось открыть справку:\n"_cp1251
    "файл справки не найден или нет программы для его просмотра."_cp1251;
const char* const TraceNotWrittenText =
    "Не удалось записать ход расчёта\n"_cp1251
    "во временную папку: она недоступна для записи\n"_cp1251
    "или на диске нет места."_cp1251;
const char* const TraceNotShownText =
    "Не удалось открыть ход расчёта:\n"_cp1251
    "нет браузера для его просмотра."_cp1251;
// May say the report is saved because OnPrint reaches PrintReport only after WriteReportOrComplain
// has succeeded.
const char* const PrintFailedText =
    "Не удалось напечатать отчёт:\n"_cp1251
    "нет принтера или программы печати.\n"_cp1251
    "Отчёт сохранён, его можно напечатать позже."_cp1251;

const char* const SecondInstanceText       = "Нельзя открывать более\nодного приложения одновременно!!!"_cp1251;
const char* const RefusedLathesTextBefore  = "Из файла станков "_cp1251;
const char* const RefusedLathesTextBetween = " приняты не все строки:\n\n"_cp1251;
// Each listed refusal already ends its line, so the leading line break leaves a blank line before
// the closing text.
const char* const RefusedLathesTextAfter   =
    "\nВстроенные станки и принятые станки файла есть в списке «Модель станка:».\n"_cp1251
    "Как описывать станки, сказано в справке."_cp1251;
const char* const UnreadLathesTextBefore  = "Файл станков "_cp1251;
const char* const UnreadLathesTextBetween = " не прочитан:\n\n"_cp1251;
const char* const UnreadLathesTextAfter   =
    "\nВ списке «Модель станка:» только встроенные станки.\n"_cp1251
    "Как описывать станки, сказано в справке."_cp1251;

const char* const CommaWarningText = "Вместо запятых нужно ввести точки"_cp1251;
const char* const WholeNumberWarning = "В поле «%s» должно быть целое число, например 45."_cp1251;
const char* const DecimalWarning   = "В поле «%s» должно быть число, например 12.5."_cp1251;
