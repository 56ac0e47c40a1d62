// The job columns in process: a list text stored from a column must name
// the same list entry that the pass finds from the record's text.
#include "JobColumns.h"

#include "core/CalcRecord.h"
#include "core/CalculationPass.h"
#include "core/Cp1251.h"
#include "core/ListTexts.h"

#include <gtest/gtest.h>

struct ListColumn {
    JobColumn   column;
    const char* entries;  // the list's entries, each width bytes
    int         count, width;
    int ListEntries::*entry;
};

template <int Count, int Width>
static ListColumn ColumnOf(JobColumn column, const char (&list)[Count][Width], int ListEntries::*entry)
{
    return ListColumn{ column, &list[0][0], Count, Width, entry };
}

TEST(JobColumns, ListTextsNameTheEntriesThePassFinds)
{
    PrepareJobColumns();
    const ListColumn columns[] = {
        ColumnOf(CutterTypeColumn, CutterTypeList, &ListEntries::cutterTypeIndex),
        ColumnOf(ToolGradeColumn, ToolGradeList, &ListEntries::toolGradeIndex),
        ColumnOf(MachineModelColumn, MachineModelList, &ListEntries::machineModelIndex),
        ColumnOf(BlankTypeColumn, BlankTypeList, &ListEntries::blankTypeIndex),
        ColumnOf(RoughnessColumn, RoughnessList, &ListEntries::roughnessIndex),
    };
    for (const ListColumn& list : columns) {
        for (int i = -1; i < list.count; ++i) {  // -1: the empty text
            std::string text = i < 0 ? "" : Cp1251ToUtf8(list.entries + i * list.width);
            BeginJob();
            std::string message;
            ASSERT_TRUE(StoreJobField(list.column, text, message)) << text << ": " << message;
            int stored = calcRecord.*list.entry;
            FindListEntries();
            EXPECT_EQ(stored, calcRecord.*list.entry) << JobColumns[list.column].csvName << " " << text;
            EXPECT_EQ(stored, i < 0 ? NoListEntry : i) << JobColumns[list.column].csvName << " " << text;
        }
    }
}
