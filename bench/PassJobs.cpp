/*
 * Builds random machining jobs and keeps those the calculation accepts. RandomJob fills a record
 * with list texts and numbers, MakeJobs runs CalculationPass on a copy of it, and a job is kept
 * when the pass raised no error box. MemoryPages is the pass's other side: it answers which
 * material and mode are chosen, stores the result texts and counts the error boxes.
 */
#include "bench/PassJobs.h"

#include "core/ListTexts.h"
#include "pass/CalculationPass.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

bool MemoryPages::InputButtonChecked(WorkMaterial choice) { return choice == material; }
bool MemoryPages::InputButtonChecked(MachiningMode choice) { return choice == mode; }

void MemoryPages::SetResultText(const ResultField& field, const char* text)
{
    // The row is the field's distance from the start of ResultFields, so the caller must pass an
    // element of that array, not a copy.
    char* shown = shownTexts[&field - ResultFields];
    std::size_t length = std::min<std::size_t>(std::strlen(text), NumberTextSize - 1);
    std::memcpy(shown, text, length);
    shown[length] = '\0';
}

void MemoryPages::ShowErrorBox(const char*, const char*) { ++errorBoxes; }

// Takes the size from the array itself and cuts longer text to N - 1 characters, so the field
// stays terminated.
template <std::size_t N>
static void Put(char (&field)[N], const char* text)
{
    std::size_t length = std::min(std::strlen(text), N - 1);
    std::memcpy(field, text, length);
    field[length] = '\0';
}

// A job a planner could bring: any cutter, grade, lathe, material and
// mode, with diameters, allowance and geometry the tables cover.
static BenchmarkJob RandomJob(std::mt19937& random)
{
    auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    BenchmarkJob job{};
    CalcRecord& r = job.record;

    int cutter = pick(CutterTypeCount);
    int material = 1 + pick(4);
    bool steel = IsSteel(static_cast<WorkMaterial>(material));
    int grade = steel ? SteelGradeFirst + pick(SteelGradeLast - SteelGradeFirst + 1)
                      : CastIronGradeFirst + pick(CastIronGradeLast - CastIronGradeFirst + 1);
    bool roughing = pick(2) == 0;
    Put(r.cutterType, CutterTypeList[cutter]);
    Put(r.toolGrade, ToolGradeList[grade]);
    Put(r.machineModel, MachineModelList[pick(MachineModelCount)]);
    // Roughing jobs name a blank and finishing jobs a roughness; the other text stays empty.
    if (roughing)
        Put(r.blankType, BlankTypeList[pick(BlankTypeCount)]);
    else
        Put(r.roughnessText, RoughnessList[pick(RoughnessCount)]);
    // Steel gets 450 to 990 and cast iron 150 to 255.
    r.materialStrength = steel ? 450 + 10 * pick(55) : 150 + 5 * pick(22);

    int part = 10 + pick(390);
    static const int AllowancesMm[] = { 1, 2, 3, 4, 5, 6, 8, 10 };
    int allowance = AllowancesMm[pick(8)];
    // The allowance is per side, and boring starts from the smaller diameter: part 50 with
    // allowance 3 gives blank 44 when boring, otherwise 56.
    int blank = cutter == BoringCutter ? part - 2 * allowance : part + 2 * allowance;
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d", part, pick(10));
    Put(r.partDiameterText, text);
    std::snprintf(text, sizeof text, "%d", blank);
    Put(r.blankDiameterText, text);
    static const char* const CutterWidthsMm[] = { "3", "4", "5", "6", "8", "10" };
    static const char* const FacingAllowancesMm[] = { "1", "1.5", "2", "2.5", "3" };
    // The extent is a cutter width, a facing allowance or a length of 20 to 499, depending on the
    // cutter.
    if (IsCutOffCutter(cutter))
        Put(r.extentText, CutterWidthsMm[pick(6)]);
    else if (cutter == FacingCutter)
        Put(r.extentText, FacingAllowancesMm[pick(5)]);
    else {
        std::snprintf(text, sizeof text, "%d", 20 + pick(480));
        Put(r.extentText, text);
    }

    static const int RakeAnglesDeg[] = { -10, -5, 0, 5, 10, 15, 20 };
    static const int ApproachAnglesDeg[] = { 30, 45, 60, 75, 90 };
    static const int MinorApproachAnglesDeg[] = { 5, 10, 15, 20, 30, 45 };
    static const char* const NoseRadiiMm[] = { "0.4", "0.5", "0.8", "1", "1.2", "1.5", "2" };
    r.rakeAngle = RakeAnglesDeg[pick(7)];
    r.clearanceAngle = 8;
    r.approachAngle = ApproachAnglesDeg[pick(5)];
    r.minorApproachAngle = MinorApproachAnglesDeg[pick(6)];
    Put(r.noseRadiusText, NoseRadiiMm[pick(7)]);
    ParseNoseRadius(r);

    job.material = static_cast<WorkMaterial>(material);
    job.mode = roughing ? Roughing : Finishing;
    return job;
}

std::vector<BenchmarkJob> MakeJobs(std::size_t count)
{
    // With a fixed seed, adding or reordering pick calls changes the jobs and makes earlier
    // timings incomparable.
    std::mt19937 random(20261231);
    std::vector<BenchmarkJob> jobs;
    while (jobs.size() < count) {
        BenchmarkJob job = RandomJob(random);
        MemoryPages pages;
        pages.material = job.material;
        pages.mode = job.mode;
        // The pass writes into its record, so the trial uses a copy and the stored job keeps only
        // inputs.
        CalcRecord trial = job.record;
        CalculationPass(trial, pages);
        if (pages.errorBoxes == 0) jobs.push_back(job);
    }
    return jobs;
}

