// The fixed texts of the input page's lists. Each list is a table of
// zero-padded entries as wide as the record field that receives the text,
// so every entry fits its field whole. Stages compare the record's texts
// with these, byte for byte.
#ifndef TOCH_LIST_TEXTS_H
#define TOCH_LIST_TEXTS_H

#include "CalcRecord.h"

#include <cstring>

enum CutterTypeIndex { ThroughTurningCutter, FacingCutter, BoringCutter, PartingOffCutter, GroovingCutter };
enum ToolGradeIndex  { T5K10, T15K6, T30K4, R6M5, R18, VK3, VK4, VK6, VK8 };
enum BlankTypeIndex  { RolledStock, Forging, NormalCasting };

enum { CutterTypeCount = 5, ToolGradeCount = 9, MachineModelCount = 3, RoughnessCount = 6, BlankTypeCount = 3 };

// Grades offered for steels and for cast irons: ranges of ToolGradeList
enum { SteelGradeFirst = T5K10, SteelGradeLast = R18, CastIronGradeFirst = R6M5, CastIronGradeLast = VK8 };

extern const char* const CutterTypeList[CutterTypeCount];
extern const char* const ToolGradeList[ToolGradeCount];
extern const char* const MachineModelList[MachineModelCount];
extern const char* const RoughnessList[RoughnessCount];
extern const char* const BlankTypeList[BlankTypeCount];

// What the third dimension of the job is for each cutter type, by
// CutterTypeIndex: the length of the machined surface, the facing
// allowance h or the width b of the cutter (or groove), all in mm.
struct ExtentMeaning {
    const char* inputLabel;     // label of its field on the input page
    const char* reportCaption;  // caption of its line in the report
};
extern const ExtentMeaning ExtentMeanings[CutterTypeCount];

// Texts the work-material and mode radio buttons carry
extern const char* const WorkMaterialButtonText[5];   // by WorkMaterial code, [0] empty
extern const char* const WorkMaterialReportText[5];   // the same in lower case, for the report
extern const char* const RoughingButtonText;
extern const char* const FinishingButtonText;

// Index of the entry of list that text equals byte for byte, or NoListEntry.
template <int Count>
int FindListEntry(const char* const (&list)[Count], const char* text)
{
    for (int i = 0; i < Count; ++i)
        if (std::strcmp(text, list[i]) == 0) return i;
    return NoListEntry;
}

// The groupings the stages share; cutters and grades by list-entry index,
// NoListEntry belonging to none

inline bool IsTurningCutter(int cutterType)  // through-turning, boring, facing
{
    return cutterType == ThroughTurningCutter || cutterType == BoringCutter || cutterType == FacingCutter;
}

inline bool IsCutOffCutter(int cutterType)  // parting-off, grooving
{
    return cutterType == PartingOffCutter || cutterType == GroovingCutter;
}

// Through-turning and boring feed along the axis and take the lathe's
// longitudinal feeds; facing, parting-off and grooving feed across it and
// take its cross feeds.
inline bool FeedsAlongAxis(int cutterType)
{
    return cutterType == ThroughTurningCutter || cutterType == BoringCutter;
}

inline bool FeedsAcrossAxis(int cutterType)
{
    return cutterType == FacingCutter || IsCutOffCutter(cutterType);
}

inline bool IsHighSpeedSteelGrade(int toolGrade)  // Р6М5 or Р18; anything else is hard alloy
{
    return toolGrade == R6M5 || toolGrade == R18;
}

inline bool IsSteel(WorkMaterial material)
{
    return material == CarbonSteel || material == ChromiumSteel;
}

inline bool IsCastIron(WorkMaterial material)
{
    return material == GreyCastIron || material == MalleableCastIron;
}

#endif
