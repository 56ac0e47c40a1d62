// Which control of the two pages stands for what the calculation reads and
// shows: the work-material and mode radio buttons of the input page and
// the result fields of the results page. The window's pages serve the
// calculation through these; the tests' fake pages too, so they keep what
// the window would show, by control id.
#ifndef TOCH_PAGE_BINDING_H
#define TOCH_PAGE_BINDING_H

#include "core/CalcRecord.h"
#include "core/ResultFields.h"

// The radio button that chooses the material or the mode
int InputButtonId(WorkMaterial material);
int InputButtonId(MachiningMode mode);

// The control of the results page that shows the field
int ResultControlId(const ResultField& field);

#endif
