// Jobs through the whole chain against values worked out by hand from the
// handbook formulas and tables (the working is in the comments), in batch
// mode and in single-job mode.
#include "CsvText.h"
#include "RunTochCalc.h"

#include <gtest/gtest.h>

struct HandCheckedJob {
    const char* name;
    Job         job;
    Job         expected;  // result columns
};

static Job With(Job job, const Job& changes)
{
    for (const auto& [column, value] : changes) job[column] = value;
    return job;
}

static const std::vector<HandCheckedJob>& HandCheckedJobs()
{
    static const std::vector<HandCheckedJob> jobs = {
        // t = (55 - 50)/2 = 2.5; steel table 40 < D <= 60, t <= 3: S = 0.5, on the 16К20 series.
        // Kv = Krv 0.94 * Kφ1v 0.97 * Kφv 1.0 * Kiv 1.0 * Kpv 0.9 * Kmv (750/600)^1 = 1.025775;
        // V = 350 Kv / (0.5^0.35 * 2.5^0.15 * 60^0.2) = 175.857; n = 1000 V / (55 pi) = 1017.7 -> 1000;
        // Vact = 1000 * 55 * pi / 1000 = 172.788; Kp = 0.93 * (600/750)^0.75 = 0.78668;
        // Pz = 10 * 300 * 2.5 * 0.5^0.75 * 172.788^-0.15 * Kp = 1619.803; N = Pz Vact / 61200 = 4.573 <= 9;
        // y = 6 (φ 45, 2 < t <= 4); T0 = (6 + 100) / (1000 * 0.5) = 0.212.
        { "through turning, carbon steel, 16К20", ThroughTurningJob(),
          { { "operationKind", "Наружное продольное точение" }, { "depthOfCut", "2.500" }, { "feed", "0.500" },
            { "cuttingSpeed", "175.857" }, { "spindleSpeed", "1000.000" }, { "actualSpeed", "172.788" },
            { "cuttingForce", "1619.803" }, { "cuttingPower", "4.573" }, { "verdict", "Обработка возможна" },
            { "mainTime", "0.212" }, { "valid", "1" } } },

        // Grooving b = t = 3, L = 40/2 = 20; finishing Ra 1.25, 1.6 < r <= 2: 0.21 -> cross series 0.2.
        // Kv = 1.0 * 1.0 * Kφv(90) 0.7 * Kiv 1.0 * Kpv 1.0 * (190/200)^1.25 = 0.65653;
        // V = 68.5 Kv / (0.2^0.4 * 60^0.2) = 37.749; n = 1000 V / (40 pi) = 300.4 -> 250; Vact = 31.416;
        // Kp = Krp 1.0 * Kγp(0) 1.1 * Kφp(90) 0.89 * (200/190)^0.4; Pz = 10 * 158 * 3 * 0.2 * Kp = 947.331;
        // N = 0.486 <= 6.3 * 0.7 * 1.2; y = 3.5; T0 = (3.5 + 20) / (250 * 0.2) = 0.470.
        { "grooving, grey cast iron, finishing, 16Б16П",
          { { "cutterType", "прорезной" }, { "toolGrade", "ВК6" }, { "machineModel", "16Б16П" },
            { "workMaterial", "GreyCastIron" }, { "materialStrength", "200" }, { "machiningMode", "Finishing" },
            { "roughness", "1.25" }, { "partDiameter", "30" }, { "blankDiameter", "40" }, { "extent", "3" },
            { "rakeAngle", "0" }, { "clearanceAngle", "8" }, { "inclinationAngle", "0" }, { "approachAngle", "90" },
            { "minorApproachAngle", "10" }, { "noseRadius", "2" } },
          { { "operationKind", "Отрезание детали, прорезание канавки" }, { "depthOfCut", "3.000" },
            { "feed", "0.200" }, { "cuttingSpeed", "37.749" }, { "spindleSpeed", "250.000" },
            { "actualSpeed", "31.416" }, { "cuttingForce", "947.331" }, { "cuttingPower", "0.486" },
            { "verdict", "Обработка возможна" }, { "mainTime", "0.470" }, { "valid", "1" } } },

        // Facing h = t = 2, L = (100 - 20)/2 = 40; steel D <= 20, t <= 3: 0.3, on the 1Г340 cross series.
        // Kv = Krv(0.5) 0.94 * Kφ1v(20) 0.94 * Kφv(60) 0.9 * Kiv(Р18) 0.3 * Kpv(forging) 0.8
        //      * 0.85 (750/700)^1.75; V = 420 Kv / (0.3^0.2 * 2^0.15 * 60^0.2) = 38.869;
        // n = 1000 V / (100 pi) = 123.7 -> 100; Vact = 31.416; high-speed steel, σ 700 > 600: nσ 0.75;
        // Kp = Krp 0.87 * Kγp(20) 1.0 * Kφp(60) 0.98 * (700/750)^0.75; Pz = 10 * 200 * 2 * 0.3^0.75 * Kp = 1312.725;
        // N = 0.674; y = 2.5 (φ 60, 1 < t <= 2); T0 = (2.5 + 40) / (100 * 0.3) = 1.417.
        { "facing, chromium steel, high-speed steel, 1Г340",
          { { "cutterType", "подрезной" }, { "toolGrade", "Р18" }, { "machineModel", "1Г340" },
            { "workMaterial", "Хромистая сталь" }, { "materialStrength", "700" }, { "machiningMode", "Черновая" },
            { "blankType", "поковка" }, { "partDiameter", "20" }, { "blankDiameter", "100" }, { "extent", "2" },
            { "rakeAngle", "20" }, { "clearanceAngle", "8" }, { "inclinationAngle", "0" }, { "approachAngle", "60" },
            { "minorApproachAngle", "20" }, { "noseRadius", "0.5" } },
          { { "operationKind", "Подрезка торца" }, { "depthOfCut", "2.000" }, { "feed", "0.300" },
            { "cuttingSpeed", "38.869" }, { "spindleSpeed", "100.000" }, { "actualSpeed", "31.416" },
            { "cuttingForce", "1312.725" }, { "cuttingPower", "0.674" }, { "verdict", "Обработка возможна" },
            { "mainTime", "1.417" }, { "valid", "1" } } },

        // t = (420 - 400)/2 = 10; steel 100 < D <= 400, 8 < t <= 12: 0.5. Kv = 0.9 * Kiv(Т30К4) 1.4 = 1.26;
        // V = 350 Kv / (0.5^0.35 * 10^0.15 * 60^0.2) = 175.456; n = 133.0 -> 125; Vact = 164.934;
        // Pz = 10 * 300 * 10 * 0.5^0.75 * 164.934^-0.15 = 8293.778; N = 22.352 > 6.3 * 0.7 * 1.2 = 5.292;
        // y = 13 (φ 45, 8 < t <= 10); T0 = 313 / 62.5 = 5.008.
        { "heavy roughing beyond the 16Б16П drive",
          With(ThroughTurningJob(), { { "toolGrade", "Т30К4" }, { "machineModel", "16Б16П" },
                                      { "materialStrength", "750" }, { "partDiameter", "400" },
                                      { "blankDiameter", "420" }, { "extent", "300" }, { "rakeAngle", "5" },
                                      { "minorApproachAngle", "10" }, { "noseRadius", "2" } }),
          { { "operationKind", "Наружное продольное точение" }, { "depthOfCut", "10.000" }, { "feed", "0.500" },
            { "cuttingSpeed", "175.456" }, { "spindleSpeed", "125.000" }, { "actualSpeed", "164.934" },
            { "cuttingForce", "8293.778" }, { "cuttingPower", "22.352" }, { "verdict", "Обработка невозможна" },
            { "mainTime", "5.008" }, { "valid", "1" } } },

        // Boring with the part smaller than the blank: t = (46 - 50)/2 = -2 fails the final check.
        { "boring with a negative depth of cut",
          With(ThroughTurningJob(), { { "cutterType", "расточной" }, { "partDiameter", "46" }, { "blankDiameter", "50" } }),
          { { "operationKind", "Растачивание" }, { "depthOfCut", "-2.000" }, { "valid", "0" } } },
    };
    return jobs;
}

