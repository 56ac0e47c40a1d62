// The pieces the help document and the trace are made of: HTML-safe
// UTF-8 text, the program's numbers and the bands of its tables.
#ifndef TOCH_TRACE_HTML_TEXT_H
#define TOCH_TRACE_HTML_TEXT_H

#include <string>
#include <string_view>

// A UTF-8 text with &, <, > and " escaped for HTML.
std::string Html(std::string_view utf8);

// A Windows-1251 text of the program, escaped for HTML; line breaks
// become blanks, as one line of a table holds it.
std::string ProgramText(std::string_view cp1251);

// A number as the results page shows it: three decimals.
std::string ResultNumber(double value);

// A table's number as written in its table: the fewest decimals (up to
// nine) that give back the same number.
std::string TableNumber(double value);

// A working value: as in its table when it takes up to four decimals,
// else rounded to four.
std::string WorkingNumber(double value);

// The band of a table row between the bound of the row before (lowerBound,
// or none when !hasLower) and its own (upperBound, or none for an infinite
// one), in HTML: "D ≤ 20", "20 < D ≤ 40", "D > 2500", for symbol D.
std::string BandText(const char* symbol, double lowerBound, bool hasLower, double upperBound);

#endif
