#include "CsvBatch.h"

#include "CsvReader.h"
#include "words/Diagnosis.h"
#include "JobColumns.h"
#include "MessageText.h"
#include "words/Messages.h"
#include "words/OutputBuffer.h"
#include "words/WorkingValues.h"
#include "core/ResultFields.h"
#include "core/TextNumber.h"
#include "pass/CalculationPass.h"
#include "text/Cp1251.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// What a column of the output holds
enum OutputKind { InputField, ResultColumn, ValidColumn, ErrorColumn, WarningColumn, WorkingColumn };

struct OutputColumn {
    OutputKind  kind;
    std::size_t index;  // of the input field, the result field or the working value
};

// Where the columns of the input are, and what the output's columns hold:
// the input's columns in their order, a result column among them filled,
// then the result columns the input lacks.
struct ColumnLayout {
    std::size_t               jobColumnField[JobColumnCount];  // input field of each job column
    std::vector<std::string>  names;                           // of every input field, from the header
    std::vector<std::size_t>  ownFields;                       // input fields that are no job column
    std::vector<OutputColumn> columns;                         // of the output, in order
    std::vector<std::string>  addedNames;                      // of the output columns after the input's
    bool                      inputFirst;                      // the input's fields come first, none filled
    char                      separator;                       // between the input's fields
};

static const std::size_t NoField = static_cast<std::size_t>(-1);

// The columns of the output that say how a row went
static const struct { const char* name; OutputKind kind; } VerdictColumns[] = {
    { "valid", ValidColumn }, { "error", ErrorColumn }, { "warning", WarningColumn },
};

// The result column a name is, if any: false for an input's own column.
static bool FindResultColumn(std::string_view name, OutputColumn& column)
{
    for (std::size_t i = 0; i < ResultFieldCount; ++i) {
        if (name != ResultFields[i].csvName) continue;
        column = { ResultColumn, i };
        return true;
    }
    for (const auto& verdict : VerdictColumns) {
        if (name != verdict.name) continue;
        column = { verdict.kind, 0 };
        return true;
    }
    for (std::size_t i = 0; i < WorkingValueCount; ++i) {
        if (WorkingValues[i].isResult || name != WorkingValues[i].name) continue;
        column = { WorkingColumn, i };
        return true;
    }
    return false;
}

// The result columns every output has, and the working values with --explain
static void AddResultColumns(ColumnLayout& layout, bool withWorkingValues)
{
    std::vector<std::string> wanted;
    for (const ResultField& result : ResultFields) wanted.push_back(result.csvName);
    for (const auto& verdict : VerdictColumns) wanted.push_back(verdict.name);
    if (withWorkingValues)
        for (const WorkingValue& value : WorkingValues)
            if (!value.isResult) wanted.push_back(value.name);
    for (const std::string& name : wanted) {
        bool inInput = false;
        for (const std::string& inputName : layout.names) inInput = inInput || inputName == name;
        if (inInput) continue;
        OutputColumn column;
        FindResultColumn(name, column);
        layout.columns.push_back(column);
        layout.addedNames.push_back(name);
    }
}

// inputName is as a message shows it.
static void Report(const std::string& inputName, long line, const std::string& message)
{
    std::fprintf(stderr, "toch-calc: %s:%ld: %s\n", inputName.c_str(), line, message.c_str());
}

// A fault of a row: on standard error, and into the row's error column.
// Read again for its Russian error (RussianData), the row has been told.
static void ReportRow(const std::string& inputName, long line, const std::string& message, std::string& error)
{
    if (!RussianDataWanted()) Report(inputName, line, message);
    if (!error.empty()) error += "; ";
    error += message;
}

// Why a header or row whose bytes hold ';' may not have been split: it was
// meant to be separated by semicolons.
enum SplitRecord { SplitHeader, SplitRow };

