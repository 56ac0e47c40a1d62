// A streaming reader of RFC 4180 CSV: one record at a time out of a fixed
// buffer, so memory stays the same however many rows the input has.
// Fields are views into the buffer (or into the reader's scratch text for
// quoted fields with doubled quotes), valid until the next record is read.
//
// Fields are separated by the reader's separator (a comma unless set), and
// the input may be Windows-1251, whose fields the reader gives as UTF-8:
// told, or found from the first record with a byte outside ASCII (not
// UTF-8 there means Windows-1251). A byte order mark at the start of the
// input is skipped, and says UTF-8. Lines end with
// LF (a CR before it belongs to the line end), unless the first line break
// of the input is a CR without an LF after it: then every line ends with a
// CR. A record that breaks the rules ends with its line (a quoted field
// left open, with the line it opened on), and the lines after it are read
// as records again.
#ifndef TOCH_CLI_CSV_READER_H
#define TOCH_CLI_CSV_READER_H

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// faultField of a fault that belongs to the whole record
const std::size_t WholeRecord = static_cast<std::size_t>(-1);

struct CsvRecord {
    std::vector<std::string_view> fields;
    long        line = 0;          // input line on which the record starts
    bool        blank = false;     // an empty line
    const char* fault = nullptr;   // how the record breaks the CSV rules (a message id), or nullptr
    std::size_t faultField = 0;    // index of the field at fault, or WholeRecord
};

const std::size_t NoOffset = static_cast<std::size_t>(-1);

struct CsvReader {
    int                   descriptor;
    std::function<void()> beforeWaiting;         // called before a read that would wait for input
    std::vector<char>     buffer;                // a record longer than this is skipped as a fault
    std::size_t           begin = 0, end = 0;    // unread bytes
    bool                  atStart = true;        // nothing parsed yet: a byte order mark may come
    bool                  atEnd = false;         // the input has no more bytes
    int                   readError = 0;         // errno of a failed read, 0 when none failed
    char                  lineEnd = 0;           // '\n' or '\r'; 0 until the first line break is read
    long                  nextLine = 1;
    char                  separator = ',';       // between fields; not a quote, CR or LF
    bool                  fromCp1251 = false;    // the input is Windows-1251: fields are converted to UTF-8
    bool                  encodingKnown = false; // fromCp1251 told or found; else found from the records
    bool                  foundCp1251 = false;   // the records, not the caller, said Windows-1251
    std::size_t           recordStart = 0;       // buffer offset of the record last read
    std::string           unescaped;             // quoted fields with their doubled quotes made single
    std::string           converted;             // fields of a Windows-1251 record in UTF-8
    // The bytes that end an unquoted field (the separator, the line end and
    // a quote), by byte value: one look-up a byte whatever the separator.
    bool                  endsField[256] = {};
    char                  fieldEndsFor = 0;      // the line end endsField was made for; 0 before the first
    std::size_t           openQuote = NoOffset;  // buffer offset of a quote still open at the end of the bytes

    explicit CsvReader(int d, std::size_t capacity = 1 << 20) : descriptor(d), buffer(capacity) {}
};

// Reads the next record; false at the end of the input (or on a read error,
// which readError tells).
bool ReadCsvRecord(CsvReader& reader, CsvRecord& record);

// The bytes of the record last read as they came, line end and all (not
// for a record too long for the buffer); valid until the next is read.
std::string_view LastRecordBytes(const CsvReader& reader);

// Reads the record last read again, split by another separator, which
// holds for the records after it too.
void RereadCsvRecord(CsvReader& reader, CsvRecord& record, char separator);

#endif
