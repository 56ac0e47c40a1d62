// The input page mirrors itself into the record on every message it gets,
// mouse moves included: fifteen control reads and one parse each time.
// The real program runs over the headless backend with a filled page; the
// benchmarks run when it first waits for input with nothing left to do.
#include "Headless.h"
#include "PlatformBackend.h"
#include "UiState.h"
#include "text/Cp1251.h"
#include "resource.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

// A mouse move over the page, handed straight to its procedure.
void SentMouseMove(benchmark::State& state)
{
    for (auto _ : state) SendMessageA(inputPage, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
}
BENCHMARK(SentMouseMove)->Repetitions(9)->ReportAggregatesOnly(true);

// The same through the queue and the program's message loop.
void QueuedMouseMove(benchmark::State& state)
{
    MSG message;
    for (auto _ : state) {
        PostMessageA(inputPage, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
        GetMessageA(&message, nullptr, 0, 0);
        if (IsDialogMessageA(inputPage, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
BENCHMARK(QueuedMouseMove)->Repetitions(9)->ReportAggregatesOnly(true);

// A message to the results page, which mirrors nothing: the layer's share.
void SentToResultsPage(benchmark::State& state)
{
    for (auto _ : state) SendMessageA(resultsPage, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
}
BENCHMARK(SentToResultsPage)->Repetitions(9)->ReportAggregatesOnly(true);

HWND InputControl(int id) { return GetDlgItem(inputPage, id); }

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::vector<std::function<void()>> steps = {
        [] { headless::ChooseMenuItem(FindWindowA("MinProg", nullptr), IDM_CALC_NEW); },
        [] { headless::Choose(InputControl(IDC_INPUT_CUTTER_TYPE), headless::FromProgram("проходной"_cp1251)); },
        [] { headless::Choose(InputControl(IDC_INPUT_TOOL_GRADE), headless::FromProgram("Т15К6"_cp1251)); },
        [] { headless::Choose(InputControl(IDC_INPUT_MACHINE_MODEL), headless::FromProgram("16К20"_cp1251)); },
        [] { headless::Type(InputControl(IDC_INPUT_PART_DIAMETER), "40"); },
        [] { headless::Type(InputControl(IDC_INPUT_BLANK_DIAMETER), "46"); },
        [] { headless::Type(InputControl(IDC_INPUT_EXTENT), "120"); },
        [] { headless::Type(InputControl(IDC_INPUT_STRENGTH), "750"); },
        [] { headless::Choose(InputControl(IDC_INPUT_BLANK_TYPE), headless::FromProgram("прокат"_cp1251)); },
        [] { headless::Type(InputControl(IDC_INPUT_RAKE_ANGLE), "10"); },
        [] { headless::Type(InputControl(IDC_INPUT_CLEARANCE_ANGLE), "8"); },
        [] { headless::Type(InputControl(IDC_INPUT_APPROACH_ANGLE), "45"); },
        [] { headless::Type(InputControl(IDC_INPUT_MINOR_APPROACH_ANGLE), "15"); },
        [] { headless::Type(InputControl(IDC_INPUT_NOSE_RADIUS), "1.0"); },
    };
    std::size_t next = 0;
    headless::Start([&] {
        if (next < steps.size()) {
            steps[next++]();
            return true;
        }
        benchmark::RunSpecifiedBenchmarks();
        return false;
    });
    static char commandLine[] = "";
    try {
        WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT);
    } catch (const platform::NoMoreInput&) {
    }
    benchmark::Shutdown();
    return 0;
}
