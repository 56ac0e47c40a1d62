#include "OutputBuffer.h"

#include "text/Cp1251.h"

#include <array>
#include <cerrno>

static void NoteFailure(OutputBuffer& out)
{
    if (!out.failed) out.error = errno;
    out.failed = true;
}

bool WriteOut(OutputBuffer& out)
{
    if (!out.text.empty() && std::fwrite(out.text.data(), 1, out.text.size(), out.file) != out.text.size())
        NoteFailure(out);
    out.text.clear();
    return !out.failed;
}

bool FlushOutput(OutputBuffer& out)
{
    WriteOut(out);
    if (std::fflush(out.file) != 0) NoteFailure(out);
    return !out.failed;
}

// The separator, a quote or a line break asks for quotes.
template <char Separator>
static bool NeedsQuotesWith(std::string_view field)
{
    for (char c : field) {
        switch (c) {
        case Separator: case '"': case '\n': case '\r': return true;
        }
    }
    return false;
}

static bool NeedsQuotes(std::string_view field, char separator)
{
    // The comma's scan is compiled for it: the throughput of a batch in the
    // default format rests on it.
    if (separator == ',') return NeedsQuotesWith<','>(field);
    for (char c : field) {
        if (c == separator || c == '"' || c == '\n' || c == '\r') return true;
    }
    return false;
}

void AppendCsvField(std::string& text, std::string_view field, char separator)
{
    if (!NeedsQuotes(field, separator)) {
        text += field;
        return;
    }
    text += '"';
    for (char c : field) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

// The UTF-8 of each Windows-1251 byte (three bytes at most), made once by
// the calculation's conversion.
struct Utf8OfByte {
    char bytes[3];
    int  length;
};
static const std::array<Utf8OfByte, 256> Utf8OfCp1251 = [] {
    std::array<Utf8OfByte, 256> table{};
    for (int b = 0; b < 256; ++b) {
        char byte = static_cast<char>(b);
        std::string utf8 = Cp1251ToUtf8(std::string_view(&byte, 1));
        table[b].length = static_cast<int>(utf8.size());
        utf8.copy(table[b].bytes, utf8.size());
    }
    return table;
}();

static bool IsAscii(std::string_view field)
{
    for (char c : field)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

void AppendCp1251CsvField(std::string& text, std::string_view field, char separator)
{
    bool quoted = NeedsQuotes(field, separator);
    // ASCII, as the numbers are, is the same in UTF-8: appended whole.
    if (!quoted && IsAscii(field)) {
        text += field;
        return;
    }
    if (quoted) text += '"';
    for (char c : field) {
        if (c == '"') text += '"';
        const Utf8OfByte& utf8 = Utf8OfCp1251[static_cast<unsigned char>(c)];
        for (int i = 0; i < utf8.length; ++i) text += utf8.bytes[i];
    }
    if (quoted) text += '"';
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t length = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;
    return length;
}

void AppendPadded(std::string& text, std::string_view field, std::size_t width)
{
    text += field;
    for (std::size_t n = Utf8Length(field); n < width; ++n) text += ' ';
}
