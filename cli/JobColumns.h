// The seventeen inputs of a job, as CSV columns and as command-line
// options: their names, what each accepts, and how a checked text goes into
// a calculation record. A text is checked as strictly as the window would
// need to take it whole: what the window would cut, misread or refuse is
// rejected here with a message.
#ifndef TOCH_CLI_JOB_COLUMNS_H
#define TOCH_CLI_JOB_COLUMNS_H

#include "core/CalcRecord.h"

#include <string>
#include <string_view>

enum JobColumn {
    CutterTypeColumn, ToolGradeColumn, MachineModelColumn, WorkMaterialColumn, MaterialStrengthColumn,
    MachiningModeColumn, BlankTypeColumn, RoughnessColumn, PartDiameterColumn, BlankDiameterColumn,
    ExtentColumn, RakeAngleColumn, ClearanceAngleColumn, InclinationAngleColumn, ApproachAngleColumn,
    MinorApproachAngleColumn, NoseRadiusColumn,
    JobColumnCount
};

struct JobColumnInfo {
    const char* csvName;     // CSV column
    const char* optionName;  // command-line option, without the leading "--"
    const char* meaning;     // for --help
};
extern const JobColumnInfo JobColumns[JobColumnCount];

// Makes the UTF-8 forms of the list texts, before any job; a later call
// makes the same again.
void PrepareJobColumns();   // after the passport file of --lathes, if any, is read

// Starts a job in r: an empty record with carbon steel and roughing, as on
// a fresh input page.
void BeginJob(CalcRecord& r);

// Takes the UTF-8 text of one input into r, and for a list text also the
// list entry it names. False, with the reason in message, when the text is
// not one the input page would take. With decimalComma a decimal number
// and a roughness may have a comma for the point (12,5; 1,25), as
// spreadsheets write them.
bool StoreJobField(CalcRecord& r, JobColumn column, std::string_view text, std::string& message,
                   bool decimalComma = false);

// Checks what depends on several inputs, after every field is stored: a
// tool grade must be one the grade list offers for the work material.
// False, with the column and the reason, when it is not.
bool CheckJobCombination(const CalcRecord& r, JobColumn& column, std::string& message);

// Ends a job: the nose radius parsed as the input page parses it.
void FinishJob(CalcRecord& r);

// The accepted texts of a column, for --help: "a, b, c".
std::string AcceptedTexts(JobColumn column);

#endif
