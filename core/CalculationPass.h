// One calculation of the job in the record: the stages in their fixed
// order, each result shown on the results page as soon as it is known, and
// a final check that reports an unusable outcome in one error box.
#ifndef TOCH_CALCULATION_PASS_H
#define TOCH_CALCULATION_PASS_H

#include "CalcRecord.h"

void CalculationPass();

// The same pass for a record whose list entries are already found from its
// texts, by a caller that matched the texts itself: CalculationPass is
// FindListEntries and then this.
void CalculationPassFromListEntries();

// The material and mode radio buttons of the input page, in the order the
// pass queries them, and the codes they stand for.
struct MaterialButton {
    int          buttonId;
    WorkMaterial material;
};
struct ModeButton {
    int           buttonId;
    MachiningMode mode;
};
extern const MaterialButton MaterialButtons[4];
extern const ModeButton     ModeButtons[2];

// The list entries the record's texts name, into the record: the first
// thing a pass does, before any stage compares them.
void FindListEntries();

// Do the seven tested results of the last pass pass the final check?
bool ResultsValid();

// Shows value in its three-decimal text in control controlId of the results page.
void ShowResult(int controlId, double value);

#endif
