#include "CalculationPass.h"

#include "ListTexts.h"
#include "PageControls.h"
#include "TextNumber.h"
#include "core/Cp1251.h"
#include "feed/FeedStages.h"
#include "machine/MachinePassport.h"
#include "machine/MachineStages.h"
#include "power/PowerStages.h"

#include <cmath>

const MaterialButton MaterialButtons[4] = {
    { IDC_INPUT_CARBON_STEEL,        CarbonSteel },
    { IDC_INPUT_CHROMIUM_STEEL,      ChromiumSteel },
    { IDC_INPUT_GREY_CAST_IRON,      GreyCastIron },
    { IDC_INPUT_MALLEABLE_CAST_IRON, MalleableCastIron },
};
const ModeButton ModeButtons[2] = {
    { IDC_INPUT_ROUGHING,  Roughing },
    { IDC_INPUT_FINISHING, Finishing },
};

// The results page: each field of the record and the control that shows
// it, in the order the stages work them out. A number is shown with three
// decimals; a text as it is, and a missing one (an unknown cutter's
// operation) leaves its control as it was.
static const struct ShownResult {
    double      StageValues::*number;
    const char* StageValues::*text;
    int         controlId;
} ShownResults[] = {
    { nullptr,                     &StageValues::operationKind, IDC_RESULTS_OPERATION_KIND },
    { &StageValues::depthOfCut,    nullptr,                     IDC_RESULTS_DEPTH_OF_CUT },
    { &StageValues::feed,          nullptr,                     IDC_RESULTS_FEED },
    { &StageValues::cuttingSpeed,  nullptr,                     IDC_RESULTS_CUTTING_SPEED },
    { &StageValues::spindleSpeed,  nullptr,                     IDC_RESULTS_SPINDLE_SPEED },
    { &StageValues::actualSpeed,   nullptr,                     IDC_RESULTS_ACTUAL_SPEED },
    { &StageValues::cuttingForce,  nullptr,                     IDC_RESULTS_CUTTING_FORCE },
    { &StageValues::cuttingPower,  nullptr,                     IDC_RESULTS_CUTTING_POWER },
    { nullptr,                     &StageValues::verdict,       IDC_RESULTS_VERDICT },
    { &StageValues::mainTime,      nullptr,                     IDC_RESULTS_MAIN_TIME },
};

const char* const CalculationErrorBoxText =
    "Ошибка расчёта !!!\nНекоторые исходные данные\nне введены или введены неверно"_cp1251;
static const char* const CalculationErrorCaption = "Ошибка"_cp1251;

void FindListEntries(CalcRecord& r)
{
    r.cutterTypeIndex   = FindListEntry(CutterTypeList, r.cutterType);
    r.toolGradeIndex    = FindListEntry(ToolGradeList, r.toolGrade);
    r.machineModelIndex = FindLathe(r.machineModel);
    r.blankTypeIndex    = FindListEntry(BlankTypeList, r.blankType);
    r.roughnessIndex    = FindListEntry(RoughnessList, r.roughnessText);
}

// A checked button overwrites its code; with none checked the code stays.
static void ReadInputButtons(CalcRecord& r, Pages& pages)
{
    for (const auto& button : MaterialButtons)
        if (pages.InputButtonChecked(button.buttonId)) r.workMaterial = button.material;
    for (const auto& button : ModeButtons)
        if (pages.InputButtonChecked(button.buttonId)) r.machiningMode = button.mode;
}

// Roughing takes the table of its cutter group, finishing one table for all.
static void ChooseHandbookFeed(CalcRecord& r)
{
    if (r.machiningMode == Roughing) {
        if (IsTurningCutter(r.cutterTypeIndex))
            ChooseRoughingFeed(r);
        else if (IsCutOffCutter(r.cutterTypeIndex))
            ChooseCutOffFeed(r);
    } else if (r.machiningMode == Finishing) {
        ChooseFinishingFeed(r);
    }
}

bool RunStages(CalcRecord& r)
{
    FindListEntries(r);
    return RunStagesOnEntries(r);
}

bool RunStagesOnEntries(CalcRecord& r)
{
    // A table that has no row for this job must leave nothing behind from
    // the last one, so every stage starts from zero.
    static_cast<StageValues&>(r) = StageValues{};
    r.lookups.count = 0;
    r.partDiameter  = ParseDecimal(r.partDiameterText);
    r.blankDiameter = ParseDecimal(r.blankDiameterText);

    DetermineOperationAndDepth(r);
    ChooseHandbookFeed(r);
    FitFeedToMachine(r);
    ComputeCuttingSpeed(r);
    ComputeSpindleSpeed(r);
    ComputeCuttingForce(r);
    ComputeCuttingPower(r);
    ComputeMainTime(r);

    // A power worked out from wrong inputs says nothing about the lathe.
    bool valid = ResultsValid(r);
    if (!valid) r.verdict = "";
    return valid;
}

bool ResultsValid(const CalcRecord& r)
{
    const double tested[] = {
        r.depthOfCut,   r.feed,         r.cuttingSpeed, r.actualSpeed,  r.cuttingForce,
        r.cuttingPower, r.mainTime,     r.spindleSpeed, r.travelLength,
    };
    for (double value : tested)
        if (!(std::isfinite(value) && value > 0)) return false;
    return true;
}

static void ShowResults(const CalcRecord& r, Pages& pages)
{
    for (const ShownResult& shown : ShownResults) {
        if (shown.number) {
            char text[NumberTextSize];
            FormatResult(r.*shown.number, text);
            pages.SetResultText(shown.controlId, text);
        } else if (const char* text = r.*shown.text) {
            pages.SetResultText(shown.controlId, text);
        }
    }
}

bool CalculationPass(CalcRecord& r, Pages& pages)
{
    ReadInputButtons(r, pages);
    bool valid = RunStages(r);
    ShowResults(r, pages);
    if (!valid) pages.ShowErrorBox(CalculationErrorBoxText, CalculationErrorCaption);
    return valid;
}
