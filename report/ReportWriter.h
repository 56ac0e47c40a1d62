// The report "Result.txt": the job's inputs and five results in a fixed
// layout, Windows-1251 with CR LF line ends on every platform.
#ifndef TOCH_REPORT_WRITER_H
#define TOCH_REPORT_WRITER_H

#include "core/CalcRecord.h"

#include <string>

// The report's name, in the working directory
extern const char ReportFileName[];

// The bytes of the report on the record as it stands.
std::string ComposeReport(const CalcRecord& r);

// Writes the report anew to path; true when the file was created, written
// and closed without error.
bool WriteReportFile(const CalcRecord& r, const char* path);

// Writes ReportFileName in the working directory.
bool ReportWriter(const CalcRecord& r);

#endif
