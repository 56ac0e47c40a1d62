// Batch mode: jobs from CSV rows, results as CSV rows.
#ifndef TOCH_CLI_CSV_BATCH_H
#define TOCH_CLI_CSV_BATCH_H

#include "ExitCodes.h"

// How the CSV is written and read: as toch-calc writes it by default, or as
// a spreadsheet of a country with a decimal comma does.
struct CsvFormat {
    char separator = ',';        // between fields
    bool decimalComma = false;   // numbers written with a comma, read with a comma or a point
    bool byteOrderMark = false;  // the output starts with UTF-8's byte order mark
    bool fromCp1251 = false;     // the input is Windows-1251, not UTF-8
};

// Computes every row of the input (a file descriptor) onto standard output,
// which is flushed whenever the input makes toch-calc wait; messages go to
// standard error, each naming the input (inputName) and the line. With
// withWorkingValues every row also carries the working values behind its
// results. The output is UTF-8 in the format's separator and decimal sign.
ExitCode RunCsvBatch(int input, const char* inputName, bool withWorkingValues, const CsvFormat& format);

#endif
