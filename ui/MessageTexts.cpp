#include "MessageTexts.h"

const char ExitQuestionText[]  = "Вы действительно\n хотите выйти?";
const char PrintQuestionText[] = "Распечатать данные?";
const char NewQuestionText[]   = "Вы действительно хотите\nначать новый расчёт?";

const char SaveQuestionText[]       = "Сохранить данные расчёта?";
const char SavedText[]              = "Данные сохранены";
const char ReportFailedTextBefore[] = "Не удалось записать файл \"";
const char ReportFailedTextAfter[]  =
    "\".\n"
    "Проверьте, что папка доступна для записи\n"
    "и на диске есть место.";
const char NoResultsText[] =
    "Расчёт не выполнен: исходные данные не введены или введены неверно.\n"
    "Исправьте их и повторите расчёт, затем сохраните или распечатайте его.";

const char HelpFailedText[] =
    "Не удалось открыть справку:\n"
    "файл справки не найден или нет программы для его просмотра.";
const char PrintFailedText[] =
    "Не удалось напечатать отчёт:\n"
    "нет принтера или программы печати.\n"
    "Отчёт сохранён, его можно напечатать позже.";

const char SecondInstanceText[]       = "Нельзя открывать более\nодного приложения одновременно!!!";
const char RefusedLathesTextBefore[]  = "Из файла станков ";
const char RefusedLathesTextBetween[] = " приняты не все строки:\n\n";
const char RefusedLathesTextAfter[]   =
    "\nВстроенные станки и принятые станки файла есть в списке «Модель станка:».\n"
    "Как описывать станки, сказано в справке.";
const char UnreadLathesTextBefore[]  = "Файл станков ";
const char UnreadLathesTextBetween[] = " не прочитан:\n\n";
const char UnreadLathesTextAfter[]   =
    "\nВ списке «Модель станка:» только встроенные станки.\n"
    "Как описывать станки, сказано в справке.";

const char CommaWarningText[]   = "Вместо запятых нужно ввести точки";
const char WholeNumberWarning[] = "В поле «%s» должно быть целое число, например 45.";
const char DecimalWarning[]     = "В поле «%s» должно быть число, например 12.5.";