TEST(HandCheckedJobs, BatchModeGivesTheHandValues)
{
    std::vector<Job> jobs;
    for (const HandCheckedJob& job : HandCheckedJobs()) jobs.push_back(job.job);
    ToolRun run = RunTochCalc({ "--csv", "-" }, CsvOf(jobs));
    EXPECT_EQ(run.exitCode, 3) << "one job fails the final check";
    EXPECT_EQ(run.err, "");

    CsvRows rows = ParseCsv(run.out);
    ASSERT_EQ(rows.size(), jobs.size() + 1);
    for (std::size_t i = 0; i < jobs.size(); ++i)
        for (const auto& [column, value] : HandCheckedJobs()[i].expected)
            EXPECT_EQ(Cell(rows, i, column), value) << HandCheckedJobs()[i].name << ", " << column;
}

// The results page as single-job mode prints it: caption -> value text
static Job ResultsOfPage(const std::string& text)
{
    static const std::vector<std::vector<std::string>> fields = {  // column, caption, unit
        { "operationKind", "Вид работы:", "" }, { "depthOfCut", "Глубина резания:", "мм" },
        { "feed", "Подача:", "мм/об" }, { "cuttingSpeed", "Скорость резания:", "м/мин" },
        { "spindleSpeed", "Частота вращения шпинделя:", "мин -1" },
        { "actualSpeed", "Действительная скорость резания:", "м/мин" }, { "cuttingForce", "Сила резания:", "Н" },
        { "cuttingPower", "Мощность, затрачиваемая на резание:", "кВт" }, { "mainTime", "Основное время:", "мин" },
    };
    Job results;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        bool captioned = false;
        for (const std::vector<std::string>& field : fields) {
            const std::string& caption = field[1];
            const std::string unit = field[2].empty() ? "" : " " + field[2];
            if (line.rfind(caption, 0) != 0) continue;
            std::string value = line.substr(caption.size());
            value.erase(0, value.find_first_not_of(' '));
            if (!unit.empty() && value.size() >= unit.size() && value.substr(value.size() - unit.size()) == unit)
                value.erase(value.size() - unit.size());
            results[field[0]] = value;
            captioned = true;
        }
        if (!captioned && line.rfind("Обработка", 0) == 0) results["verdict"] = line;
    }
    return results;
}

