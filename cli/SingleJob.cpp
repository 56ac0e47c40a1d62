#include "SingleJob.h"

#include "words/Diagnosis.h"
#include "HostSystem.h"
#include "MessageText.h"
#include "words/Messages.h"
#include "words/OutputBuffer.h"
#include "words/WorkingValues.h"
#include "core/ResultFields.h"
#include "core/TextNumber.h"
#include "pass/CalculationPass.h"
#include "report/ReportWriter.h"
#include "text/Cp1251.h"
#include "trace/Trace.h"

#include <cerrno>
#include <cstring>

// Labels stand in a column this many characters wide, numbers end at the next.
const std::size_t LabelWidth = 36;
const std::size_t NumberWidth = 12;

// What the window's error box says when the results fail the final check:
// first written in Russian, its Russian is the window's own words.
static const char* const CalculationErrorText =
    MessageId("Calculation error!!! Some input data are not entered or are entered wrongly");

// The results page, top to bottom: caption, value, unit.
static void AppendResults(std::string& out, const CalcRecord& r)
{
    for (const ResultField& field : ResultFields) {
        char number[NumberTextSize];
        std::string value = Cp1251ToUtf8(ResultText(r, field, number));
        if (*field.label) AppendPadded(out, field.label, LabelWidth);
        if (*field.unit) {
            for (std::size_t n = Utf8Length(value); n < NumberWidth; ++n) out += ' ';
            out += value;
            out += ' ';
            out += field.unit;
        } else {
            out += value;
        }
        out += '\n';
    }
}

// The report "Result.txt" anew at path; true when it is saved whole. A
// device or a pipe (/dev/stdout) is written in place, having no file to
// keep; a folder is opened so, to fail with its own reason.
static bool WriteReport(const CalcRecord& r, const char* path)
{
    static const FileCalls HostFiles = { OpenFile, MoveFileOver, RemoveFile, IsOtherThanFile };
    return WriteReportFile(r, path, HostFiles);
}

// The trace page at path, "-" for standard output; true when it is written whole.
static bool WriteTrace(const CalcRecord& r, const char* path)
{
    std::string page = TracePage(r);
    bool standardOutput = std::strcmp(path, "-") == 0;
    std::FILE* file = standardOutput ? stdout : OpenFile(path, "wb");
    if (!file) return false;
    bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
    written = std::fflush(file) == 0 && written;
    if (standardOutput) return written;
    return std::fclose(file) == 0 && written;
}

static bool StoreJob(const SingleJob& job, CalcRecord& r)
{
    BeginJob(r);
    bool good = true;
    std::string message;
    for (int column = 0; column < JobColumnCount; ++column) {
        const char* value = job.values[column];
        if (value && !StoreJobField(r, static_cast<JobColumn>(column), value, message)) {
            std::fprintf(stderr, "toch-calc: --%s: %s\n", JobColumns[column].optionName, message.c_str());
            good = false;
        }
    }
    JobColumn column;
    if (good && !CheckJobCombination(r, column, message)) {
        std::fprintf(stderr, "toch-calc: --%s: %s\n", JobColumns[column].optionName, message.c_str());
        good = false;
    }
    if (good) FinishJob(r);
    return good;
}

ExitCode RunSingleJob(const SingleJob& job)
{
    CalcRecord r;
    if (!StoreJob(job, r)) return ExitRejectedInput;
    bool valid = RunStages(r);

    // The trace on standard output takes the place of the results page.
    bool traceToStandardOutput = job.tracePath && std::strcmp(job.tracePath, "-") == 0;
    OutputBuffer out(stdout);
    if (!traceToStandardOutput) AppendResults(out.text, r);
    if (job.explain && !traceToStandardOutput) AppendExplanation(out.text, r);
    // "-" is standard output, as for --csv; the report follows the results.
    const bool reportToOutput = job.reportPath && std::strcmp(job.reportPath, "-") == 0;
    if (reportToOutput) out.text += ComposeReport(r);
    if (!FlushOutput(out)) {
        std::fprintf(stderr, "toch-calc: %s\n",
                     Filled(Translated("cannot write the results to standard output: %s"), { ErrorText(out.error) }).c_str());
        return ExitOutputFailure;
    }

    if (!valid) {
        std::fprintf(stderr, "toch-calc: %s\n", Translated(CalculationErrorText));
        std::fprintf(stderr, "toch-calc: %s\n", FailureReasons(r).c_str());
    }
    std::string warnings = Warnings(r);
    if (!warnings.empty()) std::fprintf(stderr, "toch-calc: %s\n", Filled(Translated("warning: %s"), { warnings }).c_str());
    if (job.reportPath && !reportToOutput) {
        errno = 0;
        if (!WriteReport(r, job.reportPath)) {
            std::string message = errno ? Filled(Translated("cannot write the report to %s: %s"),
                                                 { ShownText(job.reportPath), ErrorText(errno) })
                                        : Filled(Translated("cannot write the report to %s"), { ShownText(job.reportPath) });
            std::fprintf(stderr, "toch-calc: %s\n", message.c_str());
            return ExitOutputFailure;
        }
    }
    if (job.tracePath) {
        errno = 0;
        if (!WriteTrace(r, job.tracePath)) {
            std::string where = traceToStandardOutput ? Translated("standard output") : ShownText(job.tracePath);
            std::string message = errno ? Filled(Translated("cannot write the trace to %s: %s"), { where, ErrorText(errno) })
                                        : Filled(Translated("cannot write the trace to %s"), { where });
            std::fprintf(stderr, "toch-calc: %s\n", message.c_str());
            return ExitOutputFailure;
        }
    }
    return valid ? ExitOk : ExitCalculationFail;
}
