// The hand-checked jobs: each as a user types and picks it on the input
// page, with the results the results page must show, worked out by hand
// from the handbook formulas and tables, and the golden report where one is
// kept. The tests of the calculation, the report, the window and toch-calc
// take their whole jobs from here, and the help's worked example is one of
// them, so the shipped page shows a job the tests hold. Texts are
// Windows-1251, as the program keeps them; toch-calc's tests convert them
// to its UTF-8.
#ifndef TOCH_JOBS_HAND_CHECKED_JOBS_H
#define TOCH_JOBS_HAND_CHECKED_JOBS_H

#include "core/CalcRecord.h"

// A job as typed: every field as its text, the radio buttons as the codes
// they stand for (NoWorkMaterial, NoMachiningMode: none checked).
struct Job {
    const char*   cutterType = "";
    const char*   toolGrade = "";
    const char*   machineModel = "";
    WorkMaterial  material = CarbonSteel;
    const char*   strength = "";
    MachiningMode mode = Roughing;
    const char*   blankType = "";
    const char*   roughness = "";
    const char*   partDiameter = "";
    const char*   blankDiameter = "";
    const char*   extent = "";
    const char*   rakeAngle = "";
    const char*   clearanceAngle = "";
    const char*   inclinationAngle = "";
    const char*   approachAngle = "";
    const char*   minorApproachAngle = "";
    const char*   noseRadius = "";
};

// The texts of the results page, top to bottom
struct ShownResults {
    const char* operationKind;
    const char* depthOfCut;
    const char* feed;
    const char* cuttingSpeed;
    const char* spindleSpeed;
    const char* actualSpeed;
    const char* cuttingForce;
    const char* cuttingPower;
    const char* verdict;
    const char* mainTime;
};

struct HandCheckedJob {
    const char*  name;
    Job          job;
    bool         valid;         // passes the final check
    ShownResults shown;         // for a valid job; for a failed one the first two only
    const char*  reportGolden;  // file name under tests/, or nullptr
};

enum HandCheckedJobName {
    ThroughTurningSteel16K20,
    ThroughTurningSteel16K20Window,
    GroovingGreyIron16K20,
    GroovingGreyIron16B16P,
    FinishingHighSpeedSteel16K20,
    FacingChromiumSteel16B16P,
    FacingChromiumSteelHighSpeedSteel1G340,
    HeavyTurning1G340,
    HeavyTurningBeyond16B16P,
    PartingMalleableIron16K20,
    BoringNegativeDepth,
    HandCheckedJobCount
};

extern const HandCheckedJob HandCheckedJobs[HandCheckedJobCount];

// The job of a name, for tests that start from it and change a field.
inline const Job& JobOf(HandCheckedJobName name) { return HandCheckedJobs[name].job; }

// The job's typed fields into the record as the input page reads them (its
// whole numbers, the nose radius); the radio buttons are the caller's.
void EnterTypedFields(JobInputs& inputs, const Job& job);

#endif
