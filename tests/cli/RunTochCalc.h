// Runs the toch-calc binary as a user would: arguments, standard input,
// and what comes back on standard output, standard error and the exit status.
#ifndef TOCH_TESTS_RUN_TOCH_CALC_H
#define TOCH_TESTS_RUN_TOCH_CALC_H

#include <string>
#include <vector>

struct ToolRun {
    int         exitCode;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// How the program is started, for the failure paths
struct RunSetting {
    std::string output;        // standard output goes to this file instead of being captured
    bool        unprivileged;  // run by an ordinary user, so file permissions hold even for root
};

ToolRun RunTochCalc(const std::vector<std::string>& args, const std::string& input = "",
                    const RunSetting& setting = RunSetting{ "", false });

// A file in the test's own temporary directory, removed at exit.
std::string TemporaryPath(const std::string& name);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

#endif
