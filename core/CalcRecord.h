// The calculation record: every input of the job, the two codes the pass
// sets, and every value the stages of the pass work out.
//
// Texts are Windows-1251, zero-terminated, in arrays one byte longer than
// the number of characters the input page takes from its control.
#ifndef TOCH_CALC_RECORD_H
#define TOCH_CALC_RECORD_H

#include "HandbookLookups.h"

enum WorkMaterial : int {
    NoWorkMaterial    = 0,   // before the first pass
    CarbonSteel       = 1,
    ChromiumSteel     = 2,
    GreyCastIron      = 3,
    MalleableCastIron = 4
};

enum MachiningMode : int {
    NoMachiningMode = 0,     // before the first pass
    Roughing        = 3,
    Finishing       = 4
};

// What the input page mirrors, in the order the page reads its controls.
struct JobInputs {
    char   extentText[8];        // length, allowance h or cutter width b, mm (raw text)
    char   partDiameterText[8];  // part diameter D, mm (raw text)
    char   blankDiameterText[8]; // blank diameter D0, mm (raw text)
    char   noseRadiusText[4];    // nose radius r, mm (raw text)
    double noseRadius;           // r, mm, parsed from noseRadiusText by the page
    char   cutterType[10];       // cutter-type list text, or empty
    char   blankType[30];        // blank-type list text, or empty
    char   toolGrade[6];         // tool-grade list text, or empty
    char   machineModel[16];     // lathe-model list text, or empty
    char   roughnessText[5];     // Ra list text, micrometres, or empty
    double materialStrength;     // tensile strength, MPa (steels) or hardness, HB (cast irons)
    int    clearanceAngle;       // alpha, degrees (report only)
    int    rakeAngle;            // gamma, degrees
    int    inclinationAngle;     // lambda, degrees (report only)
    int    approachAngle;        // phi, degrees
    int    minorApproachAngle;   // phi1, degrees
};

// noseRadius from noseRadiusText: the one parse of that field, which every
// front end makes as it takes the text (the window at once, on each read).
void ParseNoseRadius(JobInputs& in);

// Everything a stage of the pass writes. The pass clears all of it before
// its first stage, so no result can come from an earlier job.
struct StageValues {
    // Operation kind and depth of cut
    const char* operationKind;        // name of the operation, nullptr for an unknown cutter
    double depthOfCut;                // t, mm
    double travelLength;              // L, mm

    // Feed: the handbook value, then the one the lathe offers
    double handbookFeed;              // S, mm/rev, from the handbook table, before fitting
    double feed;                      // S, mm/rev, fitted to the lathe

    // Lathe drive, copied from the passport
    double motorPower;                // kW
    double driveEfficiency;           // dimensionless

    // Cutting speed
    double speedMaterialGroupFactor;  // Kg (steels)
    double speedMaterialExponent;     // nv
    double speedMaterialFactor;       // Kmv
    double speedSurfaceFactor;        // Kpv
    double speedToolGradeFactor;      // Kiv
    double speedApproachFactor;       // K phi v
    double speedMinorApproachFactor;  // K phi1 v
    double speedNoseRadiusFactor;     // Krv
    double speedCorrection;           // Kv, product of the six factors
    double speedCoefficient;          // Cv
    double speedDepthExponent;        // x
    double speedFeedExponent;         // y
    double toolLifeExponent;          // m
    double cuttingSpeed;              // V, m/min

    // Spindle speed
    double spindleSpeed;              // n, 1/min, fitted to the lathe
    double actualSpeed;               // m/min at the fitted n

    // Cutting force
    double forceCoefficient;          // Cp
    double forceDepthExponent;        // x
    double forceFeedExponent;         // y
    double forceSpeedExponent;        // n
    double forceMaterialExponent;     // n sigma
    double forceMaterialFactor;       // Kmp
    double forceApproachFactor;       // K phi p
    double forceRakeFactor;           // K gamma p
    double forceNoseRadiusFactor;     // Krp
    double forceCorrection;           // Kp, product of the four factors
    double cuttingForce;              // Pz, N

    // Power
    double cuttingPower;              // N, kW
    const char* verdict;              // whether the lathe's drive delivers N, in words

    // Main time
    double approachAllowance;         // y, mm, run-in plus overrun
    double mainTime;                  // T0, min
};

// Value of a list-entry index for a text that is no entry of its list
const int NoListEntry = -1;

// The entries of the input lists that the record's texts name, found once
// at the start of every pass, so the stages compare numbers, not texts.
// Each is an index in its list (ListTexts.h), or NoListEntry.
struct ListEntries {
    int cutterTypeIndex   = NoListEntry;  // CutterTypeList
    int toolGradeIndex    = NoListEntry;  // ToolGradeList
    int machineModelIndex = NoListEntry;  // the known lathes (machine/MachinePassport.h)
    int blankTypeIndex    = NoListEntry;  // BlankTypeList
    int roughnessIndex    = NoListEntry;  // RoughnessList
};

struct CalcRecord : JobInputs, ListEntries, StageValues {
    WorkMaterial  workMaterial;       // from the material radio buttons
    MachiningMode machiningMode;      // from the mode radio buttons
    double        partDiameter;       // D, mm, parsed from partDiameterText
    double        blankDiameter;      // D0, mm, parsed from blankDiameterText
    HandbookLookups lookups;          // the tables the last pass consulted
};

#endif
