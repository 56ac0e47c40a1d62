#include "HandCheckedJobs.h"

#include <cstring>

#include "core/TextNumber.h"
#include "text/Cp1251.h"

// The working of each job is in its comment.
const HandCheckedJob HandCheckedJobs[HandCheckedJobCount] = {
    // t = (55 - 50)/2 = 2.5; steel table 40 < D <= 60, t <= 3: S = 0.5, on the 16К20 series.
    // Kv = Krv 0.94 * Kφ1v 0.97 * Kφv 1.0 * Kiv 1.0 * Kpv 0.9 * Kmv (750/600)^1 = 1.025775;
    // V = 350 Kv / (0.5^0.35 * 2.5^0.15 * 60^0.2) = 175.857; n = 1000 V / (55 pi) = 1017.7 -> 1000;
    // Vact = 1000 * 55 * pi / 1000 = 172.788; Kp = 0.93 * (600/750)^0.75 = 0.78668;
    // Pz = 10 * 300 * 2.5 * 0.5^0.75 * 172.788^-0.15 * Kp = 1619.803; N = Pz Vact / 61200 = 4.573 <= 9;
    // y = 6 (φ 45, 2 < t <= 4); T0 = (6 + 100) / (1000 * 0.5) = 0.212.
    { "through turning, carbon steel, 16К20"_cp1251,
      { .cutterType = "проходной"_cp1251, .toolGrade = "Т15К6"_cp1251, .machineModel = "16К20"_cp1251, .material = CarbonSteel,
        .strength = "600", .mode = Roughing, .blankType = "прокат"_cp1251, .partDiameter = "50", .blankDiameter = "55",
        .extent = "100", .rakeAngle = "10", .clearanceAngle = "8", .inclinationAngle = "0", .approachAngle = "45",
        .minorApproachAngle = "15", .noseRadius = "1" },
      true,
      { "Наружное продольное точение"_cp1251, "2.500", "0.500", "175.857", "1000.000", "172.788", "1619.803", "4.573",
        "Обработка возможна"_cp1251, "0.212" },
      "core/golden/carbon-roughing-length.txt" },

    // t = (46 - 40)/2 = 3; steel table 20 < D <= 40, t <= 3: S = 0.4. Kmv = (750/750)^1;
    // V = 350 * 0.94 * 0.97 * 0.9 / (0.4^0.35 * 3^0.15 * 60^0.2) = 148.010; n = 1024.2 -> 1000;
    // Vact = 1000 * 46 * pi / 1000 = 144.513; y = 6 (φ 45, 2 < t <= 4); T0 = (6 + 120) / 400 = 0.315.
    { "through turning, carbon steel, 16К20, as the window scenarios type it"_cp1251,
      { .cutterType = "проходной"_cp1251, .toolGrade = "Т15К6"_cp1251, .machineModel = "16К20"_cp1251, .material = CarbonSteel,
        .strength = "750", .mode = Roughing, .blankType = "прокат"_cp1251, .partDiameter = "40", .blankDiameter = "46",
        .extent = "120", .rakeAngle = "10", .clearanceAngle = "8", .inclinationAngle = "0", .approachAngle = "45",
        .minorApproachAngle = "15", .noseRadius = "1.0" },
      true,
      { "Наружное продольное точение"_cp1251, "3.000", "0.400", "148.010", "1000.000", "144.513", "1996.569", "4.715",
        "Обработка возможна"_cp1251, "0.315" },
      "scenarios/golden/through-turning-roughing-steel-16K20.txt" },

    // Grooving b = t = 3, L = 60/2 = 30; finishing Ra 0.63, 1.6 < r <= 2: 0.15 on the cross series.
    { "grooving, grey cast iron, finishing, 16К20"_cp1251,
      { .cutterType = "прорезной"_cp1251, .toolGrade = "ВК6"_cp1251, .machineModel = "16К20"_cp1251, .material = GreyCastIron,
        .strength = "200", .mode = Finishing, .roughness = "0.63", .partDiameter = "40", .blankDiameter = "60",
        .extent = "3", .approachAngle = "60", .minorApproachAngle = "10", .noseRadius = "2" },
      true,
      { "Отрезание детали, прорезание канавки"_cp1251, "3.000", "0.150", "54.453", "250.000", "47.124", "750.414", "0.578",
        "Обработка возможна"_cp1251, "0.800" },
      "core/golden/grey-finishing-width.txt" },

    // Grooving b = t = 3, L = 40/2 = 20; finishing Ra 1.25, 1.6 < r <= 2: 0.21 -> cross series 0.2.
    // Kv = 1.0 * 1.0 * Kφv(90) 0.7 * Kiv 1.0 * Kpv 1.0 * (190/200)^1.25 = 0.65653;
    // V = 68.5 Kv / (0.2^0.4 * 60^0.2) = 37.749; n = 1000 V / (40 pi) = 300.4 -> 250; Vact = 31.416;
    // Kp = Krp 1.0 * Kγp(0) 1.1 * Kφp(90) 0.89 * (200/190)^0.4; Pz = 10 * 158 * 3 * 0.2 * Kp = 947.331;
    // N = 0.486 <= 6.3 * 0.7 * 1.2; y = 3.5; T0 = (3.5 + 20) / (250 * 0.2) = 0.470.
    { "grooving, grey cast iron, finishing, 16Б16П"_cp1251,
      { .cutterType = "прорезной"_cp1251, .toolGrade = "ВК6"_cp1251, .machineModel = "16Б16П"_cp1251, .material = GreyCastIron,
        .strength = "200", .mode = Finishing, .roughness = "1.25", .partDiameter = "30", .blankDiameter = "40",
        .extent = "3", .rakeAngle = "0", .clearanceAngle = "8", .inclinationAngle = "0", .approachAngle = "90",
        .minorApproachAngle = "10", .noseRadius = "2" },
      true,
      { "Отрезание детали, прорезание канавки"_cp1251, "3.000", "0.200", "37.749", "250.000", "31.416", "947.331", "0.486",
        "Обработка возможна"_cp1251, "0.470" },
      nullptr },

    // t = (50 - 49)/2 = 0.5; finishing Ra 2.5, 0.8 < r <= 1.2: 0.246 -> 0.2; high-speed steel below
    // 450 MPa: nv -1.
    { "through turning, carbon steel, high-speed steel, finishing, 16К20"_cp1251,
      { .cutterType = "проходной"_cp1251, .toolGrade = "Р18"_cp1251, .machineModel = "16К20"_cp1251, .material = CarbonSteel,
        .strength = "400", .mode = Finishing, .roughness = "2.5", .partDiameter = "49", .blankDiameter = "50",
        .extent = "80", .rakeAngle = "10", .approachAngle = "45", .minorApproachAngle = "10", .noseRadius = "1" },
      true,
      { "Наружное продольное точение"_cp1251, "0.500", "0.200", "42.640", "250.000", "39.270", "256.686", "0.165",
        "Обработка возможна"_cp1251, "1.640" },
      "core/golden/carbon-finishing-length.txt" },

    // Facing h = t = 5, L = (200 - 100)/2 = 50; steel 60 < D <= 100, 3 < t <= 5: 0.5 on the cross series.
    { "facing, chromium steel, 16Б16П"_cp1251,
      { .cutterType = "подрезной"_cp1251, .toolGrade = "Т5К10"_cp1251, .machineModel = "16Б16П"_cp1251, .material = ChromiumSteel,
        .strength = "800", .mode = Roughing, .blankType = "поковка"_cp1251, .partDiameter = "100", .blankDiameter = "200",
        .extent = "5", .rakeAngle = "-15", .approachAngle = "60", .minorApproachAngle = "20", .noseRadius = "0.5" },
      true,
      { "Подрезка торца"_cp1251, "5.000", "0.500", "56.905", "80.000", "50.265", "5317.493", "4.367", "Обработка возможна"_cp1251,
        "1.375" },
      "core/golden/chromium-roughing-allowance.txt" },

    // Facing h = t = 2, L = (100 - 20)/2 = 40; steel D <= 20, t <= 3: 0.3, on the 1Г340 cross series.
    // Kv = Krv(0.5) 0.94 * Kφ1v(20) 0.94 * Kφv(60) 0.9 * Kiv(Р18) 0.3 * Kpv(forging) 0.8
    //      * 0.85 (750/700)^1.75; V = 420 Kv / (0.3^0.2 * 2^0.15 * 60^0.2) = 38.869;
    // n = 1000 V / (100 pi) = 123.7 -> 100; Vact = 31.416; high-speed steel, σ 700 > 600: nσ 0.75;
    // Kp = Krp 0.87 * Kγp(20) 1.0 * Kφp(60) 0.98 * (700/750)^0.75; Pz = 10 * 200 * 2 * 0.3^0.75 * Kp = 1312.725;
    // N = 0.674; y = 2.5 (φ 60, 1 < t <= 2); T0 = (2.5 + 40) / (100 * 0.3) = 1.417.
    { "facing, chromium steel, high-speed steel, 1Г340"_cp1251,
      { .cutterType = "подрезной"_cp1251, .toolGrade = "Р18"_cp1251, .machineModel = "1Г340"_cp1251, .material = ChromiumSteel,
        .strength = "700", .mode = Roughing, .blankType = "поковка"_cp1251, .partDiameter = "20", .blankDiameter = "100",
        .extent = "2", .rakeAngle = "20", .clearanceAngle = "8", .inclinationAngle = "0", .approachAngle = "60",
        .minorApproachAngle = "20", .noseRadius = "0.5" },
      true,
      { "Подрезка торца"_cp1251, "2.000", "0.300", "38.869", "100.000", "31.416", "1312.725", "0.674", "Обработка возможна"_cp1251,
        "1.417" },
      nullptr },

    // t = (420 - 400)/2 = 10; steel 100 < D <= 400, 8 < t <= 12: 0.5; φ 90: y = 4.
    { "heavy roughing, carbon steel, 1Г340"_cp1251,
      { .cutterType = "проходной"_cp1251, .toolGrade = "Т30К4"_cp1251, .machineModel = "1Г340"_cp1251, .material = CarbonSteel,
        .strength = "750", .mode = Roughing, .blankType = "прокат"_cp1251, .partDiameter = "400", .blankDiameter = "420",
        .extent = "300", .rakeAngle = "5", .approachAngle = "90", .minorApproachAngle = "10", .noseRadius = "2" },
      true,
      { "Наружное продольное точение"_cp1251, "10.000", "0.500", "122.819", "60.000", "79.168", "8240.550", "10.660",
        "Обработка невозможна"_cp1251, "10.133" },
      nullptr },

    // t = (420 - 400)/2 = 10; steel 100 < D <= 400, 8 < t <= 12: 0.5. Kv = 0.9 * Kiv(Т30К4) 1.4 = 1.26;
    // V = 350 Kv / (0.5^0.35 * 10^0.15 * 60^0.2) = 175.456; n = 133.0 -> 125; Vact = 164.934;
    // Pz = 10 * 300 * 10 * 0.5^0.75 * 164.934^-0.15 = 8293.778; N = 22.352 > 6.3 * 0.7 * 1.2 = 5.292;
    // y = 13 (φ 45, 8 < t <= 10); T0 = 313 / 62.5 = 5.008.
    { "heavy roughing beyond the 16Б16П drive"_cp1251,
      { .cutterType = "проходной"_cp1251, .toolGrade = "Т30К4"_cp1251, .machineModel = "16Б16П"_cp1251, .material = CarbonSteel,
        .strength = "750", .mode = Roughing, .blankType = "прокат"_cp1251, .partDiameter = "400", .blankDiameter = "420",
        .extent = "300", .rakeAngle = "5", .clearanceAngle = "8", .inclinationAngle = "0", .approachAngle = "45",
        .minorApproachAngle = "10", .noseRadius = "2" },
      true,
      { "Наружное продольное точение"_cp1251, "10.000", "0.500", "175.456", "125.000", "164.934", "8293.778", "22.352",
        "Обработка невозможна"_cp1251, "5.008" },
      nullptr },

    // Parting off b = t = 5 from an 80 mm casting; its results are held by its golden report.
    { "parting off, malleable cast iron, 16К20"_cp1251,
      { .cutterType = "отрезной"_cp1251, .toolGrade = "ВК8"_cp1251, .machineModel = "16К20"_cp1251, .material = MalleableCastIron,
        .strength = "180", .mode = Roughing, .blankType = "нормальная отливка"_cp1251, .partDiameter = "50",
        .blankDiameter = "80", .extent = "5", .clearanceAngle = "6", .inclinationAngle = "-5", .approachAngle = "90",
        .minorApproachAngle = "10", .noseRadius = "1" },
      true,
      {},
      "core/golden/malleable-roughing-width.txt" },

    // Boring with the part smaller than the blank: t = (46 - 50)/2 = -2 fails the final check.
    { "boring with a negative depth of cut",
      { .cutterType = "расточной"_cp1251, .toolGrade = "Т15К6"_cp1251, .machineModel = "16К20"_cp1251, .material = CarbonSteel,
        .strength = "600", .mode = Roughing, .blankType = "прокат"_cp1251, .partDiameter = "46", .blankDiameter = "50",
        .extent = "100", .rakeAngle = "10", .clearanceAngle = "8", .inclinationAngle = "0", .approachAngle = "45",
        .minorApproachAngle = "15", .noseRadius = "1" },
      false,
      { "Растачивание"_cp1251, "-2.000", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr },
      nullptr },
};

