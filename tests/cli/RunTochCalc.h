// Runs the toch-calc binary as a user would: arguments, standard input,
// and what comes back on standard output, standard error and the exit status.
#ifndef TOCH_TESTS_RUN_TOCH_CALC_H
#define TOCH_TESTS_RUN_TOCH_CALC_H

#include <optional>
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
    long        fileSizeLimit = 0;  // bytes a file may grow to (a full disk, as RLIMIT_FSIZE makes it); 0 for none
    std::vector<std::string> environment = {};  // NAME=VALUE set for the program, NAME= removed (the locale)
};

ToolRun RunTochCalc(const std::vector<std::string>& args, const std::string& input = "",
                    const RunSetting& setting = RunSetting{ "", false });

// A Russian user's locale, in which standard error says in Russian what the
// CSV's error column says (in Russian for everyone)
inline const RunSetting RussianLocale = { "", false, 0, { "LC_ALL=ru_RU.UTF-8", "LANGUAGE=" } };

// The message of standard error that the error column text stands in,
// from a run of args and input in the Russian locale
bool ToldInRussian(const std::vector<std::string>& args, const std::string& input, const std::string& error);

// toch-calc started with pipes on standard input and output, to talk to it
// as a program that writes one job and waits for its answer would.
struct TochCalcSession {
    int         pid = -1;
    int         toInput = -1;     // write end of its standard input
    int         fromOutput = -1;  // read end of its standard output
    std::string unread;           // output read but not yet taken as a line
};

TochCalcSession StartTochCalc(const std::vector<std::string>& args);

// Writes text to the program's standard input.
void WriteToTochCalc(TochCalcSession& session, const std::string& text);

// The next line of its standard output, without the line end, or an empty
// optional when none has come within the deadline or the output ended.
std::optional<std::string> ReadLineFromTochCalc(TochCalcSession& session, int deadlineSeconds);

// Ends the input and waits for the exit status (-1 when it did not exit normally).
int FinishTochCalc(TochCalcSession& session);

// args followed by more
std::vector<std::string> Plus(std::vector<std::string> args, const std::vector<std::string>& more);

// A file in the test's own temporary directory, removed at exit.
std::string TemporaryPath(const std::string& name);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

#endif
