// Exit status of toch-calc. Scripts test these, so the numbers are fixed.
#ifndef TOCH_CLI_EXIT_CODES_H
#define TOCH_CLI_EXIT_CODES_H

enum ExitCode {
    ExitOk              = 0,  // every job computed and passed the final check
    ExitRejectedInput   = 1,  // a job or CSV row failed the input checks (not computed)
    ExitUsage           = 2,  // bad command line, unreadable input, bad CSV header
    ExitCalculationFail = 3,  // every job computed, but one failed the final check
    ExitOutputFailure   = 4,  // standard output or the report could not be written
};

#endif
