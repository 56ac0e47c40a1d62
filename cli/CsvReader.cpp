#include "CsvReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

// Would a read return at once: bytes waiting, the end of the input, or an
// error to report?
static bool InputReady(int descriptor)
{
    pollfd input = { descriptor, POLLIN, 0 };
    return poll(&input, 1, 0) > 0;
}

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
    for (;;) {
        ssize_t got = read(r.descriptor, r.buffer.data() + r.end, r.buffer.size() - r.end);
        if (got > 0) {
            r.end += static_cast<std::size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) r.readError = errno;
        r.atEnd = true;
        return false;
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
            const char* start = ++p;
            bool doubled = false;
            const char* close = nullptr;
            while (!close) {
                const char* q = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(e - p)));
                if (!q) {
                    if (!final) return NeedMoreInput;
                    newlines += std::count(p, e, '\n');
                    rec.fault = "a quoted field is not closed";
                    rec.faultField = rec.fields.size();
                    rec.fields.emplace_back(start, static_cast<std::size_t>(e - start));
                    next = e;
                    break;
                }
                if (q + 1 == e && !final) return NeedMoreInput;
                newlines += std::count(p, q, '\n');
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
            } else if (*p == ',') {
                ++p;
            } else if (*p == '\n') {
                next = p + 1;
            } else if (*p == '\r' && p + 1 == e) {
                if (!final) return NeedMoreInput;
                next = e;
            } else if (*p == '\r' && p[1] == '\n') {
                next = p + 2;
            } else {
                rec.fault = "characters follow the closing quote of a field";
                rec.faultField = rec.fields.size() - 1;
            }
        } else {
            const char* start = p;
            while (p < e && *p != ',' && *p != '\n' && *p != '"') ++p;
            if (p == e && !final) return NeedMoreInput;
            if (p < e && *p == '"') {
                rec.fault = "a quote stands inside a field that does not start with one";
                rec.faultField = rec.fields.size();
                rec.fields.emplace_back(start, static_cast<std::size_t>(p - start));
            } else if (p < e && *p == ',') {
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
            const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
            if (!lineEnd && !final) return NeedMoreInput;
            next = lineEnd ? lineEnd + 1 : e;
        }
    }

    rec.blank = !anyQuoted && rec.fields.size() == 1 && rec.fields[0].empty() && !rec.fault;
    rec.line = r.nextLine;
    r.nextLine += 1 + newlines;
    r.begin = static_cast<std::size_t>(next - base);
    return RecordParsed;
}

// A record that does not fit the buffer: dropped up to the end of its line.
static void SkipOverlongRecord(CsvReader& r, CsvRecord& rec)
{
    rec.fields.clear();
    rec.blank = false;
    rec.fault = "the record is longer than the reader takes (1 MiB)";
    rec.faultField = 0;
    rec.line = r.nextLine++;
    for (;;) {
        const char* from = r.buffer.data() + r.begin;
        const char* lineEnd = static_cast<const char*>(std::memchr(from, '\n', r.end - r.begin));
        if (lineEnd) {
            r.begin = static_cast<std::size_t>(lineEnd + 1 - r.buffer.data());
            return;
        }
        r.begin = r.end;
        if (!Refill(r)) return;
    }
}

bool ReadCsvRecord(CsvReader& reader, CsvRecord& record)
{
    for (;;) {
        if (reader.begin == reader.end && !Refill(reader)) return false;
        if (TryParseRecord(reader, record) == RecordParsed) return true;
        if (reader.begin == 0 && reader.end == reader.buffer.size()) {
            SkipOverlongRecord(reader, record);
            return true;
        }
        Refill(reader);
    }
}
