// The report "Result.txt": the job's inputs and five results in a fixed
// layout, Windows-1251 with CR LF line ends on every platform.
#ifndef TOCH_REPORT_WRITER_H
#define TOCH_REPORT_WRITER_H

#include "core/CalcRecord.h"

#include <cstdio>
#include <string>

// The report's name, in the working directory
extern const char ReportFileName[];

// The bytes of the report on the record as it stands.
std::string ComposeReport(const CalcRecord& r);

// What saving a file asks of the system it runs on, which differs between
// Windows and Linux: open as std::fopen does, move a complete file over
// another in one step (replacing it), remove a file. Each sets errno on a
// failure where it can. writtenInPlace, where given, tells a path with
// something other than a file at it (a device, a pipe), which has no file
// to keep and is written as it is.
struct FileCalls {
    std::FILE* (*open)(const char* path, const char* mode);
    bool (*moveOver)(const char* from, const char* to);
    int (*remove)(const char* path);
    bool (*writtenInPlace)(const char* path);
};

// Writes bytes to a new file beside path and moves it over path only once
// written and closed, so a failure (a full disk) leaves the file at path
// as it was and removes the new one. True when saved.
bool SaveWhole(const std::string& bytes, const char* path, const FileCalls& calls);

// Writes the report anew to path in that way, or in place where
// calls.writtenInPlace says so: the one writer of the report's file, for
// the window and toch-calc.
bool WriteReportFile(const CalcRecord& r, const char* path, const FileCalls& calls);

// Writes ReportFileName in the working directory.
bool ReportWriter(const CalcRecord& r, const FileCalls& calls);

#endif
