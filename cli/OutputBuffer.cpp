#include "OutputBuffer.h"

#include "core/Cp1251.h"

#include <cerrno>
#include <string>

static void NoteFailure(OutputBuffer& out)
{
    if (!out.failed) out.error = errno;
    out.failed = true;
}

bool FlushOutput(OutputBuffer& out)
{
    if (out.used > 0 && std::fwrite(out.bytes.data(), 1, out.used, out.file) != out.used) NoteFailure(out);
    out.used = 0;
    if (std::fflush(out.file) != 0) NoteFailure(out);
    return !out.failed;
}

// What a byte asks of a CSV field: nothing, or quotes (a comma, a quote or
// a line break); a quote is also doubled.
enum { PlainByte = 0, QuotedByte = 1, DoubledByte = 2 };
static const struct CsvByteKinds {
    unsigned char kind[256] = {};
    CsvByteKinds()
    {
        kind[','] = kind['\n'] = kind['\r'] = QuotedByte;
        kind['"'] = QuotedByte | DoubledByte;
    }
} CsvKind;

// The kinds of all bytes of a text together
static unsigned char KindsOf(std::string_view text)
{
    unsigned char kinds = PlainByte;
    for (char c : text) kinds |= CsvKind.kind[static_cast<unsigned char>(c)];
    return kinds;
}

static bool NeedsQuotes(std::string_view field) { return KindsOf(field) & QuotedByte; }

static char* QuoteInto(char* p, std::string_view field)
{
    *p++ = '"';
    for (char c : field) {
        if (c == '"') *p++ = '"';
        *p++ = c;
    }
    *p++ = '"';
    return p;
}

void AppendCsvField(OutputBuffer& out, std::string_view field)
{
    if (!NeedsQuotes(field)) {
        Append(out, field);
        return;
    }
    Commit(out, QuoteInto(Reserve(out, 2 * field.size() + 2), field));
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t length = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;
    return length;
}

void AppendPadded(OutputBuffer& out, std::string_view text, std::size_t width)
{
    Append(out, text);
    for (std::size_t n = Utf8Length(text); n < width; ++n) Append(out, ' ');
}

// UTF-8 of each Windows-1251 byte, made once by the core's conversion.
static const struct Utf8OfCp1251 {
    char          bytes[256][4];
    unsigned char length[256];
    Utf8OfCp1251()
    {
        for (int b = 0; b < 256; ++b) {
            char byte = static_cast<char>(b);
            std::string utf8 = Cp1251ToUtf8(std::string_view(&byte, 1));
            std::memcpy(bytes[b], utf8.data(), utf8.size());
            length[b] = static_cast<unsigned char>(utf8.size());
        }
    }
} Utf8Of;

static char* ConvertInto(char* p, std::string_view text)
{
    for (char c : text) {
        unsigned char b = static_cast<unsigned char>(c);
        std::memcpy(p, Utf8Of.bytes[b], 4);
        p += Utf8Of.length[b];
    }
    return p;
}

// Every byte takes at most three in UTF-8, plus one of slack for the
// four-byte copies.
static std::size_t Utf8Room(std::string_view text) { return 3 * text.size() + 4; }

void AppendCp1251CsvField(OutputBuffer& out, std::string_view text)
{
    // One pass converts the text and learns what it asks for; a field that
    // needs quotes gets them around what was converted, or, when it holds a
    // quote to double, is written again over it.
    char* start = Reserve(out, 2 * Utf8Room(text) + 2);
    char* p = start;
    unsigned char kinds = PlainByte;
    for (char c : text) {
        unsigned char b = static_cast<unsigned char>(c);
        kinds |= CsvKind.kind[b];
        std::memcpy(p, Utf8Of.bytes[b], 4);
        p += Utf8Of.length[b];
    }
    if ((kinds & (QuotedByte | DoubledByte)) == QuotedByte) {
        // No quote inside: the converted text only needs quotes around it.
        std::memmove(start + 1, start, static_cast<std::size_t>(p - start));
        *start = '"';
        ++p;
        *p++ = '"';
    } else if (kinds & QuotedByte) {
        p = start;
        *p++ = '"';
        for (char c : text) {
            if (c == '"') *p++ = '"';
            p = ConvertInto(p, std::string_view(&c, 1));
        }
        *p++ = '"';
    }
    Commit(out, p);
}
