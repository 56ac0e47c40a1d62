// The command-line CSV reader over any bytes, against a plain reading of
// the same rules: a text that keeps them must come out record for record,
// line for line; a text that breaks them must give a fault. The same bytes
// read through a small buffer (its size from the first input byte) must
// give the same records whenever the longest record fits.
#include "CsvReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

struct Record {
    std::vector<std::string> fields;
    long                     line;
    bool                     blank;
    std::string              fault;
    std::size_t              faultField;

    bool operator==(const Record&) const = default;
};

// Quoted fields run to a lone quote, "" standing for one; a closing quote
// is followed by a comma, a line end or the end of the text. Unquoted fields
// hold no quote and lose one CR before their line end. False when the text
// breaks a rule.
static bool ReadByTheRules(std::string_view text, std::vector<Record>& records)
{
    std::size_t i = 0, n = text.size();
    while (i < n) {
        Record record{ {}, 1 + static_cast<long>(std::count(text.begin(), text.begin() + i, '\n')), false, "", 0 };
        bool ended = false;
        bool anyQuoted = false;
        while (!ended) {
            if (i < n && text[i] == '"') {
                anyQuoted = true;
                std::string field;
                std::size_t j = i + 1;
                for (;; ++j) {
                    if (j >= n) return false;
                    if (text[j] != '"') {
                        field += text[j];
                    } else if (j + 1 < n && text[j + 1] == '"') {
                        field += '"';
                        ++j;
                    } else {
                        break;
                    }
                }
                record.fields.push_back(field);
                i = j + 1;
                if (i == n) {
                    ended = true;
                } else if (text[i] == ',') {
                    ++i;
                } else if (text[i] == '\n') {
                    ++i;
                    ended = true;
                } else if (text[i] == '\r' && (i + 1 == n || text[i + 1] == '\n')) {
                    i = std::min(n, i + 2);
                    ended = true;
                } else {
                    return false;
                }
            } else {
                std::size_t j = i;
                while (j < n && text[j] != ',' && text[j] != '\n' && text[j] != '"') ++j;
                if (j < n && text[j] == '"') return false;
                std::string field(text.substr(i, j - i));
                if (j < n && text[j] == ',') {
                    i = j + 1;
                } else {
                    if (!field.empty() && field.back() == '\r') field.pop_back();
                    i = j < n ? j + 1 : j;
                    ended = true;
                }
                record.fields.push_back(field);
            }
        }
        record.blank = !anyQuoted && record.fields.size() == 1 && record.fields[0].empty();
        records.push_back(record);
    }
    return true;
}

// Every record the reader gives; longest is the most bytes one took.
static std::vector<Record> ReadByTheReader(std::string_view text, std::size_t capacity, std::size_t& longest)
{
    std::vector<Record> records;
    int descriptor = memfd_create("csv", 0);
    if (descriptor < 0 || write(descriptor, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        __builtin_trap();
    lseek(descriptor, 0, SEEK_SET);
    CsvReader reader(descriptor, capacity);
    CsvRecord record;
    std::size_t start = 0;
    longest = 0;
    while (ReadCsvRecord(reader, record)) {
        std::size_t consumed = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_CUR)) - (reader.end - reader.begin);
        longest = std::max(longest, consumed - start);
        start = consumed;
        Record r{ {}, record.line, record.blank, record.fault ? record.fault : "", record.faultField };
        for (std::string_view field : record.fields) r.fields.emplace_back(field);
        if (record.fault && record.faultField >= std::max<std::size_t>(record.fields.size(), 1)) __builtin_trap();
        records.push_back(r);
    }
    if (reader.readError) __builtin_trap();
    close(descriptor);
    return records;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    std::size_t smallCapacity = 1 + data[0] % 64;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::size_t longest = 0;
    std::vector<Record> whole = ReadByTheReader(text, text.size() + 1, longest);
    std::vector<Record> expected;
    if (ReadByTheRules(text, expected)) {
        if (whole != expected) __builtin_trap();
    } else {
        if (std::none_of(whole.begin(), whole.end(), [](const Record& r) { return !r.fault.empty(); }))
            __builtin_trap();
    }

    if (smallCapacity > longest) {
        std::size_t ignored = 0;
        if (ReadByTheReader(text, smallCapacity, ignored) != whole) __builtin_trap();
    }
    return 0;
}
