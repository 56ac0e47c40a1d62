// Distinct valid jobs for the calculation pass benchmarks, and pages that
// keep the texts in memory as a results page would. The pass goes round a
// few thousand jobs, made once at the start, so that the figure is that of
// jobs as users bring them, not of one job the processor has learnt.
#ifndef TOCH_BENCH_PASS_JOBS_H
#define TOCH_BENCH_PASS_JOBS_H

#include "core/CalcRecord.h"
#include "core/ResultFields.h"
#include "core/TextNumber.h"
#include "pass/Pages.h"

#include <cstddef>
#include <vector>

struct MemoryPages : Pages {
    WorkMaterial  material = NoWorkMaterial;
    MachiningMode mode = NoMachiningMode;
    char shownTexts[ResultFieldCount][NumberTextSize] = {};
    int  errorBoxes = 0;

    bool InputButtonChecked(WorkMaterial choice) override;
    bool InputButtonChecked(MachiningMode choice) override;
    void SetResultText(const ResultField& field, const char* text) override;
    void ShowErrorBox(const char*, const char*) override;
};

struct BenchmarkJob {
    CalcRecord    record;
    WorkMaterial  material;
    MachiningMode mode;
};

// Jobs that pass the final check, all different, the same on every run
std::vector<BenchmarkJob> MakeJobs(std::size_t count);

#endif
