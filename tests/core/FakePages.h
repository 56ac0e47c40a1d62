// A results page, an input page's radio buttons and an error box in memory,
// so a test sees what the window would show, and the fixture that gives
// each test a record and pages of its own.
#ifndef TOCH_TESTS_FAKE_PAGES_H
#define TOCH_TESTS_FAKE_PAGES_H

#include "core/CalcRecord.h"
#include "jobs/HandCheckedJobs.h"
#include "pass/Pages.h"
#include "ui/PageBinding.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

struct ErrorBox {
    std::string text;
    std::string caption;
};

// The results are kept by the control that shows them in the window.
struct FakePages : Pages {
    WorkMaterial material = NoWorkMaterial;  // the checked material button, none at first
    MachiningMode mode = NoMachiningMode;    // the checked mode button, none at first
    std::map<int, std::string> results;  // results page texts by control id
    std::vector<int> writeOrder;         // control ids in the order they were written
    std::vector<ErrorBox> errorBoxes;
    std::size_t resultsWhenBoxShown = 0; // how many texts were written when the last box appeared

    bool InputButtonChecked(WorkMaterial choice) override { return choice == material; }
    bool InputButtonChecked(MachiningMode choice) override { return choice == mode; }
    void SetResultText(const ResultField& field, const char* text) override
    {
        int controlId = ResultControlId(field);
        results[controlId] = text;
        writeOrder.push_back(controlId);
    }
    void ShowErrorBox(const char* text, const char* caption) override
    {
        errorBoxes.push_back({ text, caption });
        resultsWhenBoxShown = writeOrder.size();
    }
};

// A record and pages of the test's own, made afresh for every test as the
// program has them just after start: no test sees another's leftovers, and
// none touches the window's record.
class RecordTest : public testing::Test {
protected:
    CalcRecord record{};
    FakePages  pages;

    // The program started again: zero record, empty pages.
    void StartProgram();

    // A fresh results page, as a new calculation gives.
    void ClearResultsPage();

    // Copies the job into the record as the input page does (texts cut to
    // what the record keeps, whole numbers converted) and checks its radio
    // buttons.
    void EnterJob(const Job& job);

    // Enters the job and runs one calculation pass.
    void Calculate(const Job& job);

    // Text of a results-page control ("" when never written).
    std::string ResultText(int controlId) const;
};

// A result as the results page and the report show it.
std::string Shown(double value);

#endif
