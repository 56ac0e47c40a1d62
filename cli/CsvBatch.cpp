#include "CsvBatch.h"

#include "CsvReader.h"
#include "JobColumns.h"
#include "OutputBuffer.h"
#include "ResultCapture.h"
#include "ShortTexts.h"
#include "WorkingValues.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Where the columns of the input are
struct ColumnLayout {
    std::size_t              jobColumnField[JobColumnCount];  // input field of each job column
    std::vector<std::size_t> otherFields;                      // input fields passed through
    std::size_t              fieldCount;
    bool                     jobColumnsFirst;                  // the job columns lead, in output order
};

static const std::size_t NoField = static_cast<std::size_t>(-1);

static void Report(const char* inputName, long line, const std::string& message)
{
    std::fprintf(stderr, "toch-calc: %s:%ld: %s\n", inputName, line, message.c_str());
}

static void StripByteOrderMark(std::string_view& field)
{
    if (field.substr(0, 3) == "\xEF\xBB\xBF") field.remove_prefix(3);
}

static bool ReadLayout(CsvRecord& header, const char* inputName, ColumnLayout& layout)
{
    if (header.fault) {
        Report(inputName, header.line, std::string("header: ") + header.fault);
        return false;
    }
    StripByteOrderMark(header.fields[0]);
    for (std::size_t& field : layout.jobColumnField) field = NoField;
    layout.fieldCount = header.fields.size();

    bool good = true;
    for (std::size_t f = 0; f < header.fields.size(); ++f) {
        int column = 0;
        while (column < JobColumnCount && header.fields[f] != JobColumns[column].csvName) ++column;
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
        Report(inputName, header.line, "header: required columns missing: " + missing);
        good = false;
    }
    layout.jobColumnsFirst = true;
    for (int column = 0; column < JobColumnCount; ++column)
        layout.jobColumnsFirst = layout.jobColumnsFirst && layout.jobColumnField[column] == std::size_t(column);
    return good;
}

static void WriteHeader(OutputBuffer& out, const CsvRecord& header, const ColumnLayout& layout, bool withWorkingValues)
{
    for (int column = 0; column < JobColumnCount; ++column) {
        if (column > 0) Append(out, ',');
        Append(out, JobColumns[column].csvName);
    }
    for (const ResultFieldInfo& result : ResultFields) {
        Append(out, ',');
        Append(out, result.csvName);
    }
    Append(out, ",valid");
    if (withWorkingValues) {
        for (const WorkingValue& value : WorkingValues) {
            if (value.isResult) continue;
            Append(out, ',');
            Append(out, value.name);
        }
    }
    for (std::size_t f : layout.otherFields) {
        Append(out, ',');
        AppendCsvField(out, header.fields[f]);
    }
    Append(out, '\n');
}

// The name of an input field for a message
static std::string FieldName(const CsvRecord& header, std::size_t field)
{
    if (field < header.fields.size()) return std::string(header.fields[field]);
    return "field " + std::to_string(field + 1);
}

// A row that breaks the CSV rules or has the wrong number of fields;
// rare, so kept apart from the common path.
[[gnu::cold]] static void ReportBrokenRow(const CsvRecord& row, const CsvRecord& header, const ColumnLayout& layout,
                                          const char* inputName)
{
    if (row.fault) {
        Report(inputName, row.line, "column " + FieldName(header, row.faultField) + ": " + row.fault);
        return;
    }
    std::string message = std::to_string(row.fields.size()) + " fields where the header has "
                        + std::to_string(layout.fieldCount) + " (";
    if (row.fields.size() < layout.fieldCount)
        message += "column " + FieldName(header, row.fields.size()) + " and after it missing)";
    else
        message += "field " + std::to_string(layout.fieldCount + 1) + " and after it have no column)";
    Report(inputName, row.line, message);
}

[[gnu::cold]] static void ReportField(const CsvRecord& row, JobColumn column, const std::string& message, const char* inputName)
{
    Report(inputName, row.line, std::string("column ") + JobColumns[column].csvName + ": " + message);
}

// Checks a row and stores its job in the record; false when the row is
// rejected, after one message per fault.
static bool TakeRow(const CsvRecord& row, const CsvRecord& header, const ColumnLayout& layout, const char* inputName)
{
    if (row.fault || row.fields.size() != layout.fieldCount) {
        ReportBrokenRow(row, header, layout, inputName);
        return false;
    }

    BeginJob();
    bool good = true;
    std::string message;
    for (int column = 0; column < JobColumnCount; ++column) {
        if (!StoreJobField(static_cast<JobColumn>(column), row.fields[layout.jobColumnField[column]], message)) {
            ReportField(row, static_cast<JobColumn>(column), message, inputName);
            good = false;
        }
    }
    JobColumn column;
    if (good && !CheckJobCombination(column, message)) {
        ReportField(row, column, message, inputName);
        good = false;
    }
    if (good) FinishJob();
    return good;
}

// The few results other than numbers (operation kinds, verdicts) recur in
// every row: each distinct text is converted to its UTF-8 CSV field once,
// and found again by its slot.
struct ConvertedText {
    std::string cp1251;
    std::string csvField;
};
static ConvertedText convertedTexts[ShortTextSlotCount / 2];  // beyond these, a text is converted each time
static std::size_t convertedTextCount;
static const ConvertedText* convertedTextSlots[ShortTextSlotCount];

