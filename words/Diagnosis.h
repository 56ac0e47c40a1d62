// Why a job failed the final check, and what the lathe changed that the
// planner should know, in words (Russian, UTF-8) made from the values the
// pass left and the tables it noted looking up.
#ifndef TOCH_WORDS_DIAGNOSIS_H
#define TOCH_WORDS_DIAGNOSIS_H

#include "core/CalcRecord.h"

#include <string>

// Each value of the final check that fails, in the order the stages work
// them out, with what it is (zero, below zero, infinite, not a number) and
// what made it so: the handbook table that had no row and the inputs it
// was looked up by, or the inputs it is worked out from. Items are joined
// by "; ". Empty when the results pass the check.
std::string FailureReasons(const CalcRecord& r);

// Where the lathe's series lifted the spindle speed or the feed above the
// computed one (a value below the lathe's lowest), so that the lathe runs
// faster than the handbook asks, and by how much. Empty when it did not.
std::string Warnings(const CalcRecord& r);

// The nine values of the final check, in the order the stages work them
// out: what each is, its value, and when it fails, what it is and what made
// it so, as FailureReasons gives it ("ноль — в таблице ...").
enum { FinalCheckValueCount = 9 };
struct FinalCheckItem {
    std::string name;     // "подача S"
    const char* unit;
    double      value;
    bool        passes;
    std::string reasons;  // empty when it passes
};
FinalCheckItem FinalCheckValue(const CalcRecord& r, int index);

// The name of a table as the help's text gives it, in the user's language;
// in Russian in the form "в ..." and "по ..." take: "таблице подач для
// черновой обработки сталей".
const char* HandbookTableName(HandbookTable table);

// The inputs a table was looked up by, in words: "D = 50 мм, t = 2.5 мм".
std::string LookupInputsText(const TableLookup& lookup, const CalcRecord& r);

// The id of the help page's table that table names, as the help marks it.
const char* HandbookTableHelpId(HandbookTable table);

#endif
