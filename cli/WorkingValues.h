// The working values behind the results: every coefficient, exponent,
// correction factor, passport value and allowance the pass leaves in the
// record, with its symbol and meaning, so a result can be traced back to
// the handbook tables.
#ifndef TOCH_CLI_WORKING_VALUES_H
#define TOCH_CLI_WORKING_VALUES_H

#include "core/CalcRecord.h"

#include <cstddef>
#include <string>

struct WorkingValue {
    double CalcRecord::* field;
    const char*          name;       // record field, also the CSV column
    const char*          symbol;     // handbook symbol, UTF-8
    const char*          unit;       // UTF-8, empty for a pure number
    const char*          meaningRu;  // UTF-8
    const char*          meaningEn;
    const char*          stage;      // heading of the stage that leaves it, UTF-8
    bool                 isResult;   // also a field of the results page
};

enum { WorkingValueCount = 36 };
extern const WorkingValue WorkingValues[WorkingValueCount];

// Longest text FormatWorkingValue writes, terminating zero included.
enum { WorkingValueTextSize = 32 };

// The value as --explain shows it, in UTF-8: up to ten significant digits,
// the results page's word for a value that is not finite. Returns the length.
std::size_t FormatWorkingValue(double value, char* text);

// The whole explanation of the stages run on r, for the terminal: the
// inputs as the stages read them, the lathe's passport and every working value.
void AppendExplanation(std::string& text, const CalcRecord& r);

#endif
