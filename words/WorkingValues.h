// The working values behind the results: every coefficient, exponent,
// correction factor, passport value and allowance the pass leaves in the
// record, with its symbol and meaning, so a result can be traced back to
// the handbook tables.
#ifndef TOCH_WORDS_WORKING_VALUES_H
#define TOCH_WORDS_WORKING_VALUES_H

#include "core/CalcRecord.h"

#include <cstddef>
#include <string>
#include <vector>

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

// A line of the explanation that is no working value: an input as the
// stages read it, its value as FormatWorkingValue writes it.
struct ExplainedValue {
    const char* symbol;
    std::string value;
    const char* unit;
    const char* name;
    const char* meaningRu;
    const char* meaningEn;
};

// The inputs as the stages read them, as the explanation lists them first
std::vector<ExplainedValue> InputsAsRead(const CalcRecord& r);

// The whole explanation of the stages run on r, for the terminal: the
// inputs as the stages read them, the lathe's passport and every working value.
void AppendExplanation(std::string& text, const CalcRecord& r);

#endif
