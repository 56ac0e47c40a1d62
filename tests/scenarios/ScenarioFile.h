// The lexical layer of the scenario files (README.md here) and the names
// they may use, read by the scenario interpreter.
#ifndef TOCH_TESTS_SCENARIO_FILE_H
#define TOCH_TESTS_SCENARIO_FILE_H

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct ScenarioFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScenarioToken {
    std::string text;   // Windows-1251 when quoted, as written otherwise
    bool quoted;
};

struct ScenarioStep {
    int line;
    std::vector<ScenarioToken> tokens;
    const std::string& Verb() const { return tokens[0].text; }
};

// The tokens of one line; a malformed text throws ScenarioFailure.
std::vector<ScenarioToken> SplitScenarioLine(const std::string& line);

// The steps of a scenario file. While reading, currentLine follows the
// line being read, so a caller that catches the failure can name it.
std::vector<ScenarioStep> ReadScenarioSteps(const std::string& path, int& currentLine);

// A Windows-1251 text quoted in UTF-8, for the drivers' messages.
std::string ShownText(const std::string& cp1251);

// The NAME NUMBER pairs of the #define lines of ui/resource.h and of the
// headers it includes with #include "FILE", FILE relative to the project
// root (the folder above ui/) or else to the including header.
std::map<std::string, int> ReadResourceIds(const std::string& path);

#endif
