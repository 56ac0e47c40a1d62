/*
 * Reads the script into tokens and gathers the values of #define names on the way. Tokens walks
 * the text once and passes each directive line to Directive, which may read headers through
 * ReadHeader; both record names through Define. Define in turn runs Tokens over the value, with
 * directives off, and evaluates the result. The names collect in one map, so a value can use only
 * names defined before it, while the script's statements, evaluated after reading, see the final
 * values.
 */
#include "ScriptReader.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace rcgen {

namespace {

// On failure bytes stays as it was; an empty file succeeds with empty bytes.
bool ReadFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return true;
}

// Gives "res" for "res/app.rc" and "." for "app.rc". For "/app.rc" it gives an empty text, which
// still leads to the root once the callers add their "/".
std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

void SkipBlanks(std::string& text)
{
    while (!text.empty() && (text[0] == ' ' || text[0] == '\t')) text.erase(0, 1);
}

// The file name of an #include directive, between quotes or angle
// brackets; false when it has none.
bool IncludedName(const std::string& directive, std::string& name)
{
    std::size_t open = directive.find_first_of("\"<");
    std::size_t close = open == std::string::npos ? open : directive.find_first_of("\">", open + 1);
    if (close == std::string::npos) return false;
    name = directive.substr(open + 1, close - open - 1);
    return true;
}

class ScriptReader {
public:
    explicit ScriptReader(const std::vector<std::string>& includeFolders) : includeFolders_(includeFolders) {}

    Script Read(const std::string& path, const std::string& text)
    {
        Script script;
        script.path = path;
        // The mark counts only at the very start, and is cut off because its bytes would be
        // unexpected characters to Tokens.
        const bool byteOrderMark = text.rfind("\xEF\xBB\xBF", 0) == 0;
        script.tokens = Tokens(path, byteOrderMark ? text.substr(3) : text, true);
        // Must follow the Tokens call, which is what fills the map.
        script.macros = std::move(macros_);
        return script;
    }

private:
    const std::vector<std::string>& includeFolders_;
    Macros macros_;

    // The tokens of text, which file names in errors. With directives, a
    // line starting with '#' is a directive of the script; without, '#'
    // is no token (a #define value).
    std::vector<Token> Tokens(const std::string& file, const std::string& text, bool directives)
    {
        std::vector<Token> tokens;
        int line = 1;
        std::size_t i = 0;
        // True until the line's first token; blanks and comments leave it alone, so a directive
        // may be indented.
        bool lineStart = true;
        while (i < text.size()) {
            char c = text[i];
            if (c == '\n') { ++line; ++i; lineStart = true; continue; }
            if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
            // Stops at the line break, not past it, so that the branch above counts the line.
            if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') { while (i < text.size() && text[i] != '\n') ++i; continue; }
            if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
                std::size_t end = text.find("*/", i + 2);
                if (end == std::string::npos) Fail(file, line, "unterminated comment");
                for (std::size_t k = i; k < end; ++k) if (text[k] == '\n') ++line;
                i = end + 2;
                continue;
            }
            if (c == '#' && lineStart && directives) {
                std::size_t end = text.find('\n', i);
                if (end == std::string::npos) end = text.size();
                Directive(file, text.substr(i + 1, end - i - 1), line);
                // Lands on the line break, which is still to be counted.
                i = end;
                continue;
            }
            lineStart = false;
            Token t;
            t.line = line;
            if (c == '"') {
                t.kind = Token::String;
                ++i;
                for (;;) {
                    if (i >= text.size() || text[i] == '\n') Fail(file, line, "unterminated string");
                    char d = text[i++];
                    if (d == '"') {
                        // A doubled quote stands for one, so "a""b" reads as a"b; a backslash
                        // before the quote does the same.
                        if (i < text.size() && text[i] == '"') { t.text += '"'; ++i; continue; }
                        break;
                    }
                    if (d == '\\' && i < text.size()) {
                        char e = text[i++];
                        switch (e) {
                        case 'n': t.text += '\n'; break;
                        case 't': t.text += '\t'; break;
                        case '\\': t.text += '\\'; break;
                        case '"': t.text += '"'; break;
                        default: Fail(file, line, std::string("unknown escape \\") + e + " in a string");
                        }
                        continue;
                    }
                    t.text += d;
                }
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                t.kind = Token::Number;
                // Letters are taken along with the digits, so 0x1F and 10L are single tokens and
                // 12ab is one bad number, not a number and a name.
                std::size_t start = i;
                while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
                t.text = text.substr(start, i - start);
                std::string digits = t.text;
                while (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l' || digits.back() == 'U' || digits.back() == 'u')) digits.pop_back();
                std::size_t used = 0;
                // Base 0 lets the prefix choose: 0x1F is 31 and 010 is 8. Values above the signed
                // range wrap, so 0xFFFFFFFFFFFFFFFF becomes -1. An overflow throws and sets used
                // to 0, which the next test refuses, as it does 12ab, where only 2 of 4 characters
                // are used.
                try { t.number = static_cast<long long>(std::stoull(digits, &used, 0)); } catch (...) { used = 0; }
                if (used != digits.size() || digits.empty()) Fail(file, line, "bad number '" + t.text + "'");
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                t.kind = Token::Name;
                std::size_t start = i;
                while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
                t.text = text.substr(start, i - start);
            } else if (std::string(",|+-~(){}").find(c) != std::string::npos) {
                t.kind = Token::Punct;
                t.text = std::string(1, c);
                ++i;
            } else {
                Fail(file, line, std::string("unexpected character '") + c + "'");
            }
            tokens.push_back(t);
        }
        // A closing token gives the end a line and a text that errors can quote.
        Token end;
        end.kind = Token::End;
        end.text = "end of file";
        end.line = line;
        tokens.push_back(end);
        return tokens;
    }

