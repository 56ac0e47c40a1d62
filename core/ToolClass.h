// Tables that depend on the tool material tell high-speed steel from hard
// alloy, or serve both alike.
#ifndef TOCH_TOOL_CLASS_H
#define TOCH_TOOL_CLASS_H

#include "ListTexts.h"

enum ToolClass { AnyToolClass, HighSpeedSteelTool, HardAlloyTool };

inline bool ToolClassMatches(ToolClass rowClass, int toolGrade)
{
    if (rowClass == AnyToolClass) return true;
    return (rowClass == HighSpeedSteelTool) == IsHighSpeedSteelGrade(toolGrade);
}

// A row that serves one work material or a range of them
inline bool MaterialInRange(WorkMaterial material, WorkMaterial first, WorkMaterial last)
{
    return material >= first && material <= last;
}

#endif
