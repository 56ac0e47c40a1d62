#include "CsvReader.h"

#include "HostSystem.h"
#include "words/Messages.h"
#include "text/Cp1251.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

static const char* const Unclosed = MessageId("a quoted field is not closed");
static const char* const AfterQuote = MessageId("characters follow the closing quote of a field");
static const char* const QuoteInside = MessageId("a quote stands inside a field that does not start with one");
static const char* const Overlong = MessageId("the record is longer than the reader takes (1 MiB)");
static const char* const OverlongQuote =
    MessageId("the record is longer than the reader takes (1 MiB): a quoted field opened on this line is not closed "
              "within it");

// Moves the unread bytes to the front and reads more behind them, as many
// as have come, waiting for the first if need be. False when nothing could
// be added.
static bool Refill(CsvReader& r)
{
    if (r.begin > 0) {
        std::memmove(r.buffer.data(), r.buffer.data() + r.begin, r.end - r.begin);
        r.end -= r.begin;
        r.begin = 0;
    }
    if (r.atEnd || r.end == r.buffer.size()) return false;
    // Whoever waits for the answers to what came so far gets them now.
    if (r.beforeWaiting && !InputReady(r.descriptor)) r.beforeWaiting();
    long got = ReadInput(r.descriptor, r.buffer.data() + r.end, r.buffer.size() - r.end);
    if (got > 0) {
        r.end += static_cast<std::size_t>(got);
        return true;
    }
    if (got < 0) r.readError = errno;
    r.atEnd = true;
    return false;
}

// Sets the line end from the first line break in [p, e) when the bytes
// tell it: a CR with no LF after it makes it CR. Leaves it unknown while
// more bytes may tell.
static void FindLineEnd(CsvReader& r, const char* p, const char* e)
{
    const char* lineBreak = p;
    while (lineBreak < e && *lineBreak != '\n' && *lineBreak != '\r') ++lineBreak;
    if (lineBreak == e) {
        if (r.atEnd) r.lineEnd = '\n';
    } else if (*lineBreak == '\n') {
        r.lineEnd = '\n';
    } else if (lineBreak + 1 < e) {
        r.lineEnd = lineBreak[1] == '\n' ? '\n' : '\r';
    } else if (r.atEnd) {
        r.lineEnd = '\r';
    }
}

enum ParseOutcome { RecordParsed, NeedMoreInput };

// Parses one record from the unread bytes. While more bytes may follow,
// a record that runs to the end of them is not decided yet.
static ParseOutcome TryParseRecord(CsvReader& r, CsvRecord& rec)
{
    const char* base = r.buffer.data();
    const char* p = base + r.begin;
    const char* e = base + r.end;
    const bool final = r.atEnd;
    r.openQuote = NoOffset;

    if (r.atStart) {
        static const char ByteOrderMark[] = "\xEF\xBB\xBF";
        std::size_t have = std::min<std::size_t>(3, static_cast<std::size_t>(e - p));
        if (std::memcmp(p, ByteOrderMark, have) == 0) {
            if (have < 3 && !final) return NeedMoreInput;
            if (have == 3) {
                p += 3;
                r.encodingKnown = true;
            }
        }
        r.begin = static_cast<std::size_t>(p - base);
        r.atStart = false;
    }
    if (!r.lineEnd) {
        FindLineEnd(r, p, e);
        if (!r.lineEnd) return NeedMoreInput;
    }
    const char lineEnd = r.lineEnd;
    const char separator = r.separator;
    r.recordStart = static_cast<std::size_t>(p - base);
    if (r.fieldEndsFor != lineEnd) {
        std::memset(r.endsField, 0, sizeof r.endsField);
        for (char c : { separator, lineEnd, '"' }) r.endsField[static_cast<unsigned char>(c)] = true;
        r.fieldEndsFor = lineEnd;
    }
    const bool* endsField = r.endsField;

    rec.fields.clear();
    rec.fault = nullptr;
    rec.faultField = 0;
    r.unescaped.clear();
    r.unescaped.reserve(static_cast<std::size_t>(e - p));  // views into it must not move
    long newlines = 0;           // inside quoted fields
    bool anyQuoted = false;
    const char* next = nullptr;  // first byte after the record

    while (!next) {
        if (p < e && *p == '"') {
            anyQuoted = true;
            const char* open = p;
            const char* start = ++p;
            long newlinesBefore = newlines;
            bool doubled = false;
            const char* close = nullptr;
            while (!close) {
                const char* q = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(e - p)));
                if (!q && final) {
                    // Never closed: the record ends with the line the quote opened on.
                    const char* openLineEnd =
                        static_cast<const char*>(std::memchr(start, lineEnd, static_cast<std::size_t>(e - start)));
                    const char* fieldEnd = openLineEnd ? openLineEnd : e;
                    rec.fault = Unclosed;
                    rec.faultField = rec.fields.size();
                    rec.fields.emplace_back(start, static_cast<std::size_t>(fieldEnd - start));
                    newlines = newlinesBefore;
                    next = openLineEnd ? openLineEnd + 1 : e;
                    break;
                }
                if (!q || (q + 1 == e && !final)) {
                    r.openQuote = static_cast<std::size_t>(open - base);
                    return NeedMoreInput;
                }
                newlines += std::count(p, q, lineEnd);
                if (q + 1 < e && q[1] == '"') {
                    doubled = true;
                    p = q + 2;
                } else {
                    close = q;
                }
            }
            if (next) break;

            if (doubled) {
                std::size_t offset = r.unescaped.size();
                for (const char* c = start; c < close; ++c) {
                    r.unescaped += *c;
                    if (*c == '"') ++c;
                }
                rec.fields.emplace_back(r.unescaped.data() + offset, r.unescaped.size() - offset);
            } else {
                rec.fields.emplace_back(start, static_cast<std::size_t>(close - start));
            }

            p = close + 1;
            if (p == e) {
                next = e;
            } else if (*p == separator) {
                ++p;
            } else if (*p == lineEnd) {
                next = p + 1;
            } else if (lineEnd == '\n' && *p == '\r' && p + 1 == e) {
                if (!final) return NeedMoreInput;
                next = e;
            } else if (lineEnd == '\n' && *p == '\r' && p[1] == '\n') {
                next = p + 2;
            } else {
                rec.fault = AfterQuote;
                rec.faultField = rec.fields.size() - 1;
            }
        } else {
            const char* start = p;
            while (p < e && !endsField[static_cast<unsigned char>(*p)]) ++p;
            if (p == e && !final) return NeedMoreInput;
            if (p < e && *p == '"') {
                rec.fault = QuoteInside;
                rec.faultField = rec.fields.size();
                rec.fields.emplace_back(start, static_cast<std::size_t>(p - start));
            } else if (p < e && *p == separator) {
                rec.fields.emplace_back(start, static_cast<std::size_t>(p - start));
                ++p;
            } else {
                // The line's end; the CR of a CR LF belongs to it.
                const char* stop = p > start && p[-1] == '\r' ? p - 1 : p;
                rec.fields.emplace_back(start, static_cast<std::size_t>(stop - start));
                next = p == e ? e : p + 1;
            }
        }

        if (rec.fault && !next) {
            // The rest of the line belongs to the broken record.
            const char* rest = static_cast<const char*>(std::memchr(p, lineEnd, static_cast<std::size_t>(e - p)));
            if (!rest && !final) return NeedMoreInput;
            next = rest ? rest + 1 : e;
        }
    }

    rec.blank = !anyQuoted && rec.fields.size() == 1 && rec.fields[0].empty() && !rec.fault;
    rec.line = r.nextLine;
    r.nextLine += 1 + newlines;
    r.begin = static_cast<std::size_t>(next - base);
    return RecordParsed;
}

