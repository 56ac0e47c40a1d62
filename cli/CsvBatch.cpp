#include "CsvBatch.h"

#include "CsvReader.h"
#include "JobColumns.h"
#include "MessageText.h"
#include "OutputBuffer.h"
#include "WorkingValues.h"
#include "core/ResultFields.h"
#include "core/TextNumber.h"
#include "pass/CalculationPass.h"
#include "text/Cp1251.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Where the columns of the input are
struct ColumnLayout {
    std::size_t              jobColumnField[JobColumnCount];  // input field of each job column
    std::vector<std::size_t> otherFields;                      // input fields passed through
    std::vector<std::string> names;                            // of every input field, from the header
    char                     separator;                        // between the fields
};

static const std::size_t NoField = static_cast<std::size_t>(-1);

// inputName is as a message shows it.
static void Report(const std::string& inputName, long line, const std::string& message)
{
    std::fprintf(stderr, "toch-calc: %s:%ld: %s\n", inputName.c_str(), line, message.c_str());
}

static bool HasSemicolon(const std::vector<std::string_view>& fields)
{
    for (std::string_view field : fields)
        if (field.find(';') != std::string_view::npos) return true;
    return false;
}

// Why a header or row (what) that holds ';' may not have been split: it
// was meant to be separated by semicolons.
static std::string SemicolonHint(const char* what, const std::vector<std::string_view>& fields, char separator)
{
    if (separator == ';' || !HasSemicolon(fields)) return "";
    std::string separatedBy = "commas";
    if (separator != ',') separatedBy = QuotedValue(std::string_view(&separator, 1));
    return std::string("; the ") + what + " holds ';': the columns must be separated by " + separatedBy
         + " (--separator ';' reads it)";
}

static bool ReadLayout(const CsvRecord& header, const std::string& inputName, ColumnLayout& layout)
{
    if (header.fault) {
        Report(inputName, header.line, std::string("header: ") + header.fault);
        return false;
    }
    // Every name of the header goes out again, in the output's header.
    for (std::size_t f = 0; f < header.fields.size(); ++f) {
        if (IsUtf8(header.fields[f])) continue;
        Report(inputName, header.line, "header: the name of field " + std::to_string(f + 1) + ", "
               + QuotedValue(header.fields[f]) + ", is not UTF-8 text; toch-calc reads UTF-8 (is the file in Windows-1251? --encoding cp1251 reads it)");
        return false;
    }
    layout.names.assign(header.fields.begin(), header.fields.end());
    for (std::size_t& field : layout.jobColumnField) field = NoField;

    bool good = true;
    for (std::size_t f = 0; f < layout.names.size(); ++f) {
        int column = 0;
        while (column < JobColumnCount && layout.names[f] != JobColumns[column].csvName) ++column;
        if (column == JobColumnCount) {
            layout.otherFields.push_back(f);
        } else if (layout.jobColumnField[column] != NoField) {
            Report(inputName, header.line, std::string("header: column ") + JobColumns[column].csvName + " appears twice");
            good = false;
        } else {
            layout.jobColumnField[column] = f;
        }
    }
    std::string missing;
    for (int column = 0; column < JobColumnCount; ++column) {
        if (layout.jobColumnField[column] != NoField) continue;
        if (!missing.empty()) missing += ", ";
        missing += JobColumns[column].csvName;
    }
    if (!missing.empty()) {
        Report(inputName, header.line, "header: required columns missing: " + missing
               + SemicolonHint("header", header.fields, layout.separator));
        good = false;
    }
    return good;
}

static void WriteHeader(std::string& out, const ColumnLayout& layout, bool withWorkingValues, const CsvFormat& format)
{
    const char separator = format.separator;
    // Names quoted as any field is: a separator may be a mark a name holds.
    for (int column = 0; column < JobColumnCount; ++column) {
        if (column > 0) out += separator;
        AppendCsvField(out, JobColumns[column].csvName, separator);
    }
    for (const ResultField& result : ResultFields) {
        out += separator;
        AppendCsvField(out, result.csvName, separator);
    }
    out += separator;
    AppendCsvField(out, "valid", separator);
    if (withWorkingValues) {
        for (const WorkingValue& value : WorkingValues) {
            if (value.isResult) continue;
            out += separator;
            AppendCsvField(out, value.name, separator);
        }
    }
    for (std::size_t f : layout.otherFields) {
        out += separator;
        AppendCsvField(out, layout.names[f], separator);
    }
    out += '\n';
}

// The name of an input field for a message
static std::string FieldName(const ColumnLayout& layout, std::size_t field)
{
    if (field < layout.names.size()) return ShownText(layout.names[field]);
    return "field " + std::to_string(field + 1);
}

// A row that breaks the CSV rules or has the wrong number of fields
static void ReportBrokenRow(const CsvRecord& row, const ColumnLayout& layout, const std::string& inputName)
{
    if (row.fault && row.faultField == WholeRecord) {
        Report(inputName, row.line, row.fault);
        return;
    }
    if (row.fault) {
        Report(inputName, row.line, "column " + FieldName(layout, row.faultField) + ": " + row.fault);
        return;
    }
    std::size_t fieldCount = layout.names.size();
    std::string message = std::to_string(row.fields.size()) + " fields where the header has "
                        + std::to_string(fieldCount) + " (";
    if (row.fields.size() < fieldCount)
        message += "column " + FieldName(layout, row.fields.size()) + " and after it missing)";
    else
        message += "field " + std::to_string(fieldCount + 1) + " and after it have no column)";
    if (row.fields.size() < fieldCount) message += SemicolonHint("row", row.fields, layout.separator);
    Report(inputName, row.line, message);
}

