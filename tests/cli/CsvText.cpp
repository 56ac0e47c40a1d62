/*
 * Turns jobs into the CSV text or the command-line options that toch-calc takes, and takes CSV
 * text apart so that a test can look up one value by row and column name. A CsvJob is the common
 * form: CsvJobOf makes one from a shared job, With changes some of its columns, and CsvOf or
 * OptionsOf writes it out. ParseCsv and Cell go the other way, from text to rows to one cell. The
 * column names tie these together, so a name has to be spelled alike in the column lists, in
 * CsvJobOf and in the option table.
 */
#include "CsvText.h"

#include "text/Cp1251.h"

#include <stdexcept>

// Goes through the text once, a character at a time, with quoted telling whether commas and line
// breaks are text. Nothing is reported as malformed: a quote never closed takes the rest of the
// text into its field. An empty text gives no rows, a lone LF one row with one empty field.
CsvRows ParseCsv(const std::string& text)
{
    CsvRows rows;
    std::vector<std::string> record;
    std::string field;
    // fieldStarted tells at the end of the text whether a last record is still pending, which
    // field alone cannot: after a lone "" the field is empty and yet there is a record.
    bool quoted = false, fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            // A doubled quote has to be tried before a closing one, and skipping its second half
            // keeps that from closing the field: "a""b" gives a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
            fieldStarted = true;
        } else if (c == '\n') {
            // The CR of a CR LF has gone into the field as text by now and is taken off again.
            if (!field.empty() && field.back() == '\r') field.pop_back();
            record.push_back(field);
            rows.push_back(record);
            record.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Saves a last line without a line end: a, gives the fields a and empty. After a final LF both
    // conditions are false, so no empty row is added.
    if (fieldStarted || !record.empty()) {
        record.push_back(field);
        rows.push_back(record);
    }
    return rows;
}

// Throws where a value is missing, so a test cannot take a missing cell for an empty one. Of two
// columns with the same name the first is used.
std::string Cell(const CsvRows& rows, std::size_t dataRow, const std::string& column)
{
    if (rows.empty()) throw std::runtime_error("no header");
    for (std::size_t c = 0; c < rows[0].size(); ++c) {
        if (rows[0][c] != column) continue;
        // Row 0 of rows is the header, so data row 0 is rows[1]. A row too short to reach the
        // column throws as well.
        if (dataRow + 1 >= rows.size() || c >= rows[dataRow + 1].size()) throw std::runtime_error("no such row");
        return rows[dataRow + 1][c];
    }
    throw std::runtime_error("no column " + column);
}

// The default order of CsvOf. It is filled during static initialization, so the initializers of
// globals in other source files must not rely on it.
const std::vector<std::string> InputColumns = {
    "cutterType", "toolGrade", "machineModel", "workMaterial", "materialStrength", "machiningMode",
    "blankType", "roughness", "partDiameter", "blankDiameter", "extent", "rakeAngle", "clearanceAngle",
    "inclinationAngle", "approachAngle", "minorApproachAngle", "noseRadius",
};

const std::vector<std::string> ResultColumns = {
    "operationKind", "depthOfCut", "feed", "cuttingSpeed", "spindleSpeed", "actualSpeed",
    "cuttingForce", "cuttingPower", "verdict", "mainTime", "valid", "error", "warning",
};

// Puts quotes around a field only if it holds a comma, a quote, a CR or an LF, and doubles the
// quotes inside: a"b becomes "a""b". An empty field stays empty.
static std::string Quoted(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvOf(const std::vector<CsvJob>& jobs, std::vector<std::string> columns)
{
    if (columns.empty()) columns = InputColumns;
    std::string text;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) text += ',';
        text += Quoted(columns[c]);
    }
    text += '\n';
    for (const CsvJob& job : jobs) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0) text += ',';
            auto value = job.find(columns[c]);
            // A column the job lacks leaves its place between the commas empty, so the later
            // values stay under their headers. A column of the job that is not in columns is left
            // out without a word.
            if (value != job.end()) text += Quoted(value->second);
        }
        text += '\n';
    }
    return text;
}

