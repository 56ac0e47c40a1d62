// Batch mode: jobs from CSV rows, results as CSV rows.
#ifndef TOCH_CLI_CSV_BATCH_H
#define TOCH_CLI_CSV_BATCH_H

#include "ExitCodes.h"

// Computes every row of the input (a file descriptor) onto standard output,
// which is flushed whenever the input makes toch-calc wait; messages go to
// standard error, each naming the input (inputName) and the line. With
// withWorkingValues every row also carries the working values behind its
// results.
ExitCode RunCsvBatch(int input, const char* inputName, bool withWorkingValues);

#endif