// For a text of at least one byte
static void AppendConvertedText(OutputBuffer& out, std::string_view text)
{
    std::size_t slot = ShortTextSlot(text);
    for (; const ConvertedText* converted = convertedTextSlots[slot]; slot = (slot + 1) % ShortTextSlotCount) {
        if (SameShortText(converted->cp1251, text)) {
            Append(out, converted->csvField);
            return;
        }
    }
    std::string field = Cp1251CsvField(text);
    Append(out, field);
    if (convertedTextCount < std::size(convertedTexts)) {
        ConvertedText& converted = convertedTexts[convertedTextCount++];
        converted = { std::string(text), std::move(field) };
        convertedTextSlots[slot] = &converted;
    }
}

// Do all eight bytes lie between '-' and 0x7F? Such bytes (digits, points,
// minus signs, Latin letters) are the same in UTF-8 and ask for no quotes.
static bool PlainBytes(const char* bytes)
{
    std::uint64_t word = Word64(bytes);
    const std::uint64_t HighBits = 0x8080808080808080u;
    const std::uint64_t FromMinus = 0x5353535353535353u;  // 0x80 - '-' in every byte
    return (word & HighBits) == 0 && ((word + FromMinus) & HighBits) == HighBits;
}

// A comma and a result as a UTF-8 CSV field. Most results are short
// numbers: those are checked in two words, the padding after them being
// plain, and go out in one move of a fixed size, slack bytes and all,
// which the next field overwrites.
static void AppendResult(OutputBuffer& out, const ResultText& text)
{
    const std::size_t ShortText = 15;
    static_assert(ShortText + 1 <= ResultPadding);
    if (text.length <= ShortText && PlainBytes(text.bytes) && PlainBytes(text.bytes + 8)) {
        char* p = Reserve(out, 1 + ShortText);
        *p = ',';
        std::memcpy(p + 1, text.bytes, ShortText);
        out.used += 1 + text.length;
        return;
    }
    Append(out, ',');
    AppendConvertedText(out, text.View());
}

static void WriteRow(OutputBuffer& out, const CsvRecord& row, const ColumnLayout& layout, bool withWorkingValues)
{
    if (layout.jobColumnsFirst && row.plain) {
        // The input columns as they stand in the input, commas and all
        const char* first = row.fields[0].data();
        std::string_view last = row.fields[JobColumnCount - 1];
        Append(out, first, static_cast<std::size_t>(last.data() + last.size() - first));
    } else {
        for (int column = 0; column < JobColumnCount; ++column) {
            if (column > 0) Append(out, ',');
            AppendCsvField(out, row.fields[layout.jobColumnField[column]]);
        }
    }
    for (const ResultText& text : resultTexts) AppendResult(out, text);
    Append(out, errorBoxShown ? ",0" : ",1");
    if (withWorkingValues) {
        char text[WorkingValueTextSize];
        for (const WorkingValue& value : WorkingValues) {
            if (value.isResult) continue;
            Append(out, ',');
            Append(out, text, FormatWorkingValue(calcRecord.*value.field, text));
        }
    }
    for (std::size_t f : layout.otherFields) {
        Append(out, ',');
        AppendCsvField(out, row.fields[f]);
    }
    Append(out, '\n');
}

ExitCode RunCsvBatch(std::FILE* input, const char* inputName, bool withWorkingValues)
{
    CsvReader reader(input);
    CsvRecord header;
    bool haveHeader = ReadCsvRecord(reader, header);
    while (haveHeader && header.blank) haveHeader = ReadCsvRecord(reader, header);
    if (!haveHeader) {
        if (reader.readFailed)
            std::fprintf(stderr, "toch-calc: %s: read error\n", inputName);
        else
            std::fprintf(stderr, "toch-calc: %s: empty input; the header row is required\n", inputName);
        return ExitUsage;
    }
    ColumnLayout layout;
    if (!ReadLayout(header, inputName, layout)) return ExitUsage;
    // The header's fields point into the reader's buffer, which the rows reuse.
    std::vector<std::string> headerNames(header.fields.begin(), header.fields.end());
    for (std::size_t f = 0; f < headerNames.size(); ++f) header.fields[f] = headerNames[f];

    OutputBuffer out(stdout);
    WriteHeader(out, header, layout, withWorkingValues);

    long rows = 0, rejected = 0, failed = 0;
    CsvRecord row;
    while (ReadCsvRecord(reader, row) && !out.failed) {
        if (row.blank) continue;
        ++rows;
        if (!TakeRow(row, header, layout, inputName)) {
            ++rejected;
            continue;
        }
        RunCalculationPass();
        if (errorBoxShown) ++failed;
        WriteRow(out, row, layout, withWorkingValues);
    }

    if (!FlushOutput(out)) {
        std::fprintf(stderr, "toch-calc: cannot write the results to standard output: %s\n", std::strerror(out.error));
        return ExitOutputFailure;
    }
    if (reader.readFailed) {
        std::fprintf(stderr, "toch-calc: %s: read error after line %ld\n", inputName, reader.nextLine - 1);
        return ExitUsage;
    }
    if (rejected > 0) {
        std::fprintf(stderr, "toch-calc: %ld of %ld rows rejected\n", rejected, rows);
        return ExitRejectedInput;
    }
    return failed > 0 ? ExitCalculationFail : ExitOk;
}
