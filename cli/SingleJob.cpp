#include "SingleJob.h"

#include "OutputBuffer.h"
#include "ResultCapture.h"
#include "WorkingValues.h"
#include "core/Cp1251.h"
#include "report/ReportWriter.h"

#include <cerrno>
#include <cstring>

// Labels stand in a column this many characters wide, numbers end at the next.
const std::size_t LabelWidth = 36;
const std::size_t NumberWidth = 12;

// The results page, top to bottom: caption, value, unit.
static void AppendResults(OutputBuffer& out)
{
    for (int field = 0; field < ResultFieldCount; ++field) {
        const ResultFieldInfo& info = ResultFields[field];
        std::string value = Cp1251ToUtf8(resultTexts[field].View());
        if (*info.label) AppendPadded(out, info.label, LabelWidth);
        if (*info.unit) {
            for (std::size_t n = Utf8Length(value); n < NumberWidth; ++n) Append(out, ' ');
            Append(out, value);
            Append(out, ' ');
            Append(out, info.unit);
        } else {
            Append(out, value);
        }
        Append(out, '\n');
    }
}

static bool StoreJob(const SingleJob& job)
{
    BeginJob();
    bool good = true;
    std::string message;
    for (int column = 0; column < JobColumnCount; ++column) {
        const char* value = job.values[column];
        if (value && !StoreJobField(static_cast<JobColumn>(column), value, message)) {
            std::fprintf(stderr, "toch-calc: --%s: %s\n", JobColumns[column].optionName, message.c_str());
            good = false;
        }
    }
    JobColumn column;
    if (good && !CheckJobCombination(column, message)) {
        std::fprintf(stderr, "toch-calc: --%s: %s\n", JobColumns[column].optionName, message.c_str());
        good = false;
    }
    if (good) FinishJob();
    return good;
}

ExitCode RunSingleJob(const SingleJob& job)
{
    if (!StoreJob(job)) return ExitRejectedInput;
    RunCalculationPass();

    OutputBuffer out(stdout, 1 << 14);
    AppendResults(out);
    if (job.explain) AppendExplanation(out);
    if (!FlushOutput(out)) {
        std::fprintf(stderr, "toch-calc: cannot write the results to standard output: %s\n", std::strerror(out.error));
        return ExitOutputFailure;
    }

    if (errorBoxShown) {
        std::string text = Cp1251ToUtf8(errorBoxText);
        for (char& c : text)
            if (c == '\n') c = ' ';
        std::fprintf(stderr, "toch-calc: %s\n", text.c_str());
    }
    if (job.reportPath) {
        errno = 0;
        if (!WriteReportFile(job.reportPath)) {
            std::fprintf(stderr, "toch-calc: cannot write the report to %s%s%s\n", job.reportPath,
                         errno ? ": " : "", errno ? std::strerror(errno) : "");
            return ExitOutputFailure;
        }
    }
    return errorBoxShown ? ExitCalculationFail : ExitOk;
}
