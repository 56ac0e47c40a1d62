// Batch mode: jobs from CSV rows, results as CSV rows.
#ifndef TOCH_CLI_CSV_BATCH_H
#define TOCH_CLI_CSV_BATCH_H

#include "ExitCodes.h"

// How the CSV is written: as toch-calc writes it by default, or as a
// spreadsheet of a country with a decimal comma reads it; and what is told
// of the input, whose separator and encoding are otherwise found.
struct CsvFormat {
    char separator = ',';        // between the output's fields
    bool decimalComma = false;   // numbers written with a comma
    bool byteOrderMark = false;  // the output starts with UTF-8's byte order mark
    char inputSeparator = 0;     // between the input's fields; 0: found from the header
    bool encodingGiven = false;  // the input's encoding told: fromCp1251 holds
    bool fromCp1251 = false;     // the input is Windows-1251, not UTF-8
};

// Computes every row of the input (a file descriptor) onto standard output,
// which is flushed whenever the input makes toch-calc wait; messages go to
// standard error, each naming the input (inputName) and the line. Every
// row goes out in its place, with the input's columns in their order and
// then the results; a rejected row has empty results and says why in its
// error column. With withWorkingValues every row also carries the working
// values behind its results. The output is UTF-8 in the format's separator
// and decimal sign.
ExitCode RunCsvBatch(int input, const char* inputName, bool withWorkingValues, const CsvFormat& format);

#endif
