// One calculation of the job in the record: the stages in their fixed
// order, each result shown on the results page as soon as it is known, and
// a final check that reports an unusable outcome in one error box.
#ifndef TOCH_CALCULATION_PASS_H
#define TOCH_CALCULATION_PASS_H

void CalculationPass();

// The list entries the record's texts name, into the record: the first
// thing a pass does, before any stage compares them.
void FindListEntries();

// Do the seven tested results of the last pass pass the final check?
bool ResultsValid();

// Shows value in its three-decimal text in control controlId of the results page.
void ShowResult(int controlId, double value);

#endif
