#include "CalculationPass.h"

#include "CalcRecord.h"
#include "ListTexts.h"
#include "Pages.h"
#include "TextNumber.h"
#include "feed/FeedStages.h"
#include "machine/MachineStages.h"
#include "power/PowerStages.h"
#include "ui/resource.h"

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

static const char CalculationErrorText[] =
    "Ошибка расчёта !!!\nНекоторые исходные данные\nне введены или введены неверно";
static const char CalculationErrorCaption[] = "Ошибка";

void ShowResult(int controlId, double value)
{
    char text[NumberTextSize];
    FormatResult(value, text);
    SetResultText(controlId, text);
}

// A table that has no row for this job must leave nothing behind from the
// last one, so every stage starts from zero.
static void ClearStageValues()
{
    static_cast<StageValues&>(calcRecord) = StageValues{};
}

void FindListEntries()
{
    CalcRecord& r = calcRecord;
    r.cutterTypeIndex   = FindListEntry(CutterTypeList, r.cutterType);
    r.toolGradeIndex    = FindListEntry(ToolGradeList, r.toolGrade);
    r.machineModelIndex = FindListEntry(MachineModelList, r.machineModel);
    r.blankTypeIndex    = FindListEntry(BlankTypeList, r.blankType);
    r.roughnessIndex    = FindListEntry(RoughnessList, r.roughnessText);
}

// Codes from the radio buttons (a checked button overwrites; with none
// checked the code stays) and the two diameters from their texts.
static void ReadPassInputs()
{
    for (const auto& button : MaterialButtons)
        if (InputButtonChecked(button.buttonId)) calcRecord.workMaterial = button.material;
    for (const auto& button : ModeButtons)
        if (InputButtonChecked(button.buttonId)) calcRecord.machiningMode = button.mode;

    calcRecord.partDiameter  = ParseDecimal(calcRecord.partDiameterText);
    calcRecord.blankDiameter = ParseDecimal(calcRecord.blankDiameterText);
}

// Roughing takes the table of its cutter group, finishing one table for all.
static void ChooseHandbookFeed()
{
    if (calcRecord.machiningMode == Roughing) {
        if (IsTurningCutter(calcRecord.cutterTypeIndex))
            ChooseRoughingFeed();
        else if (IsCutOffCutter(calcRecord.cutterTypeIndex))
            ChooseCutOffFeed();
    } else if (calcRecord.machiningMode == Finishing) {
        ChooseFinishingFeed();
    }
}

bool ResultsValid()
{
    // Not a number fails as zero and negative values do; +infinity passes.
    const double tested[] = {
        calcRecord.depthOfCut,   calcRecord.feed,         calcRecord.cuttingSpeed,
        calcRecord.actualSpeed,  calcRecord.cuttingForce, calcRecord.cuttingPower,
        calcRecord.mainTime,
    };
    for (double value : tested)
        if (!(value > 0)) return false;
    return true;
}

static void CheckValidity()
{
    if (!ResultsValid()) ShowErrorBox(CalculationErrorText, CalculationErrorCaption);
}

void CalculationPass()
{
    FindListEntries();
    CalculationPassFromListEntries();
}

void CalculationPassFromListEntries()
{
    ClearStageValues();
    ReadPassInputs();
    DetermineOperationAndDepth();
    ChooseHandbookFeed();
    FitFeedToMachine();
    ComputeCuttingSpeed();
    ComputeSpindleSpeed();
    ComputeCuttingForce();
    ComputeCuttingPower();
    ComputeMainTime();
    CheckValidity();
}
