// One full calculation pass, formatting of the ten results included, with
// pages that keep the texts in memory as a results page would.
#include "core/CalcRecord.h"
#include "core/CalculationPass.h"
#include "core/Pages.h"
#include "core/TextNumber.h"
#include "ui/resource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

static char shownTexts[16][NumberTextSize];
static int shownCount;
static int errorBoxes;

bool InputButtonChecked(int buttonId)
{
    return buttonId == IDC_INPUT_CARBON_STEEL || buttonId == IDC_INPUT_ROUGHING;
}

void SetResultText(int controlId, const char* text)
{
    std::size_t length = std::strlen(text);
    std::memcpy(shownTexts[controlId & 15], text, std::min<std::size_t>(length + 1, NumberTextSize));
    ++shownCount;
}

void ShowErrorBox(const char*, const char*)
{
    ++errorBoxes;
}

static void EnterThroughTurningJob()
{
    CalcRecord& r = calcRecord;
    std::strcpy(r.cutterType, "проходной");
    std::strcpy(r.toolGrade, "Т15К6");
    std::strcpy(r.machineModel, "16К20");
    std::strcpy(r.blankType, "прокат");
    std::strcpy(r.partDiameterText, "50");
    std::strcpy(r.blankDiameterText, "55");
    std::strcpy(r.extentText, "100");
    std::strcpy(r.noseRadiusText, "1");
    r.noseRadius = 1;
    r.materialStrength = 600;
    r.rakeAngle = 10;
    r.approachAngle = 45;
    r.minorApproachAngle = 15;
}

static void BM_CalculationPass(benchmark::State& state)
{
    EnterThroughTurningJob();
    for (auto _ : state) {
        CalculationPass();
        benchmark::DoNotOptimize(calcRecord.mainTime);
    }
    if (errorBoxes) state.SkipWithError("the job should be valid");
}
BENCHMARK(BM_CalculationPass);

BENCHMARK_MAIN();
