// A streaming reader of RFC 4180 CSV: one record at a time out of a fixed
// buffer, so memory stays the same however many rows the input has.
// Fields are views into the buffer (or into the reader's scratch text for
// quoted fields with doubled quotes), valid until the next record is read.
#ifndef TOCH_CLI_CSV_READER_H
#define TOCH_CLI_CSV_READER_H

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    std::vector<std::string_view> fields;
    long        line = 0;          // input line on which the record starts
    bool        blank = false;     // an empty line
    bool        plain = false;     // no field quoted or holding a carriage return: the
                                   // fields lie in the input one after another, commas between
    const char* fault = nullptr;   // how the record breaks the CSV rules, or nullptr
    std::size_t faultField = 0;    // index of the field at fault
};

struct CsvReader {
    std::FILE*        file;
    std::vector<char> buffer;
    std::size_t       begin = 0, end = 0;  // unread bytes
    bool              atEnd = false;       // the file has no more bytes
    bool              readFailed = false;
    long              nextLine = 1;
    std::string       unescaped;
    std::vector<const char*> commas;       // where the commas of a plain line are

    explicit CsvReader(std::FILE* f, std::size_t capacity = 1 << 20) : file(f), buffer(capacity) {}
};

// Largest record the reader takes; a longer one is skipped up to the end of
// its line and reported as a fault.
inline std::size_t MaxRecordLength(const CsvReader& reader) { return reader.buffer.size(); }

// Reads the next record; false at the end of the input (or on a read error,
// which readFailed tells).
bool ReadCsvRecord(CsvReader& reader, CsvRecord& record);

#endif