static std::string SemicolonHint(SplitRecord record, std::string_view bytes, char separator)
{
    if (separator == ';' || bytes.find(';') == std::string_view::npos) return "";
    if (separator == ',')
        return record == SplitHeader
                 ? Translated("; the header holds ';': the columns must be separated by commas (--input-separator ';' "
                              "reads it)")
                 : Translated("; the row holds ';': the columns must be separated by commas (--input-separator ';' "
                              "reads it)");
    const char* format =
        record == SplitHeader
            ? Translated("; the header holds ';': the columns must be separated by %s (--input-separator ';' reads it)")
            : Translated("; the row holds ';': the columns must be separated by %s (--input-separator ';' reads it)");
    return Filled(format, { QuotedValue(std::string_view(&separator, 1)) });
}

// The separators the header is tried with when none is given
static const char FoundSeparators[] = { ',', ';', '\t' };

// How many of the job's columns the header names
static int KnownNames(const CsvRecord& header)
{
    int known = 0;
    for (std::string_view name : header.fields)
        for (const JobColumnInfo& column : JobColumns)
            if (name == column.csvName) ++known;
    return known;
}

// The header split by the separator that finds the most of the job's
// columns in it, the first of them when none finds more.
static void FindSeparator(CsvReader& reader, CsvRecord& header)
{
    if (header.fault && header.faultField == WholeRecord) return;  // too long to read again
    char best = FoundSeparators[0];
    int bestKnown = KnownNames(header);
    for (char separator : FoundSeparators) {
        if (separator == best) continue;
        RereadCsvRecord(reader, header, separator);
        int known = KnownNames(header);
        if (known > bestKnown) {
            best = separator;
            bestKnown = known;
        }
    }
    if (reader.separator != best) RereadCsvRecord(reader, header, best);
}

static bool ReadLayout(const CsvRecord& header, std::string_view headerBytes, const std::string& inputName,
                       bool withWorkingValues, ColumnLayout& layout)
{
    if (header.fault) {
        Report(inputName, header.line, Filled(Translated("header: %s"), { Translated(header.fault) })
                                           + SemicolonHint(SplitHeader, headerBytes, layout.separator));
        return false;
    }
    // Every name of the header goes out again, in the output's header.
    for (std::size_t f = 0; f < header.fields.size(); ++f) {
        if (IsUtf8(header.fields[f])) continue;
        Report(inputName, header.line,
               Filled(Translated("header: the name of field %s, %s, is not UTF-8 text; toch-calc reads UTF-8 (is the "
                                 "file in Windows-1251? --encoding cp1251 reads it)"),
                      { std::to_string(f + 1), QuotedValue(header.fields[f]) }));
        return false;
    }
    layout.names.assign(header.fields.begin(), header.fields.end());
    for (std::size_t& field : layout.jobColumnField) field = NoField;

    bool good = true;
    for (std::size_t f = 0; f < layout.names.size(); ++f) {
        int column = 0;
        while (column < JobColumnCount && layout.names[f] != JobColumns[column].csvName) ++column;
        OutputColumn output = { InputField, f };
        if (column == JobColumnCount) {
            layout.ownFields.push_back(f);
            FindResultColumn(layout.names[f], output);
        } else if (layout.jobColumnField[column] != NoField) {
            Report(inputName, header.line, Filled(Translated("header: column %s appears twice"), { JobColumns[column].csvName }));
            good = false;
        } else {
            layout.jobColumnField[column] = f;
        }
        layout.columns.push_back(output);
    }
    std::string missing;
    for (int column = 0; column < JobColumnCount; ++column) {
        if (layout.jobColumnField[column] != NoField) continue;
        if (!missing.empty()) missing += ", ";
        missing += JobColumns[column].csvName;
    }
    if (!missing.empty()) {
        Report(inputName, header.line, Filled(Translated("header: required columns missing: %s"), { missing })
                                           + SemicolonHint(SplitHeader, headerBytes, layout.separator));
        good = false;
    }
    layout.inputFirst = true;
    for (std::size_t f = 0; f < layout.names.size(); ++f)
        layout.inputFirst = layout.inputFirst && layout.columns[f].kind == InputField;
    AddResultColumns(layout, withWorkingValues);
    return good;
}

