/*
 * Describes the results of a pass as data: each row names a StageValues field by member pointer,
 * and ResultText reads that field from whichever record it is given.
 */
#include "ResultFields.h"

#include "core/TextNumber.h"

// Each row sets exactly one of the two member pointers; ResultText tests number first and follows
// text otherwise, so a row with neither would dereference null.
const ResultField ResultFields[ResultFieldCount] = {
    { "operationKind", "Вид работы:",                         "",       nullptr,                     &StageValues::operationKind },
    { "depthOfCut",    "Глубина резания:",                    "мм",     &StageValues::depthOfCut,    nullptr },
    { "feed",          "Подача:",                             "мм/об",  &StageValues::feed,          nullptr },
    { "cuttingSpeed",  "Скорость резания:",                   "м/мин",  &StageValues::cuttingSpeed,  nullptr },
    { "spindleSpeed",  "Частота вращения шпинделя:",          "мин -1", &StageValues::spindleSpeed,  nullptr },
    { "actualSpeed",   "Действительная скорость резания:",    "м/мин",  &StageValues::actualSpeed,   nullptr },
    { "cuttingForce",  "Сила резания:",                       "Н",      &StageValues::cuttingForce,  nullptr },
    { "cuttingPower",  "Мощность, затрачиваемая на резание:", "кВт",    &StageValues::cuttingPower,  nullptr },
    { "verdict",       "",                                    "",       nullptr,                     &StageValues::verdict },
    { "mainTime",      "Основное время:",                     "мин",    &StageValues::mainTime,      nullptr },
};

std::string_view ResultText(const CalcRecord& r, const ResultField& field, char* numberText)
{
    // The view points into numberText, so it holds only until that buffer is reused: 2.5 gives the
    // five characters 2.500. Text fields leave the buffer untouched.
    if (field.number) return std::string_view(numberText, FormatResult(r.*field.number, numberText));
    const char* text = r.*field.text;
    return text ? std::string_view(text) : std::string_view();
}
