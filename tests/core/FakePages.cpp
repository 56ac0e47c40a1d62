#include "FakePages.h"

#include "core/TextNumber.h"
#include "pass/CalculationPass.h"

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

void EnterJob(const Job& job)
{
    EnterTypedFields(calcRecord, job);

    pages.material = job.material;
    pages.mode = job.mode;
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
