// Output collected in one text and written out in pieces, and the CSV
// fields and padded columns that text is made of.
#ifndef TOCH_WORDS_OUTPUT_BUFFER_H
#define TOCH_WORDS_OUTPUT_BUFFER_H

#include <cstdio>
#include <string>
#include <string_view>

struct OutputBuffer {
    std::FILE*  file;
    std::string text;            // collected, not yet written
    bool        failed = false;
    int         error = 0;       // errno of the first failed write

    explicit OutputBuffer(std::FILE* f) : file(f) {}
};

// Size at which the batch writes out what has collected
const std::size_t OutputPieceSize = 1 << 16;

// Writes out what has collected; false once any write has failed.
bool WriteOut(OutputBuffer& out);

// WriteOut, then the file's own buffer flushed.
bool FlushOutput(OutputBuffer& out);

// A field as RFC 4180 wants it: quoted, with doubled quotes, when it holds
// the separator, a quote or a line break; as it is otherwise.
void AppendCsvField(std::string& text, std::string_view field, char separator = ',');

// A Windows-1251 text (as the calculation writes it) as a UTF-8 CSV field.
void AppendCp1251CsvField(std::string& text, std::string_view field, char separator = ',');

// Characters, not bytes, of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// field, then blanks up to width characters.
void AppendPadded(std::string& text, std::string_view field, std::size_t width);

#endif
