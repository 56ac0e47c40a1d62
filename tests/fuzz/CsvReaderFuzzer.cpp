// The command-line CSV reader over any bytes, against a plain reading of
// the same rules: record for record, line for line, fault for fault, and
// field for field in every record that keeps the rules. The same bytes
// read through a small buffer must give the same records whenever what
// the reader needs at once fits. The first input byte chooses the buffer's
// size, the separator and whether the input is read as Windows-1251.
#include "CsvReader.h"
#include "HostSystem.h"
#include "core/Cp1251.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

static const char* const Unclosed = "a quoted field is not closed";
static const char* const AfterQuote = "characters follow the closing quote of a field";
static const char* const QuoteInside = "a quote stands inside a field that does not start with one";

struct Record {
    std::vector<std::string> fields;  // compared only in a record without a fault
    long                     line;
    bool                     blank;
    std::string              fault;   // empty when none
    std::size_t              faultField;

    bool operator==(const Record& other) const
    {
        return line == other.line && blank == other.blank && fault == other.fault
            && (fault.empty() ? fields == other.fields : faultField == other.faultField);
    }
};

// The rules, for a separator: a byte order mark at the start is skipped; lines end with LF
// (one CR before it dropped from an unquoted field) unless the first line
// break is a CR with no LF after it, and then with CR. Quoted fields run
// to a lone quote, "" standing for one; a closing quote is followed by the
// separator, a line end or the end of the text. Unquoted fields hold no quote.
// A record that breaks a rule ends with the line of its fault: the line a
// quote left open opened on, or the line of a stray quote.
static std::vector<Record> ReadByTheRules(std::string_view text, char separator, bool fromCp1251)
{
    std::size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    const std::size_t first = i, n = text.size();
    std::size_t lineBreak = text.find_first_of("\r\n", i);
    bool crLines = lineBreak != std::string_view::npos && text[lineBreak] == '\r'
                && (lineBreak + 1 == n || text[lineBreak + 1] != '\n');
    const char lineEnd = crLines ? '\r' : '\n';
    // Just after the first line end at or after from
    auto afterLineEnd = [&](std::size_t from) {
        std::size_t at = text.find(lineEnd, from);
        return at == std::string_view::npos ? n : at + 1;
    };

    std::vector<Record> records;
    long line = 1;
    std::size_t counted = first;  // line ends before it are in line
    while (i < n) {
        line += static_cast<long>(std::count(text.begin() + counted, text.begin() + i, lineEnd));
        counted = i;
        Record record{ {}, line, false, "", 0 };
        bool ended = false;
        bool anyQuoted = false;
        while (!ended) {
            if (i < n && text[i] == '"') {
                anyQuoted = true;
                std::string field;
                std::size_t j = i + 1;
                bool closed = false;
                for (; j < n; ++j) {
                    if (text[j] != '"') {
                        field += text[j];
                    } else if (j + 1 < n && text[j + 1] == '"') {
                        field += '"';
                        ++j;
                    } else {
                        closed = true;
                        break;
                    }
                }
                if (!closed) {
                    record.fault = Unclosed;
                    record.faultField = record.fields.size();
                    i = afterLineEnd(i + 1);
                    break;
                }
                record.fields.push_back(field);
                i = j + 1;
                if (i == n) {
                    ended = true;
                } else if (text[i] == separator) {
                    ++i;
                } else if (text[i] == lineEnd) {
                    ++i;
                    ended = true;
                } else if (!crLines && text[i] == '\r' && (i + 1 == n || text[i + 1] == '\n')) {
                    i = std::min(n, i + 2);
                    ended = true;
                } else {
                    record.fault = AfterQuote;
                    record.faultField = record.fields.size() - 1;
                    i = afterLineEnd(i);
                    break;
                }
            } else {
                std::size_t j = i;
                while (j < n && text[j] != separator && text[j] != lineEnd && text[j] != '"') ++j;
                if (j < n && text[j] == '"') {
                    record.fault = QuoteInside;
                    record.faultField = record.fields.size();
                    i = afterLineEnd(j);
                    break;
                }
                std::string field(text.substr(i, j - i));
                if (j < n && text[j] == separator) {
                    i = j + 1;
                } else {
                    if (!crLines && !field.empty() && field.back() == '\r') field.pop_back();
                    i = j < n ? j + 1 : j;
                    ended = true;
                }
                record.fields.push_back(field);
            }
        }
        record.blank = record.fault.empty() && !anyQuoted && record.fields.size() == 1 && record.fields[0].empty();
        if (fromCp1251)
            for (std::string& field : record.fields) field = Cp1251ToUtf8(field);
        records.push_back(record);
    }
    return records;
}

// The reader's input, from memory in place of the host's reads: a file and
// its system calls per input held the fuzzer to a few thousand a second.
static std::string_view input;
static std::size_t      inputRead = 0;

bool InputReady(int) { return true; }

long ReadInput(int, char* buffer, std::size_t size)
{
    std::size_t n = std::min(size, input.size() - inputRead);
    std::memcpy(buffer, input.data() + inputRead, n);
    inputRead += n;
    return static_cast<long>(n);
}

// Every record the reader gives. needed is the most bytes it had to hold
// at once: the three that tell a byte order mark, those of its longest
// record, or all from a record whose quote is never closed to the end of
// the text.
static std::vector<Record> ReadByTheReader(std::string_view text, std::size_t capacity, char separator, bool fromCp1251,
                                           std::size_t& needed)
{
    std::vector<Record> records;
    input = text;
    inputRead = 0;
    CsvReader reader(StandardInputDescriptor, capacity);
    reader.separator = separator;
    reader.fromCp1251 = fromCp1251;
    CsvRecord record;
    std::size_t start = 0;
    needed = std::min<std::size_t>(3, text.size());
    while (ReadCsvRecord(reader, record)) {
        std::size_t consumed = inputRead - (reader.end - reader.begin);
        bool leftOpen = record.fault && std::strcmp(record.fault, Unclosed) == 0;
        needed = std::max(needed, leftOpen ? text.size() - start : consumed - start);
        start = consumed;
        if (record.fault && record.faultField != WholeRecord && record.faultField >= record.fields.size())
            __builtin_trap();
        Record r{ {}, record.line, record.blank, record.fault ? record.fault : "", record.faultField };
        for (std::string_view field : record.fields) r.fields.emplace_back(field);
        records.push_back(r);
    }
    if (reader.readError) __builtin_trap();
    return records;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    static const char Separators[] = { ',', ';', '\t', '|' };
    std::size_t smallCapacity = 1 + data[0] % 32;
    bool fromCp1251 = (data[0] & 0x20) != 0;
    char separator = Separators[data[0] >> 6];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::size_t needed = 0;
    std::vector<Record> whole = ReadByTheReader(text, text.size() + 1, separator, fromCp1251, needed);
    if (whole != ReadByTheRules(text, separator, fromCp1251)) __builtin_trap();

    if (smallCapacity > needed) {
        std::size_t ignored = 0;
        if (ReadByTheReader(text, smallCapacity, separator, fromCp1251, ignored) != whole) __builtin_trap();
    }
    return 0;
}
