#include "FakePages.h"

#include "core/CalculationPass.h"
#include "core/PageControls.h"
#include "core/TextNumber.h"

#include <cstring>

FakePages pages;

void StartProgram()
{
    calcRecord = CalcRecord{};
    pages = FakePages{};
}

void ClearResultsPage()
{
    pages.results.clear();
    pages.writeOrder.clear();
    pages.errorBoxes.clear();
}

template <std::size_t N>
static void CopyText(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

static const int MaterialButtonIds[] = {
    0, IDC_INPUT_CARBON_STEEL, IDC_INPUT_CHROMIUM_STEEL, IDC_INPUT_GREY_CAST_IRON, IDC_INPUT_MALLEABLE_CAST_IRON,
};

// A whole-number field as the page reads it; the jobs hold only good ones.
static int WholeNumber(const char* text)
{
    int value;
    bool outOfRange;
    ReadWholeNumber(text, value, outOfRange);
    return value;
}

void EnterJob(const Job& job)
{
    JobInputs& in = calcRecord;
    CopyText(in.extentText, job.extent);
    CopyText(in.partDiameterText, job.partDiameter);
    CopyText(in.blankDiameterText, job.blankDiameter);
    CopyText(in.noseRadiusText, job.noseRadius);
    in.noseRadius = ParseDecimal(in.noseRadiusText);
    CopyText(in.cutterType, job.cutterType);
    CopyText(in.blankType, job.blankType);
    CopyText(in.toolGrade, job.toolGrade);
    CopyText(in.machineModel, job.machineModel);
    CopyText(in.roughnessText, job.roughness);
    in.materialStrength   = WholeNumber(job.strength);
    in.clearanceAngle     = WholeNumber(job.clearanceAngle);
    in.rakeAngle          = WholeNumber(job.rakeAngle);
    in.inclinationAngle   = WholeNumber(job.inclinationAngle);
    in.approachAngle      = WholeNumber(job.approachAngle);
    in.minorApproachAngle = WholeNumber(job.minorApproachAngle);

    pages.materialButton = job.material >= CarbonSteel && job.material <= MalleableCastIron
                         ? MaterialButtonIds[job.material] : 0;
    pages.modeButton = job.mode == Roughing ? IDC_INPUT_ROUGHING : job.mode == Finishing ? IDC_INPUT_FINISHING : 0;
}

void Calculate(const Job& job)
{
    EnterJob(job);
    CalculationPass(calcRecord, pages);
}

std::string ResultText(int controlId)
{
    auto found = pages.results.find(controlId);
    return found == pages.results.end() ? std::string() : found->second;
}

std::string Shown(double value)
{
    char text[NumberTextSize];
    FormatResult(value, text);
    return text;
}
