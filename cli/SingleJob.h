// Single-job mode: one job from named options, the results as the results
// page shows them.
#ifndef TOCH_CLI_SINGLE_JOB_H
#define TOCH_CLI_SINGLE_JOB_H

#include "ExitCodes.h"
#include "JobColumns.h"

#include <string>

struct SingleJob {
    const char* values[JobColumnCount] = {};  // option values; nullptr for an option not given
    bool        explain = false;
    const char* reportPath = nullptr;          // write "Result.txt" bytes here
    const char* tracePath = nullptr;           // write the trace page here, "-" for standard output
};

ExitCode RunSingleJob(const SingleJob& job);

#endif
