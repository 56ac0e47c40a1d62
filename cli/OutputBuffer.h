// Buffered output for large volumes: bytes collect in one reusable buffer
// and leave in big fwrite calls.
#ifndef TOCH_CLI_OUTPUT_BUFFER_H
#define TOCH_CLI_OUTPUT_BUFFER_H

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

struct OutputBuffer {
    std::FILE*        file;
    std::vector<char> bytes;
    std::size_t       used = 0;
    bool              failed = false;
    int               error = 0;  // errno of the first failed write

    explicit OutputBuffer(std::FILE* f, std::size_t capacity = 1 << 20) : file(f), bytes(capacity) {}
};

// Writes out what has collected; false once any write has failed.
bool FlushOutput(OutputBuffer& out);

// Room for length more bytes, written through the pointer and then taken
// with Commit. The buffer grows for a piece larger than itself.
char* Reserve(OutputBuffer& out, std::size_t length);

inline void Commit(OutputBuffer& out, const char* end) { out.used = static_cast<std::size_t>(end - out.bytes.data()); }

inline void Append(OutputBuffer& out, const char* data, std::size_t length)
{
    char* p = Reserve(out, length);
    std::memcpy(p, data, length);
    out.used += length;
}

inline void Append(OutputBuffer& out, std::string_view text) { Append(out, text.data(), text.size()); }

inline void Append(OutputBuffer& out, char c)
{
    *Reserve(out, 1) = c;
    ++out.used;
}

inline char* Reserve(OutputBuffer& out, std::size_t length)
{
    if (out.bytes.size() - out.used < length) {
        FlushOutput(out);
        if (out.bytes.size() < length) out.bytes.resize(length);
    }
    return out.bytes.data() + out.used;
}

// A field as RFC 4180 wants it: quoted, with doubled quotes, when it holds
// a comma, a quote or a line break; as it is otherwise.
void AppendCsvField(OutputBuffer& out, std::string_view field);

// Characters, not bytes, of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// text, then blanks up to width characters.
void AppendPadded(OutputBuffer& out, std::string_view text, std::size_t width);

// A Windows-1251 text (as the calculation writes it) as a UTF-8 CSV field.
std::string Cp1251CsvField(std::string_view text);

#endif