    // Headers give the script its names: every evaluable #define is taken,
    // everything else in them (declarations, guards) is not the script's.
    // False when the headers include one another without end.
    bool ReadHeader(const std::string& path, int depth = 0)
    {
        // Guards do not stop the recursion, because conditional lines are not evaluated: headers
        // that include each other run up to this limit. For the same reason defines from both
        // branches of a conditional are read, and the later value stays.
        if (depth > MaxNesting) return false;
        std::string bytes;
        ReadFile(path, bytes);
        std::istringstream in(bytes);
        std::string line;
        while (std::getline(in, line)) {
            std::size_t hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line[hash] != '#') continue;
            std::string directive = line.substr(hash + 1);
            SkipBlanks(directive);
            if (directive.rfind("define", 0) == 0) {
                std::string rest = directive.substr(6);
                SkipBlanks(rest);
                // The result is ignored, as headers hold many defines that are not numbers; in the
                // script itself the same failure is an error.
                Define(path, rest);
            } else if (std::string name; directive.rfind("include", 0) == 0 && IncludedName(directive, name)) {
                std::string found = FindInclude(name, path);
                // A header that is not found is passed over here, while Directive refuses it for
                // the script. Only too deep nesting stops the reading.
                if (!found.empty() && !ReadHeader(found, depth + 1)) return false;
            }
        }
        return true;
    }

    // A directive line of the script, without its '#'.
    void Directive(const std::string& file, std::string d, int line)
    {
        SkipBlanks(d);
        while (!d.empty() && (d.back() == '\r' || d.back() == ' ')) d.pop_back();
        if (d.rfind("include", 0) == 0) {
            std::string name;
            if (!IncludedName(d, name)) Fail(file, line, "bad #include");
            for (unsigned char c : name)
                if (c < 0x20) Fail(file, line, "bad #include");
            std::string found = FindInclude(name, file);
            if (found.empty()) Fail(file, line, "cannot find include file '" + name + "'");
            if (!ReadHeader(found)) Fail(file, line, "the headers of '" + name + "' include one another without end");
        } else if (d.rfind("define", 0) == 0) {
            std::string rest = d.substr(6);
            SkipBlanks(rest);
            // Evaluated at once: after A is 2, defining B as A + 1 stores 3, and a later change of
            // A leaves B alone.
            if (!Define(file, rest)) Fail(file, line, "cannot evaluate #define " + rest);
        } else if (d == "pragma code_page(65001)") {
            // the script is UTF-8, which is what this tool reads
        } else {
            Fail(file, line, "unsupported directive #" + d);
        }
    }

    // A "#define NAME value" line of file: records it when the value
    // evaluates (as the statements' numbers do) over the names so far.
    bool Define(const std::string& file, const std::string& rest)
    {
        std::size_t i = 0;
        while (i < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[i])) || rest[i] == '_')) ++i;
        // A bracket directly after the name marks a macro with parameters; with a blank between,
        // as in A (1), it begins the value.
        if (i == 0 || (i < rest.size() && rest[i] == '(')) return false;
        try {
            std::vector<Token> tokens = Tokens(file, rest.substr(i), false);
            TokenCursor cursor(file, tokens);
            long long v = Expression(cursor, macros_);
            // Tokens left over, as in "1 2", mean the value is no single number. An empty value
            // has already failed in Expression, so plain guard names are not recorded.
            if (!cursor.AtEnd()) return false;
            macros_[rest.substr(0, i)] = v;
            return true;
        } catch (const Failure&) {
            return false;
        }
    }

    std::string FindInclude(const std::string& name, const std::string& from) const
    {
        // The including file's own folder comes first, then the given folders in their order; the
        // first file that opens wins. Quotes and angle brackets make no difference.
        std::vector<std::string> folders{FolderOf(from)};
        folders.insert(folders.end(), includeFolders_.begin(), includeFolders_.end());
        for (const std::string& folder : folders) {
            std::string path = folder + "/" + name;
            if (std::ifstream(path)) return path;
        }
        return "";
    }
};

}

Script ReadScript(const std::string& path, const std::string& text, const std::vector<std::string>& includeFolders)
{
    return ScriptReader(includeFolders).Read(path, text);
}

// Looks in the script's folder only, not in the include folders.
bool ReadBesideScript(const std::string& scriptPath, const std::string& name, std::string& bytes)
{
    return ReadFile(FolderOf(scriptPath) + "/" + name, bytes);
}

}
