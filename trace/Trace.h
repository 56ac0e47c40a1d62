// The trace of a job: its calculation from the inputs to the main time,
// every table looked up, every formula with its numbers, the fitting to the
// lathe and the final check, as one HTML page that needs nothing else (UTF-8,
// inline style and pictures, no script). The help's worked example is the
// trace of its hand-checked job, made by the same code.
#ifndef TOCH_TRACE_H
#define TOCH_TRACE_H

#include "core/CalcRecord.h"

#include <string>

// The stages of the pass over r as a numbered list, each formula with the
// numbers put in and its result (HTML).
std::string TraceSteps(const CalcRecord& r);

// The job's inputs as the stages read them, each with its unit: a table
// (HTML) the help's worked example may show as well.
std::string TraceInputs(const CalcRecord& r);

// The whole page of the pass over r (r after RunStages).
std::string TracePage(const CalcRecord& r);

// The file the window writes the trace to, in the temporary folder
const char TraceFileName[] = "toch-trace.html";

#endif
