/*
 * Drives a calculation in memory: EnterJob copies a job into the record and the page's buttons,
 * Calculate then runs the pass on both, and ResultText reads back what was written.
 */
#include "FakePages.h"

#include "core/TextNumber.h"
#include "pass/CalculationPass.h"

void RecordTest::StartProgram()
{
    record = CalcRecord{};
    pages = FakePages{};
}

void RecordTest::ClearResultsPage()
{
    // The checked buttons and resultsWhenBoxShown keep their values.
    pages.results.clear();
    pages.writeOrder.clear();
    pages.errorBoxes.clear();
}

void RecordTest::EnterJob(const Job& job)
{
    EnterTypedFields(record, job);

    pages.material = job.material;
    pages.mode = job.mode;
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
