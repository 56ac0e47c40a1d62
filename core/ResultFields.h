// The results of a pass, in the order the stages work them out and the
// results page shows them top to bottom: one list for every front end.
// toch-calc and the help take it as it is; the window ties each field to
// its control in ui/PageBinding.cpp.
#ifndef TOCH_RESULT_FIELDS_H
#define TOCH_RESULT_FIELDS_H

#include "CalcRecord.h"

#include <string_view>

struct ResultField {
    const char*               csvName;  // toch-calc's output column
    const char*               label;    // caption on the results page, UTF-8 (empty: none)
    const char*               unit;     // unit beside the field, UTF-8 (empty: none)
    double StageValues::*     number;   // a number shown with three decimals, or nullptr
    const char* StageValues::*text;     // a text shown as it is, or nullptr
};

enum { ResultFieldCount = 10 };
extern const ResultField ResultFields[ResultFieldCount];

// The text of the field as the page shows it, Windows-1251: a number is
// written into numberText (NumberTextSize bytes); a text the record lacks
// (the operation of an unknown cutter) is empty.
std::string_view ResultText(const CalcRecord& r, const ResultField& field, char* numberText);

#endif
