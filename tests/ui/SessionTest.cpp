// A long session with the window program over the headless backend: ten
// thousand rounds of a new calculation, the filling of the page, next,
// back, next and saving. Nothing may pile up (windows, menus, heap), and
// the last round must end as the same job does after a fresh start.
#include "Program.h"
#include "User.h"

#include "Headless.h"
#include "text/Cp1251.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <malloc.h>

// Present only in sanitizer builds, where malloc's own figures are not kept.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

namespace fs = std::filesystem;

const int Rounds = 10000;

std::size_t HeapInUse()
{
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks;
}

// Jobs taken in turn, one per round.
const Job jobs[] = {
    JobOf(ThroughTurningSteel16K20Window),
    { .cutterType = "подрезной"_cp1251, .toolGrade = "ВК8"_cp1251, .machineModel = "1Г340"_cp1251, .material = GreyCastIron,
      .strength = "190", .mode = Roughing, .blankType = "поковка"_cp1251, .partDiameter = "80", .blankDiameter = "84",
      .extent = "2.5", .rakeAngle = "5", .clearanceAngle = "8", .inclinationAngle = "0", .approachAngle = "90",
      .minorApproachAngle = "10", .noseRadius = "1" },
    { .cutterType = "прорезной"_cp1251, .toolGrade = "Т5К10"_cp1251, .machineModel = "16Б16П"_cp1251, .material = CarbonSteel,
      .strength = "600", .mode = Finishing, .roughness = "3.2", .partDiameter = "30", .blankDiameter = "36",
      .extent = "5", .rakeAngle = "8", .clearanceAngle = "10", .inclinationAngle = "0", .approachAngle = "90",
      .minorApproachAngle = "2", .noseRadius = "0.5" },
    { .cutterType = "расточной"_cp1251, .toolGrade = "Т30К4"_cp1251, .machineModel = "16Б16П"_cp1251, .material = ChromiumSteel,
      .strength = "900", .mode = Finishing, .roughness = "1.25", .partDiameter = "60", .blankDiameter = "56",
      .extent = "80", .rakeAngle = "12", .clearanceAngle = "10", .inclinationAngle = "-5", .approachAngle = "60",
      .minorApproachAngle = "10", .noseRadius = "1.2" },
};
const int JobCount = static_cast<int>(std::size(jobs));

struct Figures {
    std::size_t windows = 0, menus = 0, heap = 0;
};

Figures Measure() { return {headless::LiveWindows(), headless::LiveMenus(), HeapInUse()}; }

// What a round ends with: the results page and the report's bytes.
std::string Outcome()
{
    static const int fields[] = {IDC_RESULTS_OPERATION_KIND, IDC_RESULTS_DEPTH_OF_CUT, IDC_RESULTS_FEED,
                                 IDC_RESULTS_CUTTING_SPEED,  IDC_RESULTS_SPINDLE_SPEED, IDC_RESULTS_ACTUAL_SPEED,
                                 IDC_RESULTS_CUTTING_FORCE,  IDC_RESULTS_CUTTING_POWER, IDC_RESULTS_VERDICT,
                                 IDC_RESULTS_MAIN_TIME};
    std::string outcome;
    for (int field : fields) outcome += headless::FromProgram(TextOf(GetDlgItem(ResultsPage(), field))) + "\n";
    std::ifstream report("Result.txt", std::ios::binary);
    return outcome + std::string(std::istreambuf_iterator<char>(report), {});
}

struct SessionResult {
    std::string failure;
    std::string lastOutcome;
    Figures early, late;
};

// rounds rounds, the first with job firstJob; the program is closed after.
// Each round adds the next when it ends, so the steps waiting stay few.
SessionResult RunSession(int rounds, int firstJob)
{
    SessionResult result;
    User user;
    std::function<void(int)> round = [&](int r) {
        user.Menu(IDM_CALC_NEW);
        user.Fill(jobs[(firstJob + r) % JobCount]);
        user.Click(WizardBar, IDC_WIZARD_NEXT);
        user.Click(WizardBar, IDC_WIZARD_BACK);
        user.Click(WizardBar, IDC_WIZARD_NEXT);
        user.Click(WizardBar, IDC_WIZARD_DONE);
        user.Then([&, r] {
            // The first " Новый" asks nothing; then: the new-calculation
            // question, the save question and "Данные сохранены".
            std::size_t expected = r == 0 ? 2 : 3;
            const auto& boxes = headless::Boxes();
            std::string where = "round " + std::to_string(r) + ": ";
            if (boxes.size() != expected) throw UserFailure(where + std::to_string(boxes.size()) + " boxes");
            if (boxes.back().icon != "information") throw UserFailure(where + boxes.back().text);
            headless::ForgetTranscript();
            if (r == 1) result.early = Measure();
            if (r == rounds - 1) {
                result.late = Measure();
                result.lastOutcome = Outcome();
                user.Close();
            } else {
                user.Then([&, r] { round(r + 1); });
            }
        });
    };
    user.Then([&] { round(0); });
    try {
        int exitCode = RunProgram([&user] { return user.Drive(); });
        if (exitCode != 0) result.failure = "exit code " + std::to_string(exitCode);
    } catch (const UserFailure& failure) {
        result.failure = failure.what();
    }
    return result;
}

// Runs in a fresh working folder of its own.
template <typename Run>
auto InFreshFolder(Run run)
{
    fs::path start = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "toch-session-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw UserFailure("no working folder");
    fs::current_path(pattern);
    auto result = run();
    fs::current_path(start);
    fs::remove_all(pattern);
    return result;
}

TEST(LongSession, LeavesNoWindowsMenusOrMemoryBehindAndEndsAsAFreshStart)
{
    int lastJob = (Rounds - 1) % JobCount;
    std::string fresh = InChild([lastJob] {
        SessionResult one = InFreshFolder([lastJob] { return RunSession(1, lastJob); });
        return one.failure.empty() ? one.lastOutcome : "fresh start failed: " + one.failure;
    });
    ASSERT_EQ(fresh.find("failed"), std::string::npos) << fresh;

    std::string failure = InChild([&fresh] {
        SessionResult session = InFreshFolder([] { return RunSession(Rounds, 0); });
        if (!session.failure.empty()) return session.failure;
        std::printf("after round 2:     %zu windows, %zu menus, %zu heap bytes\n"
                    "after round %d: %zu windows, %zu menus, %zu heap bytes\n",
                    session.early.windows, session.early.menus, session.early.heap, Rounds,
                    session.late.windows, session.late.menus, session.late.heap);
        std::string failure;
        if (session.late.windows != session.early.windows) failure += "windows grew\n";
        if (session.late.menus != session.early.menus) failure += "menus grew\n";
        // Allocator bookkeeping may differ by a few blocks; a leak per round
        // would be 10 000 times bigger.
        if (session.late.heap > session.early.heap + 4096) failure += "the heap grew\n";
        if (session.lastOutcome != fresh) failure += "last round:\n" + session.lastOutcome + "\nfresh start:\n" + fresh;
        return failure;
    });
    EXPECT_EQ(failure, "");
}

}
