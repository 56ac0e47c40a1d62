// One full calculation pass, formatting of the ten results included, over
// the benchmark's jobs (PassJobs.h); then the three-decimal text of one
// result alone, over values of the results' magnitudes.
#include "bench/PassJobs.h"

#include "core/TextNumber.h"
#include "pass/CalculationPass.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

static void BM_CalculationPass(benchmark::State& state)
{
    std::vector<BenchmarkJob> jobs = MakeJobs(4096);
    MemoryPages pages;
    std::size_t next = 0;
    for (auto _ : state) {
        BenchmarkJob& job = jobs[next];
        next = (next + 1) % jobs.size();
        pages.material = job.material;
        pages.mode = job.mode;
        CalculationPass(job.record, pages);
        benchmark::DoNotOptimize(job.record.mainTime);
    }
    if (pages.errorBoxes) state.SkipWithError("every job should pass the final check");
}
BENCHMARK(BM_CalculationPass)->Repetitions(9)->ReportAggregatesOnly(true);

static void BM_FormatResult(benchmark::State& state)
{
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> exponent(-3, 5);
    std::vector<double> values(4096);
    for (double& value : values) value = std::pow(10.0, exponent(random));
    char text[NumberTextSize];
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatResult(values[next], text));
        next = (next + 1) % values.size();
    }
}
BENCHMARK(BM_FormatResult)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
