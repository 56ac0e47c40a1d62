// The in-process session of the scenario interpreter: the real program
// entry runs over the headless backend in this process (a child of the
// test, see InChild); the user's input is queued as the backend takes it,
// and each box is answered while the program waits in it.
#ifndef TOCH_TESTS_UI_HEADLESS_SESSION_H
#define TOCH_TESTS_UI_HEADLESS_SESSION_H

#include <string>

// Runs the scenario file (see RunScenario) in a fresh working folder;
// program is the Linux build, started again for second_start.
std::string RunScenarioInProcess(const std::string& scenarioPath, const std::string& resourceHeader, const std::string& program);

#endif
