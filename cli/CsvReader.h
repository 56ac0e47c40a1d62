// A streaming reader of RFC 4180 CSV: one record at a time out of a fixed
// buffer, so memory stays the same however many rows the input has.
// Fields are views into the buffer (or into the reader's scratch text for
// quoted fields with doubled quotes), valid until the next record is read.
#ifndef TOCH_CLI_CSV_READER_H
#define TOCH_CLI_CSV_READER_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
    std::vector<std::string_view> fields;
    long        line = 0;          // input line on which the record starts
    bool        blank = false;     // an empty line
    const char* fault = nullptr;   // how the record breaks the CSV rules, or nullptr
    std::size_t faultField = 0;    // index of the field at fault
};

struct CsvReader {
    int                   descriptor;
    std::function<void()> beforeWaiting;       // called before a read that would wait for input
    std::vector<char>     buffer;              // a record longer than this is skipped as a fault
    std::size_t           begin = 0, end = 0;  // unread bytes
    bool                  atEnd = false;       // the input has no more bytes
    int                   readError = 0;       // errno of a failed read, 0 when none failed
    long                  nextLine = 1;
    std::string           unescaped;           // quoted fields with their doubled quotes made single

    explicit CsvReader(int d, std::size_t capacity = 1 << 20) : descriptor(d), buffer(capacity) {}
};

// Reads the next record; false at the end of the input (or on a read error,
// which readError tells).
bool ReadCsvRecord(CsvReader& reader, CsvRecord& record);

#endif
