/*
 * Describes each printed result as a row that points at a member of the record, and turns such a
 * row into text. A caller walks ResultFields in order and hands each row to ResultText with a
 * buffer of its own, so nothing is shared between calls.
 */
#include "ResultFields.h"

#include "Utf8Literal.h"
#include "core/TextNumber.h"

// Each row sets one of the two member pointers and leaves the other null; ResultText chooses by
// that.
const ResultField ResultFields[ResultFieldCount] = {
    { "operationKind", Utf8(u8"Вид работы:"),                         Utf8(u8""),       nullptr,                     &StageValues::operationKind },
    { "depthOfCut",    Utf8(u8"Глубина резания:"),                    Utf8(u8"мм"),     &StageValues::depthOfCut,    nullptr },
    { "feed",          Utf8(u8"Подача:"),                             Utf8(u8"мм/об"),  &StageValues::feed,          nullptr },
    { "cuttingSpeed",  Utf8(u8"Скорость резания:"),                   Utf8(u8"м/мин"),  &StageValues::cuttingSpeed,  nullptr },
    { "spindleSpeed",  Utf8(u8"Частота вращения шпинделя:"),          Utf8(u8"мин -1"), &StageValues::spindleSpeed,  nullptr },
    { "actualSpeed",   Utf8(u8"Действительная скорость резания:"),    Utf8(u8"м/мин"),  &StageValues::actualSpeed,   nullptr },
    { "cuttingForce",  Utf8(u8"Сила резания:"),                       Utf8(u8"Н"),      &StageValues::cuttingForce,  nullptr },
    { "cuttingPower",  Utf8(u8"Мощность, затрачиваемая на резание:"), Utf8(u8"кВт"),    &StageValues::cuttingPower,  nullptr },
    { "verdict",       Utf8(u8""),                                    Utf8(u8""),       nullptr,                     &StageValues::verdict },
    { "mainTime",      Utf8(u8"Основное время:"),                     Utf8(u8"мин"),    &StageValues::mainTime,      nullptr },
};

// The view points into numberText or at the record's own text, so it must be used before either
// changes.
std::string_view ResultText(const CalcRecord& r, const ResultField& field, char* numberText)
{
    if (field.number) return std::string_view(numberText, FormatResult(r.*field.number, numberText));
    const char* text = r.*field.text;
    // A string_view must not be built from a null pointer, hence the test.
    return text ? std::string_view(text) : std::string_view();
}
