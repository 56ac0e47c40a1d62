// Batch mode: jobs from CSV rows, results as CSV rows.
#ifndef TOCH_CLI_CSV_BATCH_H
#define TOCH_CLI_CSV_BATCH_H

#include "ExitCodes.h"

#include <cstdio>

// Computes every row of input into output; messages go to errors, each
// naming the input (inputName) and the line. With withWorkingValues every
// row also carries the working values behind its results.
ExitCode RunCsvBatch(std::FILE* input, const char* inputName, bool withWorkingValues);

#endif