static void WriteHeader(std::string& out, const ColumnLayout& layout, char separator)
{
    // Names quoted as any field is: a separator may be a mark a name holds.
    for (std::size_t f = 0; f < layout.names.size(); ++f) {
        if (f > 0) out += separator;
        AppendCsvField(out, layout.names[f], separator);
    }
    for (const std::string& name : layout.addedNames) {
        out += separator;
        AppendCsvField(out, name, separator);
    }
    out += '\n';
}

// The name of an input field for a message
static std::string FieldName(const ColumnLayout& layout, std::size_t field)
{
    if (field < layout.names.size()) return ShownText(layout.names[field]);
    return Filled(Translated("field %s"), { std::to_string(field + 1) });
}

// A row that breaks the CSV rules or has the wrong number of fields
static void ReportBrokenRow(const CsvRecord& row, std::string_view rowBytes, const ColumnLayout& layout,
                            const std::string& inputName, std::string& error)
{
    if (row.fault && row.faultField == WholeRecord) {
        ReportRow(inputName, row.line, Translated(row.fault), error);
        return;
    }
    if (row.fault) {
        ReportRow(inputName, row.line,
                  Filled(Translated("column %s: %s"), { FieldName(layout, row.faultField), Translated(row.fault) })
                      + SemicolonHint(SplitRow, rowBytes, layout.separator),
                  error);
        return;
    }
    std::size_t fieldCount = layout.names.size();
    std::string fields = std::to_string(row.fields.size()), columns = std::to_string(fieldCount);
    std::string message;
    if (row.fields.size() < fieldCount)
        message = Filled(Translated("%s fields where the header has %s (column %s and after it missing)"),
                         { fields, columns, FieldName(layout, row.fields.size()) })
                + SemicolonHint(SplitRow, rowBytes, layout.separator);
    else
        message = Filled(Translated("%s fields where the header has %s (field %s and after it have no column)"),
                         { fields, columns, std::to_string(fieldCount + 1) });
    ReportRow(inputName, row.line, message, error);
}

