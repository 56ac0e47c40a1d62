#include "ScenarioFile.h"

#include "core/Cp1251.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

[[noreturn]] static void Fail(const std::string& what) { throw ScenarioFailure(what); }

// A quoted text from just after its opening quote; i ends after the closing one.
static std::string QuotedText(const std::string& line, std::size_t& i)
{
    std::string utf8;
    for (;; ++i) {
        if (i >= line.size()) Fail("unterminated text");
        if (line[i] == '"') { ++i; break; }
        if (line[i] != '\\') { utf8 += line[i]; continue; }
        if (++i >= line.size()) Fail("unterminated text");
        switch (line[i]) {
        case 'n':  utf8 += '\n'; break;
        case '"':  utf8 += '"'; break;
        case '\\': utf8 += '\\'; break;
        default:   Fail(std::string("unknown escape \\") + line[i]);
        }
    }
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

std::map<std::string, int> ReadResourceIds(const std::string& path)
{
    std::ifstream header(path);
    if (!header) Fail("cannot read " + path);
    std::map<std::string, int> ids;
    std::string line;
    while (std::getline(header, line)) {
        std::istringstream words(line);
        std::string directive, name, value;
        if ((words >> directive >> name) && directive == "#include") {
            std::string root = path.substr(0, path.rfind('/'));
            root = root.substr(0, root.rfind('/'));
            auto more = ReadResourceIds(root + "/" + name.substr(1, name.size() - 2));
            ids.insert(more.begin(), more.end());
            continue;
        }
        words.clear();
        words.str(line);
        if (!(words >> directive >> name >> value) || directive != "#define") continue;
        if (value.size() > 2 && value.front() == '(' && value.back() == ')') value = value.substr(1, value.size() - 2);
        char* end = nullptr;
        long number = std::strtol(value.c_str(), &end, 10);
        if (!value.empty() && *end == 0) ids[name] = static_cast<int>(number);
    }
    return ids;
}
