// The job columns in process: a list text stored from a column must name
// the same list entry that the stages find from the record's text, and
// the columns must take the same texts however often they are prepared.
#include "JobColumns.h"

#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "pass/CalculationPass.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Stores texts through StoreJobField into fresh records and compares the outcome with the core's
// own search and with the lists themselves. ListColumn ties a column to its list, the list's
// length and the index field the column fills, so one loop can serve them all. PrepareJobColumns
// has to run before the columns are used, and BeginJob before a field is stored in a record. The
// second test works from AcceptedTexts instead, cutting it into single texts and storing each.
struct ListColumn {
    JobColumn   column;
    const char* const* entries;
    int         count;
    // A pointer to member, applied to a CalcRecord, which carries the ListEntries fields as its
    // base.
    int ListEntries::*entry;
};

// Takes the list by reference to array so that Count is deduced from it; the length cannot drift
// from the list, as a number written by hand could.
template <int Count>
static ListColumn ColumnOf(JobColumn column, const char* const (&list)[Count], int ListEntries::*entry)
{
    return ListColumn{ column, list, Count, entry };
}

static std::vector<ListColumn> ListColumns()
{
    return {
        ColumnOf(CutterTypeColumn, CutterTypeList, &ListEntries::cutterTypeIndex),
        ColumnOf(ToolGradeColumn, ToolGradeList, &ListEntries::toolGradeIndex),
        ColumnOf(MachineModelColumn, MachineModelList, &ListEntries::machineModelIndex),
        ColumnOf(BlankTypeColumn, BlankTypeList, &ListEntries::blankTypeIndex),
        ColumnOf(RoughnessColumn, RoughnessList, &ListEntries::roughnessIndex),
    };
}

TEST(JobColumns, ListTextsNameTheEntriesThePassFinds)
{
    PrepareJobColumns();
    for (const ListColumn& list : ListColumns()) {
        for (int i = -1; i < list.count; ++i) {  // -1: the empty text
            // The lists are in Windows-1251, while a column takes UTF-8 as read from a CSV file.
            std::string text = i < 0 ? "" : Cp1251ToUtf8(list.entries[i]);
            CalcRecord r{};
            BeginJob(r);
            std::string message;
            ASSERT_TRUE(StoreJobField(r, list.column, text, message)) << text << ": " << message;
            // Must be read before FindListEntries, which sets the same field from the record's
            // text; read afterwards, the field would be compared with itself.
            int stored = r.*list.entry;
            FindListEntries(r);
            EXPECT_EQ(stored, r.*list.entry) << JobColumns[list.column].csvName << " " << text;
            // The index must also be the entry's own position, so a text that occurs twice in a
            // list would fail at its second place.
            EXPECT_EQ(stored, i < 0 ? NoListEntry : i) << JobColumns[list.column].csvName << " " << text;
        }
    }
}

// Every text --help lists for a column, one by one
static std::vector<std::string> AcceptedTextsOf(JobColumn column)
{
    std::vector<std::string> texts;
    std::string list = AcceptedTexts(column);
    // For "a, b" the first pass finds the separator at 1, takes "a" and moves to 3; the second
    // finds none, takes "b" up to the size 4 and moves to 6, which ends the loop. An empty list
    // gives no texts.
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find(", ", start);
        if (end == std::string::npos) end = list.size();
        texts.push_back(list.substr(start, end - start));
        start = end + 2;
    }
    return texts;
}

// Under AddressSanitizer this also catches lookups that read what an
// earlier preparation left behind.
TEST(JobColumns, PreparedAgainTheyTakeTheSameTexts)
{
    PrepareJobColumns();
    std::string once[JobColumnCount];
    // Kept as separate strings, so preparing the columns again cannot change what the later texts
    // are compared with.
    for (int column = 0; column < JobColumnCount; ++column) once[column] = AcceptedTexts(JobColumn(column));
    PrepareJobColumns();
    PrepareJobColumns();

    const JobColumn choiceColumns[] = { CutterTypeColumn, ToolGradeColumn, MachineModelColumn, WorkMaterialColumn,
                                        MachiningModeColumn, BlankTypeColumn, RoughnessColumn };
    for (JobColumn column : choiceColumns) {
        EXPECT_EQ(AcceptedTexts(column), once[column]) << JobColumns[column].csvName;
        std::vector<std::string> texts = AcceptedTextsOf(column);
        EXPECT_FALSE(texts.empty()) << JobColumns[column].csvName;
        for (const std::string& text : texts) {
            CalcRecord r{};
            BeginJob(r);
            std::string message;
            EXPECT_TRUE(StoreJobField(r, column, text, message)) << text << ": " << message;
        }
        CalcRecord r{};
        BeginJob(r);
        std::string message;
        // The refusal must be reported through the message as well as the result, and the message
        // must begin with the reason.
        EXPECT_FALSE(StoreJobField(r, column, "nothing of the list", message));
        EXPECT_EQ(message.find("unknown text"), 0u) << message;
    }
}
