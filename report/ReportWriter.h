// The report "Result.txt": the job's inputs and five results in a fixed
// layout, Windows-1251 with CR LF line ends on every platform.
#ifndef TOCH_REPORT_WRITER_H
#define TOCH_REPORT_WRITER_H

#include <string>

// The bytes of the report on the record as it stands.
std::string ComposeReport();

// Writes the report anew to path; true when the file was created, written
// and closed without error.
bool WriteReportFile(const char* path);

// Writes "Result.txt" in the working directory.
bool ReportWriter();

#endif
