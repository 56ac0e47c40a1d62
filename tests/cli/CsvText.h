// CSV for the tests, read and written independently of toch-calc's reader,
// and the shared hand-checked jobs as CSV columns and as options.
#ifndef TOCH_TESTS_CSV_TEXT_H
#define TOCH_TESTS_CSV_TEXT_H

#include "jobs/HandCheckedJobs.h"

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
// The result columns that follow the input's.
extern const std::vector<std::string> ResultColumns;

// A job as column -> text; columns left out are empty.
using CsvJob = std::map<std::string, std::string>;

// A CSV text of jobs with the given header order (default: the contract order).
std::string CsvOf(const std::vector<CsvJob>& jobs, std::vector<std::string> columns = {});

// A shared job as toch-calc's columns: its texts, the material and the mode
// by their code names (CarbonSteel, Roughing). A job with no material or
// no mode checked has no such columns, and throws.
CsvJob CsvJobOf(const Job& job);

// The job as command-line options, one for every column it has.
std::vector<std::string> OptionsOf(const CsvJob& job);

// job with the columns of changes set to their texts
CsvJob With(CsvJob job, const CsvJob& changes);

// The hand-checked through-turning job used throughout
// (ThroughTurningSteel16K20 of the shared set).
CsvJob ThroughTurningJob();

#endif