static std::string MaterialName(WorkMaterial material)
{
    // There is no default, so a compiler that checks switches over enumerations can point out a
    // material added later. The break leads to the throw, as does a value outside the enumeration.
    switch (material) {
    case CarbonSteel:       return "CarbonSteel";
    case ChromiumSteel:     return "ChromiumSteel";
    case GreyCastIron:      return "GreyCastIron";
    case MalleableCastIron: return "MalleableCastIron";
    case NoWorkMaterial:    break;
    }
    throw std::invalid_argument("toch-calc has no job without a work material");
}

static std::string ModeName(MachiningMode mode)
{
    switch (mode) {
    case Roughing:        return "Roughing";
    case Finishing:       return "Finishing";
    case NoMachiningMode: break;
    }
    throw std::invalid_argument("toch-calc has no job without a machining mode");
}

// The job's texts, Windows-1251 as typed on the input page, in toch-calc's UTF-8
CsvJob CsvJobOf(const Job& job)
{
    // All seventeen columns are set, even those whose text is empty, so OptionsOf gives seventeen
    // options for such a job.
    return CsvJob{
        { "cutterType", Cp1251ToUtf8(job.cutterType) },       { "toolGrade", Cp1251ToUtf8(job.toolGrade) },
        { "machineModel", Cp1251ToUtf8(job.machineModel) },   { "workMaterial", MaterialName(job.material) },
        { "materialStrength", Cp1251ToUtf8(job.strength) },   { "machiningMode", ModeName(job.mode) },
        { "blankType", Cp1251ToUtf8(job.blankType) },         { "roughness", Cp1251ToUtf8(job.roughness) },
        { "partDiameter", Cp1251ToUtf8(job.partDiameter) },   { "blankDiameter", Cp1251ToUtf8(job.blankDiameter) },
        { "extent", Cp1251ToUtf8(job.extent) },               { "rakeAngle", Cp1251ToUtf8(job.rakeAngle) },
        { "clearanceAngle", Cp1251ToUtf8(job.clearanceAngle) }, { "inclinationAngle", Cp1251ToUtf8(job.inclinationAngle) },
        { "approachAngle", Cp1251ToUtf8(job.approachAngle) }, { "minorApproachAngle", Cp1251ToUtf8(job.minorApproachAngle) },
        { "noseRadius", Cp1251ToUtf8(job.noseRadius) },
    };
}

std::vector<std::string> OptionsOf(const CsvJob& job)
{
    static const std::map<std::string, std::string> options = {
        { "cutterType", "--cutter" }, { "toolGrade", "--grade" }, { "machineModel", "--lathe" },
        { "workMaterial", "--material" }, { "materialStrength", "--strength" }, { "machiningMode", "--mode" },
        { "blankType", "--blank" }, { "roughness", "--roughness" }, { "partDiameter", "--part-diameter" },
        { "blankDiameter", "--blank-diameter" }, { "extent", "--extent" }, { "rakeAngle", "--rake" },
        { "clearanceAngle", "--clearance" }, { "inclinationAngle", "--inclination" },
        { "approachAngle", "--approach" }, { "minorApproachAngle", "--minor-approach" },
        { "noseRadius", "--nose-radius" },
    };
    std::vector<std::string> args;
    for (const auto& [column, value] : job) {
        // A column without an option makes at() throw, so a misspelled name in a test shows at
        // once. The options come in the map's order, alphabetical by column, and an empty value is
        // passed as an empty argument.
        args.push_back(options.at(column));
        args.push_back(value);
    }
    return args;
}

// Works on its own copy, so the job passed in stays as it was. It can add or replace a column but
// not remove one: a change to "" leaves the column there with an empty text.
CsvJob With(CsvJob job, const CsvJob& changes)
{
    for (const auto& [column, value] : changes) job[column] = value;
    return job;
}

CsvJob ThroughTurningJob() { return CsvJobOf(JobOf(ThroughTurningSteel16K20)); }
