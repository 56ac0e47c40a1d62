// The calculation pass and the report over any record: texts of any bytes
// up to their limits, any numbers (not-a-number and infinities included),
// any codes and radio buttons; and the words saying why it failed.
#include "words/Diagnosis.h"
#include "core/CalcRecord.h"
#include "pass/CalculationPass.h"
#include "report/ReportWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Radio buttons checked by the bits of a word (a material's by its code, a
// mode's by 8 above its code); result texts checked for length, as a
// results page of any size would still show them.
struct FuzzPages : Pages {
    std::uint32_t checkedButtons = 0;

    bool InputButtonChecked(WorkMaterial material) override { return checkedButtons >> (material % 32) & 1; }
    bool InputButtonChecked(MachiningMode mode) override { return checkedButtons >> ((8 + mode) % 32) & 1; }
    void SetResultText(const ResultField&, const char* text) override
    {
        if (std::strlen(text) > 400) __builtin_trap();
    }
    void ShowErrorBox(const char*, const char*) override {}
};

static CalcRecord record;

// Takes bytes from the front of the input, zeros when it runs out.
struct Input {
    const std::uint8_t* data;
    std::size_t size;

    void Take(void* out, std::size_t count)
    {
        std::size_t taken = count < size ? count : size;
        std::memcpy(out, data, taken);
        std::memset(static_cast<char*>(out) + taken, 0, count - taken);
        data += taken;
        size -= taken;
    }
    template <std::size_t N> void Text(char (&field)[N])
    {
        Take(field, N - 1);
        field[N - 1] = '\0';
    }
    template <class T> T Value()
    {
        T value;
        Take(&value, sizeof value);
        return value;
    }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in{ data, size };
    bool keepStageValues = in.Value<std::uint8_t>() & 1;
    if (!keepStageValues) record = CalcRecord{};

    CalcRecord& r = record;
    FuzzPages pages;
    pages.checkedButtons = in.Value<std::uint32_t>();
    in.Text(r.extentText);
    in.Text(r.partDiameterText);
    in.Text(r.blankDiameterText);
    in.Text(r.noseRadiusText);
    in.Text(r.cutterType);
    in.Text(r.blankType);
    in.Text(r.toolGrade);
    in.Text(r.machineModel);
    in.Text(r.roughnessText);
    r.noseRadius = in.Value<double>();
    r.materialStrength = in.Value<double>();
    r.clearanceAngle = in.Value<int>();
    r.rakeAngle = in.Value<int>();
    r.inclinationAngle = in.Value<int>();
    r.approachAngle = in.Value<int>();
    r.minorApproachAngle = in.Value<int>();
    r.workMaterial = static_cast<WorkMaterial>(in.Value<int>());
    r.machiningMode = static_cast<MachiningMode>(in.Value<int>());

    bool valid = CalculationPass(r, pages);
    std::string report = ComposeReport(r);
    if (report.size() < 500) __builtin_trap();
    // Every failed check has its words, and a passed one none.
    if (FailureReasons(r).empty() != valid) __builtin_trap();
    Warnings(r);
    return 0;
}