template <std::size_t N>
static void CopyText(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

// A whole-number field as the page reads it; the jobs hold only good ones.
static int WholeNumber(const char* text)
{
    int value = 0;
    bool outOfRange = false;
    ReadWholeNumber(text, value, outOfRange);
    return value;
}

void EnterTypedFields(JobInputs& in, const Job& job)
{
    CopyText(in.extentText, job.extent);
    CopyText(in.partDiameterText, job.partDiameter);
    CopyText(in.blankDiameterText, job.blankDiameter);
    CopyText(in.noseRadiusText, job.noseRadius);
    ParseNoseRadius(in);
    CopyText(in.cutterType, job.cutterType);
    CopyText(in.blankType, job.blankType);
    CopyText(in.toolGrade, job.toolGrade);
    CopyText(in.machineModel, job.machineModel);
    CopyText(in.roughnessText, job.roughness);
    in.materialStrength   = WholeNumber(job.strength);
    in.clearanceAngle     = WholeNumber(job.clearanceAngle);
    in.rakeAngle          = WholeNumber(job.rakeAngle);
    in.inclinationAngle   = WholeNumber(job.inclinationAngle);
    in.approachAngle      = WholeNumber(job.approachAngle);
    in.minorApproachAngle = WholeNumber(job.minorApproachAngle);
}
