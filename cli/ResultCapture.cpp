/*
 * Stands in for the window around a calculation pass: it answers which input buttons are checked
 * and keeps the texts meant for the results page and the error box. CheckInputButtons has to come
 * before RunCalculationPass, which clears the previous results and then starts the pass.
 * Everything is held in variables shared by the whole program, so one pass runs at a time and its
 * results must be read before the next.
 */
#include "ResultCapture.h"

#include "core/CalculationPass.h"
#include "core/Pages.h"
#include "Utf8Literal.h"
#include "ui/resource.h"

#include <cstring>


// Rows stand in the order of ResultField, so one index serves this table and resultTexts.
// ResultFieldOf repeats the pairing of control and field, and a new field needs its case there as
// well.
const ResultFieldInfo ResultFields[ResultFieldCount] = {
    { IDC_RESULTS_OPERATION_KIND, "operationKind", Utf8(u8"Вид работы:"),                          Utf8(u8"") },
    { IDC_RESULTS_DEPTH_OF_CUT,   "depthOfCut",    Utf8(u8"Глубина резания:"),                     Utf8(u8"мм") },
    { IDC_RESULTS_FEED,           "feed",          Utf8(u8"Подача:"),                              Utf8(u8"мм/об") },
    { IDC_RESULTS_CUTTING_SPEED,  "cuttingSpeed",  Utf8(u8"Скорость резания:"),                    Utf8(u8"м/мин") },
    { IDC_RESULTS_SPINDLE_SPEED,  "spindleSpeed",  Utf8(u8"Частота вращения шпинделя:"),           Utf8(u8"мин -1") },
    { IDC_RESULTS_ACTUAL_SPEED,   "actualSpeed",   Utf8(u8"Действительная скорость резания:"),     Utf8(u8"м/мин") },
    { IDC_RESULTS_CUTTING_FORCE,  "cuttingForce",  Utf8(u8"Сила резания:"),                        Utf8(u8"Н") },
    { IDC_RESULTS_CUTTING_POWER,  "cuttingPower",  Utf8(u8"Мощность, затрачиваемая на резание:"),  Utf8(u8"кВт") },
    { IDC_RESULTS_VERDICT,        "verdict",       Utf8(u8""),                                     Utf8(u8"") },
    { IDC_RESULTS_MAIN_TIME,      "mainTime",      Utf8(u8"Основное время:"),                      Utf8(u8"мин") },
};

static int checkedMaterialButton;
static int checkedModeButton;

ResultText resultTexts[ResultFieldCount];
bool errorBoxShown;
std::string errorBoxText;

void CheckInputButtons(WorkMaterial material, MachiningMode mode)
{
    // Cleared first, so that a material without a button does not leave the previous job's button
    // checked.
    checkedMaterialButton = 0;
    for (const MaterialButton& button : MaterialButtons)
        if (button.material == material) checkedMaterialButton = button.buttonId;
    checkedModeButton = 0;
    for (const ModeButton& button : ModeButtons)
        if (button.mode == mode) checkedModeButton = button.buttonId;
}

bool InputButtonChecked(int buttonId)
{
    return buttonId == checkedMaterialButton || buttonId == checkedModeButton;
}

static int ResultFieldOf(int controlId)
{
    switch (controlId) {
    case IDC_RESULTS_OPERATION_KIND: return OperationKindResult;
    case IDC_RESULTS_DEPTH_OF_CUT:   return DepthOfCutResult;
    case IDC_RESULTS_FEED:           return FeedResult;
    case IDC_RESULTS_CUTTING_SPEED:  return CuttingSpeedResult;
    case IDC_RESULTS_SPINDLE_SPEED:  return SpindleSpeedResult;
    case IDC_RESULTS_ACTUAL_SPEED:   return ActualSpeedResult;
    case IDC_RESULTS_CUTTING_FORCE:  return CuttingForceResult;
    case IDC_RESULTS_CUTTING_POWER:  return CuttingPowerResult;
    case IDC_RESULTS_VERDICT:        return VerdictResult;
    case IDC_RESULTS_MAIN_TIME:      return MainTimeResult;
    default:                         return -1;
    }
}

// The texts are short: one pass measures and copies them.
static void StoreText(ResultText& result, const char* text)
{
    std::size_t n = 0;
    for (; n < NumberTextSize && text[n] != '\0'; ++n) result.bytes[n] = text[n];
    // The copy stops at NumberTextSize bytes, which leaves just enough room for this fill. No null
    // byte is stored and length marks the end: "0.5" gives length 3 and '0' in bytes 3 to 18.
    std::memset(result.bytes + n, '0', ResultPadding);
    result.length = n;
}

void SetResultText(int controlId, const char* text)
{
    int field = ResultFieldOf(controlId);
    if (field < 0) return;
    StoreText(resultTexts[field], text);
}

void ShowErrorBox(const char* text, const char*)
{
    errorBoxShown = true;
    errorBoxText.assign(text);
}

void RunCalculationPass()
{
    for (ResultText& text : resultTexts) StoreText(text, "");
    // errorBoxText keeps its old words, so it means something only while errorBoxShown is true.
    errorBoxShown = false;
    CalculationPassFromListEntries();
}