// A record that does not fit the buffer: dropped up to the end of the line
// a quote still open at the buffer's end opened on, or else up to the next
// line end after the buffer's end.
static void SkipOverlongRecord(CsvReader& r, CsvRecord& rec)
{
    const char* base = r.buffer.data();
    std::size_t from = r.openQuote != NoOffset ? r.openQuote : r.end;
    rec.fields.clear();
    rec.blank = false;
    rec.fault = r.openQuote != NoOffset ? OverlongQuote : Overlong;
    rec.faultField = WholeRecord;
    rec.line = r.nextLine;
    if (r.lineEnd) r.nextLine += std::count(base + r.begin, base + from, r.lineEnd);
    r.begin = from;
    for (;;) {
        const char* p = base + r.begin;
        const char* e = base + r.end;
        if (!r.lineEnd) FindLineEnd(r, p, e);
        const char* lineEnd =
            r.lineEnd ? static_cast<const char*>(std::memchr(p, r.lineEnd, static_cast<std::size_t>(e - p))) : nullptr;
        if (lineEnd) {
            r.begin = static_cast<std::size_t>(lineEnd + 1 - base);
            ++r.nextLine;
            return;
        }
        // A CR at the end may be the first line break, told by the byte after it.
        r.begin = !r.lineEnd && r.end > 0 && e[-1] == '\r' ? r.end - 1 : r.end;
        if (!Refill(r)) {
            r.begin = r.end;
            return;
        }
    }
}

// The fields of a Windows-1251 record made UTF-8, in the reader's own text.
static void ConvertFromCp1251(CsvReader& r, CsvRecord& rec)
{
    std::size_t bytes = 0;
    for (std::string_view field : rec.fields) bytes += field.size();
    r.converted.clear();
    r.converted.reserve(3 * bytes);  // views into it must not move
    for (std::string_view& field : rec.fields) {
        std::size_t offset = r.converted.size();
        r.converted += Cp1251ToUtf8(field);
        field = std::string_view(r.converted.data() + offset, r.converted.size() - offset);
    }
}

// The first record with a byte outside ASCII tells the encoding: UTF-8
// when its bytes are, Windows-1251 otherwise.
static void FindEncoding(CsvReader& r, const CsvRecord& rec)
{
    bool ascii = true;
    for (std::string_view field : rec.fields)
        for (char c : field)
            if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    if (ascii) return;
    r.encodingKnown = true;
    bool utf8 = true;
    for (std::string_view field : rec.fields) utf8 = utf8 && IsUtf8(field);
    r.fromCp1251 = r.foundCp1251 = !utf8;
}

bool ReadCsvRecord(CsvReader& reader, CsvRecord& record)
{
    for (;;) {
        if (reader.begin == reader.end && !Refill(reader)) return false;
        if (TryParseRecord(reader, record) == RecordParsed) {
            if (!reader.encodingKnown) FindEncoding(reader, record);
            if (reader.fromCp1251) ConvertFromCp1251(reader, record);
            return true;
        }
        if (reader.begin == 0 && reader.end == reader.buffer.size()) {
            SkipOverlongRecord(reader, record);
            reader.recordStart = reader.begin;  // none of its bytes are kept
            return true;
        }
        Refill(reader);
    }
}

void RereadCsvRecord(CsvReader& reader, CsvRecord& record, char separator)
{
    reader.begin = reader.recordStart;
    reader.nextLine = record.line;
    reader.separator = separator;
    reader.fieldEndsFor = 0;  // the table of field ends is made anew for the separator
    ReadCsvRecord(reader, record);
}

std::string_view LastRecordBytes(const CsvReader& reader)
{
    return std::string_view(reader.buffer.data() + reader.recordStart, reader.begin - reader.recordStart);
}
