// Distinct valid jobs for the calculation pass benchmarks, and pages that
// keep the texts in memory as a results page would. The pass goes round a
// few thousand jobs, made once at the start, so that the figure is that of
// jobs as users bring them, not of one job the processor has learnt.
#ifndef TOCH_BENCH_PASS_JOBS_H
#define TOCH_BENCH_PASS_JOBS_H

#include "core/CalcRecord.h"
#include "core/PageControls.h"
#include "core/Pages.h"
#include "core/TextNumber.h"

#include <cstddef>
#include <vector>

struct MemoryPages : Pages {
    int  materialButton = 0;
    int  modeButton = 0;
    char shownTexts[16][NumberTextSize] = {};
    int  errorBoxes = 0;

    bool InputButtonChecked(int buttonId) override;
    void SetResultText(int controlId, const char* text) override;
    void ShowErrorBox(const char*, const char*) override;
};

struct BenchmarkJob {
    CalcRecord record;
    int        materialButton;
    int        modeButton;
};

// Jobs that pass the final check, all different, the same on every run
std::vector<BenchmarkJob> MakeJobs(std::size_t count);

#endif
