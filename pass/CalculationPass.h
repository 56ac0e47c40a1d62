// One calculation of the job in a record: the stages in their fixed order,
// the results shown on the results page, and a final check that reports an
// unusable outcome in one error box.
#ifndef TOCH_CALCULATION_PASS_H
#define TOCH_CALCULATION_PASS_H

#include "Pages.h"
#include "core/CalcRecord.h"

// Reads the material and mode buttons of the input page into r, runs the
// stages, shows every result on the results page and, when the final
// check fails, shows the error box after them. Returns whether the check
// passed.
bool CalculationPass(CalcRecord& r, Pages& pages);

// The stages alone, for a record whose two codes are already set: the list
// entries found from the texts, every stage value cleared, the diameters
// parsed, then every stage from the operation kind to the main time, and
// the final check. A job that fails it gets no verdict on the lathe (an
// empty text). Returns whether it passed.
bool RunStages(CalcRecord& r);

// RunStages for a record whose list entries are already found (as
// FindListEntries finds them), as a batch that found them reading its
// texts has them.
bool RunStagesOnEntries(CalcRecord& r);

// The list entries the record's texts name, into the record: the first
// thing the stages do, before any of them compares them.
void FindListEntries(CalcRecord& r);

// Do the results of the last pass pass the final check: is each of them a
// finite number above zero?
bool ResultsValid(const CalcRecord& r);

// What the error box says when the final check fails, in three lines:
// the one text of that failure, which toch-calc writes too.
extern const char* const CalculationErrorBoxText;

#endif
