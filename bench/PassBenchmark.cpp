// One full calculation pass, formatting of the ten results included, over
// the benchmark's jobs (PassJobs.h).
#include "bench/PassJobs.h"

#include "core/CalculationPass.h"

#include <benchmark/benchmark.h>

static void BM_CalculationPass(benchmark::State& state)
{
    std::vector<BenchmarkJob> jobs = MakeJobs(4096);
    MemoryPages pages;
    std::size_t next = 0;
    for (auto _ : state) {
        BenchmarkJob& job = jobs[next];
        next = (next + 1) % jobs.size();
        pages.materialButton = job.materialButton;
        pages.modeButton = job.modeButton;
        CalculationPass(job.record, pages);
        benchmark::DoNotOptimize(job.record.mainTime);
    }
    if (pages.errorBoxes) state.SkipWithError("every job should pass the final check");
}
BENCHMARK(BM_CalculationPass)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