static void ReportField(const CsvRecord& row, JobColumn column, const std::string& message,
                        const std::string& inputName)
{
    Report(inputName, row.line, std::string("column ") + JobColumns[column].csvName + ": " + message);
}

// Checks a row and stores its job in r; false when the row is rejected,
// after one message per fault.
static bool TakeRow(const CsvRecord& row, const ColumnLayout& layout, const std::string& inputName, bool decimalComma,
                    CalcRecord& r)
{
    if (row.fault || row.fields.size() != layout.names.size()) {
        ReportBrokenRow(row, layout, inputName);
        return false;
    }

    BeginJob(r);
    bool good = true;
    std::string message;
    for (int column = 0; column < JobColumnCount; ++column) {
        if (!StoreJobField(r, static_cast<JobColumn>(column), row.fields[layout.jobColumnField[column]], message,
                           decimalComma)) {
            ReportField(row, static_cast<JobColumn>(column), message, inputName);
            good = false;
        }
    }
    // The other columns go out as they came, so they too must be UTF-8.
    for (std::size_t f : layout.otherFields) {
        if (IsUtf8(row.fields[f])) continue;
        Report(inputName, row.line, "column " + FieldName(layout, f) + ": " + QuotedValue(row.fields[f])
               + " is not UTF-8 text; toch-calc reads UTF-8 (is the file in Windows-1251? --encoding cp1251 reads it)");
        good = false;
    }
    JobColumn column;
    if (good && !CheckJobCombination(r, column, message)) {
        ReportField(row, column, message, inputName);
        good = false;
    }
    if (good) FinishJob(r);
    return good;
}

// The decimal point of a number the calculation wrote made a comma.
static void SetDecimalComma(char* number, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        if (number[i] == '.') number[i] = ',';
}

static void WriteRow(std::string& out, const CsvRecord& row, const ColumnLayout& layout, const CalcRecord& r,
                     bool valid, bool withWorkingValues, const CsvFormat& format)
{
    // Copies: what is written to out could alias format.
    const char separator = format.separator;
    const bool decimalComma = format.decimalComma;
    for (int column = 0; column < JobColumnCount; ++column) {
        if (column > 0) out += separator;
        AppendCsvField(out, row.fields[layout.jobColumnField[column]], separator);
    }
    for (const ResultField& field : ResultFields) {
        char number[NumberTextSize];
        out += separator;
        std::string_view text = ResultText(r, field, number);
        if (decimalComma && field.number) SetDecimalComma(number, text.size());
        AppendCp1251CsvField(out, text, separator);
    }
    out += separator;
    AppendCsvField(out, valid ? "1" : "0", separator);
    if (withWorkingValues) {
        for (const WorkingValue& value : WorkingValues) {
            if (value.isResult) continue;
            char text[WorkingValueTextSize];
            out += separator;
            std::size_t length = FormatWorkingValue(r.*value.field, text);
            if (decimalComma) SetDecimalComma(text, length);
            AppendCsvField(out, std::string_view(text, length), separator);
        }
    }
    for (std::size_t f : layout.otherFields) {
        out += separator;
        AppendCsvField(out, row.fields[f], separator);
    }
    out += '\n';
}

ExitCode RunCsvBatch(int input, const char* inputName, bool withWorkingValues, const CsvFormat& format)
{
    std::string shownName = ShownText(inputName);
    OutputBuffer out(stdout);
    CsvReader reader(input);
    reader.separator = format.separator;
    reader.fromCp1251 = format.fromCp1251;
    // A job piped in is answered before toch-calc waits for the next.
    reader.beforeWaiting = [&out] { FlushOutput(out); };

    CsvRecord header;
    bool haveHeader = ReadCsvRecord(reader, header);
    while (haveHeader && header.blank) haveHeader = ReadCsvRecord(reader, header);
    if (!haveHeader) {
        if (reader.readError)
            std::fprintf(stderr, "toch-calc: %s: read error: %s\n", shownName.c_str(), std::strerror(reader.readError));
        else
            std::fprintf(stderr, "toch-calc: %s: empty input; the header row is required\n", shownName.c_str());
        return ExitUsage;
    }
    ColumnLayout layout;
    layout.separator = format.separator;
    if (!ReadLayout(header, shownName, layout)) return ExitUsage;

    if (format.byteOrderMark) out.text += "\xEF\xBB\xBF";
    WriteHeader(out.text, layout, withWorkingValues, format);

    long rows = 0, rejected = 0, failed = 0;
    CsvRecord row;
    while (!out.failed && ReadCsvRecord(reader, row)) {
        if (row.blank) continue;
        ++rows;
        CalcRecord job;
        if (!TakeRow(row, layout, shownName, format.decimalComma, job)) {
            ++rejected;
            continue;
        }
        bool valid = RunStages(job);
        if (!valid) ++failed;
        WriteRow(out.text, row, layout, job, valid, withWorkingValues, format);
        if (out.text.size() >= OutputPieceSize) WriteOut(out);
    }

    if (!FlushOutput(out)) {
        std::fprintf(stderr, "toch-calc: cannot write the results to standard output: %s\n", std::strerror(out.error));
        return ExitOutputFailure;
    }
    if (reader.readError) {
        std::fprintf(stderr, "toch-calc: %s: read error after line %ld: %s\n", shownName.c_str(), reader.nextLine - 1,
                     std::strerror(reader.readError));
        return ExitUsage;
    }
    if (rejected > 0) {
        std::fprintf(stderr, "toch-calc: %ld of %ld rows rejected\n", rejected, rows);
        return ExitRejectedInput;
    }
    return failed > 0 ? ExitCalculationFail : ExitOk;
}
