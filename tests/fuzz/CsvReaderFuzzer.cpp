// The command-line CSV reader over any bytes, against a plain reading of
// the same rules: record for record, line for line, fault for fault, and
// field for field in every record that keeps the rules. The same bytes
// read through a small buffer must give the same records whenever what
// the reader needs at once fits. The first input byte chooses the buffer's
// size, the separator and whether the input is read as Windows-1251.
#include "CsvReader.h"
#include "HostSystem.h"
#include "text/Cp1251.h"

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

// A record as the rules read it; its fields are a run of Rules::fields.
struct Record {
    long        line;
    bool        blank;
    const char* fault;       // nullptr when none
    std::size_t faultField;
    std::size_t firstField, fieldCount;
};

// Every record of an input by the rules, the fields' bytes in one text.
// Kept from input to input, so that once grown it allocates nothing: the
// allocations of a record list per reading held the fuzzer to a few
// thousand inputs a second.
struct Rules {
    std::vector<Record>                              records;
    std::vector<std::pair<std::size_t, std::size_t>> fields;  // offset and length in bytes
    std::string                                      bytes;

    std::string_view Field(std::size_t i) const { return std::string_view(bytes).substr(fields[i].first, fields[i].second); }
};

// The rules, for a separator: a byte order mark at the start is skipped; lines end with LF
// (one CR before it dropped from an unquoted field) unless the first line
// break is a CR with no LF after it, and then with CR. Quoted fields run
// to a lone quote, "" standing for one; a closing quote is followed by the
// separator, a line end or the end of the text. Unquoted fields hold no quote.
// A record that breaks a rule ends with the line of its fault: the line a
// quote left open opened on, or the line of a stray quote.
static void ReadByTheRules(std::string_view text, char separator, bool fromCp1251, Rules& rules)
{
    rules.records.clear();
    rules.fields.clear();
    rules.bytes.clear();
    // A field's bytes, converted as the reader converts them
    auto append = [&](std::string_view bytes) {
        if (!fromCp1251) {
            rules.bytes += bytes;
            return;
        }
        // One byte's UTF-8 fits a short string: no allocation.
        for (char c : bytes) rules.bytes += Cp1251ToUtf8(std::string_view(&c, 1));
    };
    auto addField = [&](std::size_t from) { rules.fields.emplace_back(from, rules.bytes.size() - from); };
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

    long line = 1;
    std::size_t counted = first;  // line ends before it are in line
    while (i < n) {
        line += static_cast<long>(std::count(text.begin() + counted, text.begin() + i, lineEnd));
        counted = i;
        Record record{ line, false, nullptr, 0, rules.fields.size(), 0 };
        bool ended = false;
        bool anyQuoted = false;
        while (!ended) {
            if (i < n && text[i] == '"') {
                anyQuoted = true;
                std::size_t field = rules.bytes.size();
                std::size_t j = i + 1;
                bool closed = false;
                for (;;) {
                    std::size_t quote = std::min(n, text.find('"', j));
                    append(text.substr(j, quote - j));
                    j = quote;
                    if (j == n) break;
                    if (j + 1 < n && text[j + 1] == '"') {
                        append("\"");
                        j += 2;
                    } else {
                        closed = true;
                        break;
                    }
                }
                if (!closed) {
                    record.fault = Unclosed;
                    record.faultField = rules.fields.size() - record.firstField;
                    i = afterLineEnd(i + 1);
                    break;
                }
                addField(field);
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
                    record.faultField = rules.fields.size() - record.firstField - 1;
                    i = afterLineEnd(i);
                    break;
                }
            } else {
                const std::size_t i0 = i;
                std::size_t j = i;
                while (j < n && text[j] != separator && text[j] != lineEnd && text[j] != '"') ++j;
                if (j < n && text[j] == '"') {
                    record.fault = QuoteInside;
                    record.faultField = rules.fields.size() - record.firstField;
                    i = afterLineEnd(j);
                    break;
                }
                std::size_t fieldEnd = j;
                if (j < n && text[j] == separator) {
                    i = j + 1;
                } else {
                    if (!crLines && fieldEnd > i0 && text[fieldEnd - 1] == '\r') --fieldEnd;
                    i = j < n ? j + 1 : j;
                    ended = true;
                }
                std::size_t field = rules.bytes.size();
                append(text.substr(i0, fieldEnd - i0));
                addField(field);
            }
        }
        record.fieldCount = rules.fields.size() - record.firstField;
        record.blank = !record.fault && !anyQuoted && record.fieldCount == 1 && rules.fields.back().second == 0;
        rules.records.push_back(record);
    }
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

// Does the reader's record match the rules' one?
static bool SameRecord(const CsvRecord& got, const Rules& rules, const Record& expected)
{
    if (got.line != expected.line || got.blank != expected.blank) return false;
    if (!got.fault != !expected.fault || (got.fault && std::strcmp(got.fault, expected.fault) != 0)) return false;
    if (got.fault) return got.faultField == expected.faultField;
    if (got.fields.size() != expected.fieldCount) return false;
    for (std::size_t f = 0; f < expected.fieldCount; ++f)
        if (got.fields[f] != rules.Field(expected.firstField + f)) return false;
    return true;
}

// Reads the text through a buffer of capacity and compares every record
// with the rules' reading, as it comes. needed is the most bytes the reader
// had to hold at once: the three that tell a byte order mark, those of its
// longest record, or all from a record whose quote is never closed to the
// end of the text.
static bool ReaderKeepsTheRules(std::string_view text, std::size_t capacity, char separator, bool fromCp1251,
                                const Rules& rules, std::size_t& needed)
{
    input = text;
    inputRead = 0;
    CsvReader reader(StandardInputDescriptor, capacity);
    reader.separator = separator;
    reader.fromCp1251 = fromCp1251;
    reader.encodingKnown = true;  // the rules read as told
    static CsvRecord record;
    std::size_t start = 0, count = 0;
    bool same = true;
    needed = std::min<std::size_t>(3, text.size());
    while (ReadCsvRecord(reader, record)) {
        std::size_t consumed = inputRead - (reader.end - reader.begin);
        bool leftOpen = record.fault && std::strcmp(record.fault, Unclosed) == 0;
        needed = std::max(needed, leftOpen ? text.size() - start : consumed - start);
        start = consumed;
        if (record.fault && record.faultField != WholeRecord && record.faultField >= record.fields.size())
            __builtin_trap();
        same = same && count < rules.records.size() && SameRecord(record, rules, rules.records[count]);
        ++count;
    }
    if (reader.readError) __builtin_trap();
    return same && count == rules.records.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    static const char Separators[] = { ',', ';', '\t', '|' };
    std::size_t smallCapacity = 1 + data[0] % 32;
    bool fromCp1251 = (data[0] & 0x20) != 0;
    char separator = Separators[data[0] >> 6];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    static Rules rules;
    ReadByTheRules(text, separator, fromCp1251, rules);
    std::size_t needed = 0;
    if (!ReaderKeepsTheRules(text, text.size() + 1, separator, fromCp1251, rules, needed)) __builtin_trap();

    if (smallCapacity > needed) {
        std::size_t ignored = 0;
        if (!ReaderKeepsTheRules(text, smallCapacity, separator, fromCp1251, rules, ignored)) __builtin_trap();
    }
    return 0;
}
