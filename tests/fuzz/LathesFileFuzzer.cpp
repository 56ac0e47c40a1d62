// The passport file reader over any bytes: nothing but good lathes may come
// out of it, each message names the file, and a job on every lathe read
// runs through the pass.
#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "machine/LathesFile.h"
#include "pass/CalculationPass.h"
#include "text/Cp1251.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Each value within the bounds of a real lathe, at most 400 of them
static bool SeriesGood(const Series& series, const std::vector<double>& values, double lowest, double highest)
{
    if (series.values != values.data() || series.count != static_cast<int>(values.size()) || series.count < 1) return false;
    if (series.stepless && series.count != 2) return false;
    if (series.count > 400) return false;
    for (int i = 0; i < series.count; ++i) {
        if (!(series.values[i] >= lowest && series.values[i] <= highest)) return false;
        if (i > 0 && !(series.values[i] > series.values[i - 1])) return false;
    }
    return true;
}

template <std::size_t N> static void Put(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

// A through-turning job on the lathe, by the stages of the pass
static void RunJobOn(const char* model)
{
    CalcRecord record{};
    Put(record.cutterType, "проходной"_cp1251);
    Put(record.toolGrade, "Т15К6"_cp1251);
    Put(record.blankType, "прокат"_cp1251);
    Put(record.machineModel, model);
    Put(record.partDiameterText, "50");
    Put(record.blankDiameterText, "55");
    Put(record.extentText, "100");
    record.noseRadius = 1;
    record.materialStrength = 600;
    record.approachAngle = 45;
    record.minorApproachAngle = 15;
    record.workMaterial = CarbonSteel;
    record.machiningMode = Roughing;
    RunStages(record);
    if (record.machineModelIndex == NoListEntry) __builtin_trap();
}

// The lathes are read into the known lathes, as the program does, and
// forgotten after each input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> refusals;
    ReadLathes(std::string_view(reinterpret_cast<const char*>(data), size), "lathes.txt", fileLathes, refusals);
    for (const std::string& refusal : refusals)
        if (refusal.rfind("lathes.txt", 0) != 0) __builtin_trap();
    const std::deque<FileLathe>& lathes = fileLathes;
    for (const FileLathe& lathe : lathes) {
        const MachinePassport& passport = lathe.passport;
        std::size_t length = std::strlen(lathe.model);
        if (passport.model != lathe.model || length == 0 || length >= sizeof JobInputs::machineModel) __builtin_trap();
        if (!(passport.motorPower >= 0.1 && passport.motorPower <= 1000)) __builtin_trap();
        if (!(passport.driveEfficiency >= 0.3 && passport.driveEfficiency <= 1)) __builtin_trap();
        if (!SeriesGood(passport.longitudinalFeeds, lathe.longitudinalFeedsMmPerRev, 0.001, 20) ||
            !SeriesGood(passport.crossFeeds, lathe.crossFeedsMmPerRev, 0.001, 20) ||
            !SeriesGood(passport.spindleSpeeds, lathe.spindleSpeedsPerMin, 1, 20000))
            __builtin_trap();
        for (const char* c = lathe.model; *c; ++c)
            if (*c == '\t' || *c == '\xA0') __builtin_trap();
        for (const FileLathe& other : lathes)
            if (&other != &lathe && std::strcmp(other.model, lathe.model) == 0) __builtin_trap();
        RunJobOn(lathe.model);
    }
    fileLathes.clear();
    return 0;
}
