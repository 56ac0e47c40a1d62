// The passports of the lathes the calculator knows: the feeds their feed
// boxes offer, the spindle speeds of their gearboxes, and the main drive.
// Three are built in; a passport file read at start adds the planner's own
// (LathesFile.h). Once the program has started they do not change.
#ifndef TOCH_MACHINE_PASSPORT_H
#define TOCH_MACHINE_PASSPORT_H

#include "core/HandbookLookups.h"
#include "core/ListTexts.h"

// An ascending series of values a lathe offers, or for a stepless drive
// the two bounds of the range it offers
struct Series {
    const double* values;
    int           count;
    bool          stepless;  // any value from values[0] to values[1]
};

struct MachinePassport {
    const char* model;              // lathe-model list text, Windows-1251
    Series      longitudinalFeeds;  // mm/rev, along the axis
    Series      crossFeeds;         // mm/rev, across the axis
    Series      spindleSpeeds;      // 1/min
    double      motorPower;         // kW, main motor
    double      driveEfficiency;    // main drive
};

// The built-in lathes, in MachineModelList order
extern const MachinePassport MachinePassports[MachineModelCount];

// The known lathes are numbered from 0: the built-in ones in
// MachineModelList order, then those of the passport file in its order.
int KnownLatheCount();

// The number of the known lathe whose model text equals machineModel byte
// for byte, or NoListEntry.
int FindLathe(const char* machineModel);

// The passport of a known lathe, nullptr for NoListEntry.
const MachinePassport* PassportOf(int lathe);

// The passport whose model text equals machineModel byte for byte, or nullptr.
const MachinePassport* FindPassport(const char* machineModel);

// The value of the series that replaces value: the largest not above it,
// or on a stepless range the value itself; the top for a value above the
// top, the lowest for a positive value below the lowest. A value that is
// not a number, zero or negative comes back unchanged, so that the final
// check of the pass sees it.
double FitToSeries(double value, const Series& series);

// Notes the fitting of value, read as input, to series: the row is the
// index of the highest value of the series not above fitted, NoRow when
// the series had nothing for it (fitted is not above zero).
void NoteSeriesFit(HandbookLookups& notes, HandbookTable table, const Series& series, LookupInput input,
                   double value, double fitted);

#endif
