// Every scenario of tests/scenarios, run in process over the headless
// backend: the same files the Wine driver runs; and those of the Wine
// driver's own folder that need no display.
#include "HeadlessSession.h"
#include "Program.h"
#include "tests/scenarios/ScenarioInterpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string RunInProcess(const std::string& scenario)
{
    return InChild([&] { return RunScenarioInProcess(scenario, TOCH_RESOURCE_H, TOCH_PROGRAM); });
}

class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, HoldsInProcess)
{
    const std::string& scenario = GetParam();
    std::string display = StepsNeedingADisplay(scenario);
    if (!display.empty()) GTEST_SKIP() << "needs a display: " << display;
    std::string failure = RunInProcess(scenario);
    if (!failure.empty()) ADD_FAILURE() << failure;
}

std::vector<std::string> ScenarioFiles()
{
    std::vector<std::string> files;
    for (const char* folder : {TOCH_SCENARIO_DIR, TOCH_WINE_SCENARIO_DIR})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".scn") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string TestName(const testing::TestParamInfo<std::string>& info)
{
    std::filesystem::path file(info.param);
    std::string name = file.stem().string();
    if (file.parent_path() != std::filesystem::path(TOCH_SCENARIO_DIR)) name = "wine_driver_" + name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, Scenario, testing::ValuesIn(ScenarioFiles()), TestName);

}
