// CSV for the tests, read and written independently of toch-calc's reader.
#ifndef TOCH_TESTS_CSV_TEXT_H
#define TOCH_TESTS_CSV_TEXT_H

#include <map>
#include <string>
#include <vector>

using CsvRows = std::vector<std::vector<std::string>>;

// Every record of an RFC 4180 text.
CsvRows ParseCsv(const std::string& text);

// The value of a named column in data row (0 = first row after the header).
std::string Cell(const CsvRows& rows, std::size_t dataRow, const std::string& column);

// The seventeen input columns in the order of the contract.
extern const std::vector<std::string> InputColumns;
// The result columns that follow them.
extern const std::vector<std::string> ResultColumns;

// A job as column -> text; columns left out are empty.
using Job = std::map<std::string, std::string>;

// A CSV text of jobs with the given header order (default: the contract order).
std::string CsvOf(const std::vector<Job>& jobs, std::vector<std::string> columns = {});

// The hand-checked through-turning job used throughout.
Job ThroughTurningJob();

#endif