static std::vector<std::string> OptionsOf(const Job& job)
{
    static const std::map<std::string, std::string> options = {
        { "cutterType", "--cutter" }, { "toolGrade", "--grade" }, { "machineModel", "--lathe" },
        { "workMaterial", "--material" }, { "materialStrength", "--strength" }, { "machiningMode", "--mode" },
        { "blankType", "--blank" }, { "roughness", "--roughness" }, { "partDiameter", "--part-diameter" },
        { "blankDiameter", "--blank-diameter" }, { "extent", "--extent" }, { "rakeAngle", "--rake" },
        { "clearanceAngle", "--clearance" }, { "inclinationAngle", "--inclination" },
        { "approachAngle", "--approach" }, { "minorApproachAngle", "--minor-approach" },
        { "noseRadius", "--nose-radius" },
    };
    std::vector<std::string> args;
    for (const auto& [column, value] : job) {
        args.push_back(options.at(column));
        args.push_back(value);
    }
    return args;
}

TEST(HandCheckedJobs, SingleJobModeAgreesWithBatchMode)
{
    std::vector<Job> jobs;
    for (const HandCheckedJob& job : HandCheckedJobs()) jobs.push_back(job.job);
    // Jobs in which tables find no row as well: empty cutter, no lathe, angles beyond the tables
    jobs.push_back(With(ThroughTurningJob(), { { "cutterType", "" } }));
    jobs.push_back(With(ThroughTurningJob(), { { "machineModel", "" }, { "approachAngle", "95" } }));
    jobs.push_back(With(ThroughTurningJob(), { { "materialStrength", "" }, { "noseRadius", "" } }));
    CsvRows batch = ParseCsv(RunTochCalc({ "--csv", "-" }, CsvOf(jobs)).out);
    ASSERT_EQ(batch.size(), jobs.size() + 1);

    for (std::size_t i = 0; i < jobs.size(); ++i) {
        ToolRun single = RunTochCalc(OptionsOf(jobs[i]));
        bool valid = Cell(batch, i, "valid") == "1";
        EXPECT_EQ(single.exitCode, valid ? 0 : 3) << "job " << i;
        Job page = ResultsOfPage(single.out);
        for (const std::string& column : ResultColumns) {
            if (column == "valid") continue;
            EXPECT_EQ(page[column], Cell(batch, i, column)) << "job " << i << ", " << column;
        }
    }
}
