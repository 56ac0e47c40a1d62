// The in-process driver of the window scenarios (tests/scenarios): runs
// the real program entry over the headless backend and plays each step as
// a user would.
#ifndef TOCH_TESTS_UI_SCENARIO_H
#define TOCH_TESTS_UI_SCENARIO_H

#include <string>

// Runs the scenario file; returns an empty text when every step held, else
// "file:line: what went wrong".
std::string RunScenario(const std::string& scenarioPath);

// The steps of the file that only a driver with a display can judge (the
// drawn texts, pictures), space-separated; empty when there are none.
std::string StepsNeedingADisplay(const std::string& scenarioPath);

#endif
