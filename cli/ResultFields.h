// The fields of the results page as toch-calc prints them: from the record,
// with the page's captions and units, in its order top to bottom.
#ifndef TOCH_CLI_RESULT_FIELDS_H
#define TOCH_CLI_RESULT_FIELDS_H

#include "core/CalcRecord.h"

#include <string_view>

struct ResultField {
    const char*               csvName;  // output column
    const char*               label;    // caption on the results page, UTF-8 (empty: none)
    const char*               unit;     // unit beside the field, UTF-8 (empty: none)
    double StageValues::*     number;   // a number the page shows with three decimals, or nullptr
    const char* StageValues::*text;     // a text the page shows as it is, or nullptr
};

enum { ResultFieldCount = 10 };
extern const ResultField ResultFields[ResultFieldCount];

// The text of the field as the page shows it, Windows-1251: a number is
// written into numberText (NumberTextSize bytes); a text the record lacks
// (the operation of an unknown cutter) is empty.
std::string_view ResultText(const CalcRecord& r, const ResultField& field, char* numberText);

#endif
