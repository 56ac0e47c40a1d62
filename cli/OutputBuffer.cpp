/*
 * Sends collected bytes to a stream and shapes text for CSV fields and padded columns. A failed
 * write sets a flag that stays set, so a caller may go on appending and still learn of the failure
 * from a later FlushOutput. Both CSV writers ask NeedsQuotes first and share QuoteInto.
 */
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
    // Emptied after a failed write too: the bytes are dropped, and Reserve can count on an empty
    // buffer.
    out.used = 0;
    if (std::fflush(out.file) != 0) NoteFailure(out);
    return !out.failed;
}

// A comma, a quote or a line break asks for quotes.
static bool NeedsQuotes(std::string_view field) { return field.find_first_of(",\"\n\r") != std::string_view::npos; }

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
    // Room for the worst case, a field of quotes alone: one quote becomes four bytes, 2 * 1 + 2.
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

std::string Cp1251CsvField(std::string_view text)
{
    std::string utf8 = Cp1251ToUtf8(text);
    if (!NeedsQuotes(utf8)) return utf8;
    std::string field(2 * utf8.size() + 2, '\0');
    field.resize(static_cast<std::size_t>(QuoteInto(field.data(), utf8) - field.data()));
    return field;
}