// Checks a row and stores its job in r; false when the row is rejected,
// after one message per fault, each also in error.
static bool TakeRow(const CsvRecord& row, std::string_view rowBytes, const ColumnLayout& layout,
                    const std::string& inputName, CalcRecord& r, std::string& error)
{
    if (row.fault || row.fields.size() != layout.names.size()) {
        ReportBrokenRow(row, rowBytes, layout, inputName, error);
        return false;
    }

    BeginJob(r);
    bool good = true;
    std::string message;
    // A decimal comma is read wherever it cannot be the separator: a comma
    // file's field holds one only when quoted.
    for (int column = 0; column < JobColumnCount; ++column) {
        if (!StoreJobField(r, static_cast<JobColumn>(column), row.fields[layout.jobColumnField[column]], message,
                           true)) {
            ReportRow(inputName, row.line, Filled(Translated("column %s: %s"), { JobColumns[column].csvName, message }), error);
            good = false;
        }
    }
    // The input's own columns go out as they came, so they too must be UTF-8.
    for (std::size_t f : layout.ownFields) {
        if (IsUtf8(row.fields[f])) continue;
        ReportRow(inputName, row.line,
                  Filled(Translated("column %s: %s is not UTF-8 text; toch-calc reads UTF-8 (is the file in "
                                    "Windows-1251? --encoding cp1251 reads it)"),
                         { FieldName(layout, f), QuotedValue(row.fields[f]) }),
                  error);
        good = false;
    }
    JobColumn column;
    if (good && !CheckJobCombination(r, column, message)) {
        ReportRow(inputName, row.line, Filled(Translated("column %s: %s"), { JobColumns[column].csvName, message }), error);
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

// The texts the calculation leaves in results (the operation, the verdict)
// as CSV fields of the output, each made once: there are a few of them.
struct ResultTexts {
    std::vector<std::pair<const char*, std::string>> fields;
};

static const std::string& ResultTextField(ResultTexts& texts, const char* text, char separator)
{
    for (const auto& made : texts.fields)
        if (made.first == text) return made.second;
    std::string field;
    AppendCp1251CsvField(field, text ? std::string_view(text) : std::string_view(), separator);
    texts.fields.emplace_back(text, field);
    return texts.fields.back().second;
}

// A number of the results page as a CSV field: digits, or the page's words
// for a value that is not finite, which are Windows-1251.
static void AppendResultNumber(std::string& out, double value, bool decimalComma, char separator)
{
    char number[NumberTextSize];
    std::size_t length = FormatResult(value, number);
    std::string_view text(number, length);
    if (static_cast<unsigned char>(number[length - 1]) >= 0x80) {
        AppendCp1251CsvField(out, text, separator);
        return;
    }
    if (decimalComma) SetDecimalComma(number, length);
    if (decimalComma && separator == ',')
        AppendCsvField(out, text, separator);
    else
        out += text;  // nothing in it to quote
}

// The input's fields of a row as the output writes them, when they are the
// bytes they came as: read with the separator they are written with, not
// converted, and with nothing to quote (no quote, no line break). Empty
// otherwise. Written field by field instead, they cost a fifth of a batch
// (bench/cli/bench-cli.sh).
static std::string_view FieldsAsTheyCame(std::string_view record, const CsvReader& reader, const ColumnLayout& layout,
                                         const CsvFormat& format)
{
    if (!layout.inputFirst || reader.fromCp1251 || reader.separator != format.separator) return {};
    if (!record.empty() && record.back() == '\n') record.remove_suffix(1);
    if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
    for (char mark : { '"', '\r', '\n' })
        if (record.find(mark) != std::string_view::npos) return {};
    return record;
}

// One output row, in one pass over its columns: the input's fields as they
// came (asTheyCame, their bytes, when FieldsAsTheyCame gave them; those of
// a computed row were checked to be UTF-8), the results of r when computed
// (else empty), whether it passed, why not, and what the lathe changed.
static void WriteRow(std::string& out, const CsvRecord& row, std::string_view asTheyCame, const ColumnLayout& layout,
                     const CalcRecord* r, bool valid, const std::string& error, const std::string& warning,
                     const CsvFormat& format, ResultTexts& texts)
{
    // Copies: what is written to out could alias format.
    const char separator = format.separator;
    const bool decimalComma = format.decimalComma;
    bool first = true;
    std::size_t from = 0;
    if (asTheyCame.data() && !layout.names.empty()) {
        out += asTheyCame;
        first = false;
        from = layout.names.size();
    }
    for (std::size_t c = from; c < layout.columns.size(); ++c) {
        const OutputColumn& column = layout.columns[c];
        if (!first) out += separator;
        first = false;
        switch (column.kind) {
        case InputField:
            if (column.index >= row.fields.size()) break;
            if (r || IsUtf8(row.fields[column.index]))
                AppendCsvField(out, row.fields[column.index], separator);
            else  // told in the error column; the output stays UTF-8
                AppendCp1251CsvField(out, row.fields[column.index], separator);
            break;
        case ResultColumn: {
            if (!r) break;
            const ResultField& field = ResultFields[column.index];
            if (field.number)
                AppendResultNumber(out, r->*field.number, decimalComma, separator);
            else
                out += ResultTextField(texts, r->*field.text, separator);
            break;
        }
        case ValidColumn:
            out += valid ? '1' : '0';
            break;
        case ErrorColumn:
            AppendCsvField(out, error, separator);
            break;
        case WarningColumn:
            AppendCsvField(out, warning, separator);
            break;
        case WorkingColumn: {
            if (!r) break;
            char text[WorkingValueTextSize];
            std::size_t length = FormatWorkingValue(r->*WorkingValues[column.index].field, text);
            if (decimalComma) SetDecimalComma(text, length);
            AppendCsvField(out, std::string_view(text, length), separator);
            break;
        }
        }
    }
    out += '\n';
}

ExitCode RunCsvBatch(int input, const char* inputName, bool withWorkingValues, const CsvFormat& format)
{
    std::string shownName = ShownText(inputName);
    OutputBuffer out(stdout);
    CsvReader reader(input);
    if (format.inputSeparator) reader.separator = format.inputSeparator;
    reader.fromCp1251 = format.fromCp1251;
    reader.encodingKnown = format.encodingGiven;
    // A job piped in is answered before toch-calc waits for the next.
    reader.beforeWaiting = [&out] { FlushOutput(out); };

    CsvRecord header;
    bool haveHeader = ReadCsvRecord(reader, header);
    while (haveHeader && header.blank) haveHeader = ReadCsvRecord(reader, header);
    if (!haveHeader) {
        if (reader.readError)
            std::fprintf(stderr, "toch-calc: %s\n",
                         Filled(Translated("%s: read error: %s"), { shownName, ErrorText(reader.readError) }).c_str());
        else
            std::fprintf(stderr, "toch-calc: %s\n",
                         Filled(Translated("%s: empty input; the header row is required"), { shownName }).c_str());
        return ExitUsage;
    }
    if (!format.inputSeparator) FindSeparator(reader, header);
    // Said once, when the first record outside ASCII finds it.
    bool cp1251Told = false;
    auto tellEncoding = [&] {
        if (!reader.foundCp1251 || cp1251Told) return;
        std::fprintf(stderr, "toch-calc: %s\n",
                     Filled(Translated("%s: not UTF-8; read as Windows-1251 (--encoding utf-8 reads it as UTF-8)"),
                            { shownName }).c_str());
        cp1251Told = true;
    };
    tellEncoding();
    ColumnLayout layout;
    layout.separator = reader.separator;
    if (!ReadLayout(header, LastRecordBytes(reader), shownName, withWorkingValues, layout)) return ExitUsage;

    if (format.byteOrderMark) out.text += "\xEF\xBB\xBF";
    WriteHeader(out.text, layout, format.separator);

    std::string error, warning;
    ResultTexts resultTexts;
    long rows = 0, rejected = 0, failed = 0;
    CsvRecord row;
    while (!out.failed && ReadCsvRecord(reader, row)) {
        tellEncoding();
        if (row.blank) continue;
        ++rows;
        CalcRecord job;
        error.clear();
        warning.clear();
        if (!TakeRow(row, LastRecordBytes(reader), layout, shownName, job, error)) {
            ++rejected;
            // The error column is data: Russian for every user.
            if (!RussianUser()) {
                RussianData inRussian;
                error.clear();
                TakeRow(row, LastRecordBytes(reader), layout, shownName, job, error);
            }
            WriteRow(out.text, row, {}, layout, nullptr, false, error, warning, format, resultTexts);
        } else {
            bool valid = RunStagesOnEntries(job);
            RussianData inRussian;  // the columns' words
            if (!valid) {
                ++failed;
                error = FailureReasons(job);
            }
            warning = Warnings(job);
            WriteRow(out.text, row, FieldsAsTheyCame(LastRecordBytes(reader), reader, layout, format), layout, &job,
                     valid, error, warning, format, resultTexts);
        }
        if (out.text.size() >= OutputPieceSize) WriteOut(out);
    }

    if (!FlushOutput(out)) {
        std::fprintf(stderr, "toch-calc: %s\n",
                     Filled(Translated("cannot write the results to standard output: %s"), { ErrorText(out.error) }).c_str());
        return ExitOutputFailure;
    }
    if (reader.readError) {
        std::fprintf(stderr, "toch-calc: %s\n",
                     Filled(Translated("%s: read error after line %s: %s"),
                            { shownName, std::to_string(reader.nextLine - 1), ErrorText(reader.readError) }).c_str());
        return ExitUsage;
    }
    if (rejected > 0) {
        std::fprintf(stderr, "toch-calc: %s\n",
                     Filled(Translated("%s of %s rows rejected"), { std::to_string(rejected), std::to_string(rows) }).c_str());
        return ExitRejectedInput;
    }
    return failed > 0 ? ExitCalculationFail : ExitOk;
}
