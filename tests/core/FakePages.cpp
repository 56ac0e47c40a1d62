#include "FakePages.h"

#include "core/CalculationPass.h"
#include "core/PageControls.h"
#include "core/TextNumber.h"

void RecordTest::StartProgram()
{
    record = CalcRecord{};
    pages = FakePages{};
}

void RecordTest::ClearResultsPage()
{
    pages.results.clear();
    pages.writeOrder.clear();
    pages.errorBoxes.clear();
}

static const int MaterialButtonIds[] = {
    0, IDC_INPUT_CARBON_STEEL, IDC_INPUT_CHROMIUM_STEEL, IDC_INPUT_GREY_CAST_IRON, IDC_INPUT_MALLEABLE_CAST_IRON,
};

void RecordTest::EnterJob(const Job& job)
{
    EnterTypedFields(record, job);

    pages.materialButton = job.material >= CarbonSteel && job.material <= MalleableCastIron
                         ? MaterialButtonIds[job.material] : 0;
    pages.modeButton = job.mode == Roughing ? IDC_INPUT_ROUGHING : job.mode == Finishing ? IDC_INPUT_FINISHING : 0;
}

void RecordTest::Calculate(const Job& job)
{
    EnterJob(job);
    CalculationPass(record, pages);
}

std::string RecordTest::ResultText(int controlId) const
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
