/*
 * Turns scenario text into tokens and steps, and header text into a table of names and numbers.
 * ReadScenarioSteps feeds each line to SplitScenarioLine, which leaves quoted parts to QuotedText;
 * there the UTF-8 of the file becomes Windows-1251. ReadResourceIds starts a recursive reader
 * whose levels share one set of visited headers and one map of results. Faults found here are
 * thrown as ScenarioFailure through Fail.
 */
#include "ScenarioFile.h"

#include "text/Cp1251.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

[[noreturn]] static void Fail(const std::string& what) { throw ScenarioFailure(what); }

// A quoted text from just after its opening quote; i ends after the closing one.
static std::string QuotedText(const std::string& line, std::size_t& i)
{
    std::string utf8;
    for (;; ++i) {
        if (i >= line.size()) Fail("unterminated text");
        if (line[i] == '"') { ++i; break; }
        if (line[i] != '\\') { utf8 += line[i]; continue; }
        // The escaped character is taken here, so the loop's own ++i moves past it. A backslash
        // that ends the line counts as an unterminated text.
        if (++i >= line.size()) Fail("unterminated text");
        switch (line[i]) {
        case 'n':  utf8 += '\n'; break;
        case '"':  utf8 += '"'; break;
        case '\\': utf8 += '\\'; break;
        default:   Fail(std::string("unknown escape \\") + line[i]);
        }
    }
    // Converted only once the text is complete: a Cyrillic letter is two bytes in UTF-8, and the
    // loop above copies single bytes.
    std::string cp1251;
    if (!Utf8ToCp1251(utf8, cp1251)) Fail("text not expressible in Windows-1251: " + utf8);
    return cp1251;
}

std::vector<ScenarioToken> SplitScenarioLine(const std::string& line)
{
    std::vector<ScenarioToken> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
        // Only a # where a token could start opens a comment: a#b is one word, and a # within
        // quotes is text.
        if (c == '#') break;
        if (c == '"') {
            ++i;
            tokens.push_back({ QuotedText(line, i), true });
            continue;
        }
        std::size_t end = line.find_first_of(" \t\r", i);
        if (end == std::string::npos) end = line.size();
        tokens.push_back({ line.substr(i, end - i), false });
        i = end;
    }
    return tokens;
}

std::vector<ScenarioStep> ReadScenarioSteps(const std::string& path, int& currentLine)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail("cannot read scenario " + path);
    std::vector<ScenarioStep> steps;
    std::string line;
    for (currentLine = 1; std::getline(file, line); ++currentLine) {
        auto tokens = SplitScenarioLine(line);
        // Blank and comment lines give no step, so a step has at least one token, which Verb()
        // relies on.
        if (!tokens.empty()) steps.push_back({ currentLine, std::move(tokens) });
    }
    return steps;
}

std::string ShownText(const std::string& cp1251)
{
    std::string shown = "\"";
    shown += Cp1251ToUtf8(cp1251);
    shown += '"';
    return shown;
}

// The #define lines of header, and of each header it includes with
// #include "FILE": FILE is looked for under root, then beside header. A
// header is read once, however often it is included.
static void ReadHeaderIds(const fs::path& header, const fs::path& root, std::set<fs::path>& read,
                          std::map<std::string, int>& ids)
{
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(header, error);
    // Recorded before its includes are followed, which is what ends a circle of headers. The
    // canonical path makes different spellings of one file equal.
    if (!read.insert(error ? header : canonical).second) return;
    std::ifstream file(header);
    if (!file) Fail("cannot read " + header.string());
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string directive, name, value;
        words >> directive >> name;
        if (directive == "#include" && name.size() > 2 && name.front() == '"' && name.back() == '"') {
            fs::path included = name.substr(1, name.size() - 2);
            fs::path found = root / included;
            if (!fs::exists(found, error)) found = header.parent_path() / included;
            if (!fs::exists(found, error)) Fail("cannot find " + included.string() + ", included by " + header.string());
            ReadHeaderIds(found, root, read, ids);
            continue;
        }
        if (directive != "#define" || !(words >> value)) continue;
        if (value.size() > 2 && value.front() == '(' && value.back() == ')') value = value.substr(1, value.size() - 2);
        char* end = nullptr;
        long number = std::strtol(value.c_str(), &end, 10);
        // Kept only if strtol consumed the whole value: (-1) was cut to -1 above and is stored,
        // while 0x10 stops at the x and is dropped.
        if (!value.empty() && *end == 0) ids[name] = static_cast<int>(number);
    }
}

std::map<std::string, int> ReadResourceIds(const std::string& path)
{
    fs::path header(path);
    std::set<fs::path> read;
    std::map<std::string, int> ids;
    // Two steps up from the file: for a/ui/resource.h the root is a.
    ReadHeaderIds(header, header.parent_path().parent_path(), read, ids);
    return ids;
}
