#include "CalculationPass.h"

#include "core/ListTexts.h"
#include "core/ResultFields.h"
#include "core/TextNumber.h"
#include "feed/FeedStages.h"
#include "machine/MachinePassport.h"
#include "machine/MachineStages.h"
#include "power/PowerStages.h"
#include "text/Cp1251.h"

#include <cmath>

// The codes the input page's radio buttons choose, in the order the pass
// asks for them.
static const WorkMaterial MaterialChoices[] = { CarbonSteel, ChromiumSteel, GreyCastIron, MalleableCastIron };
static const MachiningMode ModeChoices[] = { Roughing, Finishing };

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
    for (WorkMaterial material : MaterialChoices)
        if (pages.InputButtonChecked(material)) r.workMaterial = material;
    for (MachiningMode mode : ModeChoices)
        if (pages.InputButtonChecked(mode)) r.machiningMode = mode;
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

// Each result in its order. A number is shown with three decimals; a text
// as it is, and a missing one (an unknown cutter's operation) leaves its
// control as it was.
static void ShowResults(const CalcRecord& r, Pages& pages)
{
    for (const ResultField& field : ResultFields) {
        if (field.number) {
            char text[NumberTextSize];
            FormatResult(r.*field.number, text);
            pages.SetResultText(field, text);
        } else if (const char* text = r.*field.text) {
            pages.SetResultText(field, text);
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
