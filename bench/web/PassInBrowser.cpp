// The calculation pass benchmark in the browser: the same jobs and pass as
// bench/PassBenchmark.cpp, linked with the whole page program so the code
// is compiled and instrumented (ASYNCIFY) as the page's is. Nine rounds of
// passes; the page gets the median time of one pass in nanoseconds.
#include "bench/PassJobs.h"
#include "pass/CalculationPass.h"
#include "WebBackend.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

EM_JS(void, ReportPassTime, (double nanoseconds, int errorBoxes), {
    window.tochPass = { nanoseconds: nanoseconds, errorBoxes: errorBoxes };
});

int main()
{
    static web::WebBackend backend;
    platform::SetBackend(&backend);
    std::vector<BenchmarkJob> jobs = MakeJobs(4096);
    MemoryPages pages;
    const int passesPerRound = 40000;
    std::vector<double> rounds;
    std::size_t next = 0;
    double sink = 0;
    for (int round = 0; round < 9; ++round) {
        double start = emscripten_get_now();
        for (int i = 0; i < passesPerRound; ++i) {
            BenchmarkJob& job = jobs[next];
            next = (next + 1) % jobs.size();
            pages.material = job.material;
            pages.mode = job.mode;
            CalculationPass(job.record, pages);
            sink += job.record.mainTime;
        }
        rounds.push_back((emscripten_get_now() - start) * 1e6 / passesPerRound);
    }
    std::sort(rounds.begin(), rounds.end());
    ReportPassTime(rounds[rounds.size() / 2], pages.errorBoxes + (sink < 0 ? 1 : 0));
    return 0;
}
