// Resource generator: reads the program's resource script (the statements
// it uses: ICON, BITMAP, MENU, DIALOG/DIALOGEX with their controls,
// LANGUAGE, #include, #define, #pragma code_page) and writes the layer's
// resource tables as C++. Anything else is an error naming the file and
// line.
#include "ResourceScript.h"

#include "core/Cp1251.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what)
{
    throw Failure(file + ":" + std::to_string(line) + ": " + what);
}

std::string ReadFile(const std::string& path, bool* ok = nullptr)
{
    std::ifstream in(path, std::ios::binary);
    if (ok) *ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string DirectoryOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// ---- Macros from #define lines ------------------------------------------

std::map<std::string, long long> macros;

// Evaluates "A | B | (C) | 0x10L | -1" over known macros; false when the
// text is something else (a cast, a string, a function-like macro).
// Deeper nesting than this (of parentheses, popups, includes) is no
// script's and would only exhaust the stack.
const int MaxNesting = 64;

// Two's-complement arithmetic, as the resource compiler's 32-bit values wrap.
long long Negated(long long v) { return static_cast<long long>(0ull - static_cast<unsigned long long>(v)); }
long long Sum(long long a, long long b)
{
    return static_cast<long long>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
}

struct Evaluator {
    const std::string& text;
    std::size_t at = 0;
    bool ok = true;
    int depth = 0;

    void Blank() { while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at; }

    long long Primary()
    {
        Blank();
        if (at >= text.size()) { ok = false; return 0; }
        char c = text[at];
        if (c == '(') {
            if (++depth > MaxNesting) { ok = false; return 0; }
            ++at;
            long long v = Or();
            --depth;
            Blank();
            if (at >= text.size() || text[at] != ')') ok = false;
            else ++at;
            return v;
        }
        if (c == '-' || c == '~') {
            if (++depth > MaxNesting) { ok = false; return 0; }
            ++at;
            long long v = Primary();
            --depth;
            return c == '-' ? Negated(v) : ~v;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t used = 0;
            long long v = 0;
            try { v = static_cast<long long>(std::stoull(text.substr(at), &used, 0)); } catch (...) { ok = false; return 0; }
            at += used;
            while (at < text.size() && (text[at] == 'L' || text[at] == 'l' || text[at] == 'U' || text[at] == 'u')) ++at;
            return v;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t start = at;
            while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
            auto found = macros.find(text.substr(start, at - start));
            if (found == macros.end()) { ok = false; return 0; }
            return found->second;
        }
        ok = false;
        return 0;
    }

    long long Or()
    {
        long long v = Primary();
        for (;;) {
            Blank();
            if (at < text.size() && text[at] == '|') { ++at; v |= Primary(); }
            else if (at < text.size() && text[at] == '+') { ++at; v = Sum(v, Primary()); }
            else return v;
        }
    }
};

bool Evaluate(const std::string& text, long long& value)
{
    Evaluator e{text};
    value = e.Or();
    e.Blank();
    return e.ok && e.at == text.size();
}

// A "#define NAME value" line: records it when the value evaluates.
bool Define(const std::string& rest)
{
    std::size_t i = 0;
    while (i < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[i])) || rest[i] == '_')) ++i;
    if (i == 0 || (i < rest.size() && rest[i] == '(')) return false;
    std::string name = rest.substr(0, i), value = rest.substr(i);
    std::size_t comment = value.find("//");
    if (comment != std::string::npos) value.erase(comment);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.erase(0, 1);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
    long long v;
    if (value.empty() || !Evaluate(value, v)) return false;
    macros[name] = v;
    return true;
}

std::vector<std::string> includeDirs;

std::string FindInclude(const std::string& name, const std::string& from)
{
    std::vector<std::string> dirs{DirectoryOf(from)};
    dirs.insert(dirs.end(), includeDirs.begin(), includeDirs.end());
    for (const std::string& dir : dirs) {
        std::string path = dir + "/" + name;
        if (std::ifstream(path)) return path;
    }
    return "";
}

// Headers give the script its names: every evaluable #define is taken,
// everything else in them (declarations, guards) is not the script's.
// False when the headers include one another without end.
bool ReadHeader(const std::string& path, int depth = 0)
{
    if (depth > MaxNesting) return false;
    std::istringstream in(ReadFile(path));
    std::string line;
    while (std::getline(in, line)) {
        std::size_t hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line[hash] != '#') continue;
        std::string directive = line.substr(hash + 1);
        while (!directive.empty() && (directive[0] == ' ' || directive[0] == '\t')) directive.erase(0, 1);
        if (directive.rfind("define", 0) == 0) {
            std::string rest = directive.substr(6);
            while (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
            Define(rest);
        } else if (directive.rfind("include", 0) == 0) {
            std::size_t open = directive.find_first_of("\"<");
            std::size_t close = directive.find_first_of("\">", open + 1);
            if (open == std::string::npos || close == std::string::npos) continue;
            std::string found = FindInclude(directive.substr(open + 1, close - open - 1), path);
            if (!found.empty() && !ReadHeader(found, depth + 1)) return false;
        }
    }
    return true;
}

// ---- Tokens --------------------------------------------------------------

struct Token {
    enum Kind { Name, Number, String, Punct, End } kind;
    std::string text;
    long long number = 0;
    int line = 0;
};

class Lexer {
public:
    Lexer(std::string file, const std::string& text) : file_(std::move(file))
    {
        Scan(text);
    }

    const Token& Peek() const { return tokens_[at_]; }
    Token Next() { Token t = tokens_[at_]; if (t.kind != Token::End) ++at_; return t; }
    bool IsName(const char* name) const { return Peek().kind == Token::Name && Peek().text == name; }
    bool IsPunct(char c) const { return Peek().kind == Token::Punct && Peek().text[0] == c; }
    [[noreturn]] void Error(const std::string& what) const { Fail(file_, Peek().line, what); }
    const std::string& File() const { return file_; }

    void Expect(char c)
    {
        if (!IsPunct(c)) Error(std::string("expected '") + c + "', found '" + Peek().text + "'");
        Next();
    }

    // Optional comma.
    bool Comma()
    {
        if (!IsPunct(',')) return false;
        Next();
        return true;
    }

private:
    void Scan(const std::string& text)
    {
        int line = 1;
        std::size_t i = 0;
        bool lineStart = true;
        while (i < text.size()) {
            char c = text[i];
            if (c == '\n') { ++line; ++i; lineStart = true; continue; }
            if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
            if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') { while (i < text.size() && text[i] != '\n') ++i; continue; }
            if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
                std::size_t end = text.find("*/", i + 2);
                if (end == std::string::npos) Fail(file_, line, "unterminated comment");
                for (std::size_t k = i; k < end; ++k) if (text[k] == '\n') ++line;
                i = end + 2;
                continue;
            }
            if (c == '#' && lineStart) {
                std::size_t end = text.find('\n', i);
                if (end == std::string::npos) end = text.size();
                Directive(text.substr(i + 1, end - i - 1), line);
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
                    if (i >= text.size() || text[i] == '\n') Fail(file_, line, "unterminated string");
                    char d = text[i++];
                    if (d == '"') {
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
                        default: Fail(file_, line, std::string("unknown escape \\") + e + " in a string");
                        }
                        continue;
                    }
                    t.text += d;
                }
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                t.kind = Token::Number;
                std::size_t start = i;
                while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
                t.text = text.substr(start, i - start);
                std::string digits = t.text;
                while (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l' || digits.back() == 'U' || digits.back() == 'u')) digits.pop_back();
                std::size_t used = 0;
                try { t.number = static_cast<long long>(std::stoull(digits, &used, 0)); } catch (...) { used = 0; }
                if (used != digits.size() || digits.empty()) Fail(file_, line, "bad number '" + t.text + "'");
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                t.kind = Token::Name;
                std::size_t start = i;
                while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
                t.text = text.substr(start, i - start);
            } else if (std::string(",|()-{}").find(c) != std::string::npos) {
                t.kind = Token::Punct;
                t.text = std::string(1, c);
                ++i;
            } else {
                Fail(file_, line, std::string("unexpected character '") + c + "'");
            }
            tokens_.push_back(t);
        }
        Token end;
        end.kind = Token::End;
        end.text = "end of file";
        end.line = line;
        tokens_.push_back(end);
    }

    void Directive(std::string d, int line)
    {
        while (!d.empty() && (d[0] == ' ' || d[0] == '\t')) d.erase(0, 1);
        while (!d.empty() && (d.back() == '\r' || d.back() == ' ')) d.pop_back();
        if (d.rfind("include", 0) == 0) {
            std::size_t open = d.find_first_of("\"<");
            std::size_t close = open == std::string::npos ? open : d.find_first_of("\">", open + 1);
            if (close == std::string::npos) Fail(file_, line, "bad #include");
            std::string name = d.substr(open + 1, close - open - 1);
            for (unsigned char c : name)
                if (c < 0x20) Fail(file_, line, "bad #include");
            std::string found = FindInclude(name, file_);
            if (found.empty()) Fail(file_, line, "cannot find include file '" + name + "'");
            if (!ReadHeader(found)) Fail(file_, line, "the headers of '" + name + "' include one another without end");
        } else if (d.rfind("define", 0) == 0) {
            std::string rest = d.substr(6);
            while (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
            if (!Define(rest)) Fail(file_, line, "cannot evaluate #define " + rest);
        } else if (d == "pragma code_page(65001)") {
            // the script is UTF-8, which is what this tool reads
        } else {
            Fail(file_, line, "unsupported directive #" + d);
        }
    }

    std::string file_;
    std::vector<Token> tokens_;
    std::size_t at_ = 0;
};

// ---- Script model --------------------------------------------------------

struct Control {
    std::string className, text;
    long long id = 0, style = 0, exStyle = 0;
    long long x = 0, y = 0, cx = 0, cy = 0;
};

struct Dialog {
    long long id = 0, style = 0, exStyle = 0, x = 0, y = 0, cx = 0, cy = 0;
    std::string caption, fontName;
    long long fontSize = 0;
    std::vector<Control> controls;
};

struct MenuEntry {
    std::string kind;   // Item, Separator, Popup, EndPopup
    std::string text;
    long long id = 0, flags = 0;
};

struct Menu {
    long long id = 0;
    std::vector<MenuEntry> entries;
};

struct Image {
    long long id = 0;
    std::string bytes;
};

std::vector<Dialog> dialogs;
std::vector<Menu> menus;
std::vector<Image> bitmaps, icons;

long long Constant(const Lexer& lex, const char* name)
{
    auto found = macros.find(name);
    if (found == macros.end()) lex.Error(std::string("the script's headers do not define ") + name);
    return found->second;
}

// Counts the nesting of what the parser is inside of.
struct Nested {
    static inline int depth = 0;
    explicit Nested(const Lexer& lex)
    {
        if (depth >= MaxNesting) lex.Error("nested too deeply");
        ++depth;
    }
    ~Nested() { --depth; }
};

// A resource or control id: a number or a defined name.
long long Id(Lexer& lex)
{
    bool negative = false;
    if (lex.IsPunct('-')) { lex.Next(); negative = true; }
    Token t = lex.Next();
    long long v;
    if (t.kind == Token::Number) v = t.number;
    else if (t.kind == Token::Name && macros.count(t.text)) v = macros[t.text];
    else Fail(lex.File(), t.line, "expected a number or a defined name, found '" + t.text + "'");
    return negative ? Negated(v) : v;
}

long long Expression(Lexer& lex);

long long Primary(Lexer& lex)
{
    if (lex.IsPunct('(')) {
        Nested nested(lex);
        lex.Next();
        long long v = Expression(lex);
        lex.Expect(')');
        return v;
    }
    return Id(lex);
}

long long Expression(Lexer& lex)
{
    long long v = Primary(lex);
    while (lex.IsPunct('|')) {
        lex.Next();
        v |= Primary(lex);
    }
    return v;
}

// A style: terms joined by '|', "NOT term" clearing bits of base.
long long Style(Lexer& lex, long long base)
{
    long long set = 0, cleared = 0;
    bool any = false;
    do {
        if (any) lex.Next();
        any = true;
        if (lex.IsName("NOT")) {
            lex.Next();
            cleared |= Primary(lex);
        } else {
            set |= Primary(lex);
        }
    } while (lex.IsPunct('|'));
    return (base | set) & ~cleared;
}

std::string TextOf(Lexer& lex)
{
    Token t = lex.Next();
    if (t.kind != Token::String) Fail(lex.File(), t.line, "expected a string, found '" + t.text + "'");
    std::string out;
    if (!Utf8ToCp1251(t.text, out)) Fail(lex.File(), t.line, "text is not UTF-8 or has a character Windows-1251 lacks");
    return out;
}

void SkipMemoryOptions(Lexer& lex)
{
    static const char* options[] = {"DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL"};
    for (bool again = true; again;) {
        again = false;
        for (const char* o : options)
            if (lex.IsName(o)) { lex.Next(); again = true; }
    }
}

void Begin(Lexer& lex)
{
    if (lex.IsName("BEGIN") || lex.IsPunct('{')) { lex.Next(); return; }
    lex.Error("expected BEGIN, found '" + lex.Peek().text + "'");
}

bool AtEnd(Lexer& lex) { return lex.IsName("END") || lex.IsPunct('}'); }

void ParseMenuBody(Lexer& lex, Menu& menu)
{
    Nested nested(lex);
    Begin(lex);
    while (!AtEnd(lex)) {
        if (lex.Peek().kind == Token::End) lex.Error("missing END of a menu");
        if (lex.IsName("MENUITEM")) {
            lex.Next();
            if (lex.IsName("SEPARATOR")) {
                lex.Next();
                menu.entries.push_back({"Separator", "", 0, 0});
                continue;
            }
            MenuEntry e{"Item", TextOf(lex), 0, 0};
            lex.Expect(',');
            e.id = Id(lex);
            while (lex.Comma()) {
                Token option = lex.Next();
                if (option.text == "GRAYED") e.flags |= Constant(lex, "MF_GRAYED");
                else if (option.text == "INACTIVE") e.flags |= Constant(lex, "MF_DISABLED");
                else if (option.text == "CHECKED") e.flags |= Constant(lex, "MF_CHECKED");
                else Fail(lex.File(), option.line, "unsupported menu item option '" + option.text + "'");
            }
            menu.entries.push_back(e);
        } else if (lex.IsName("POPUP")) {
            lex.Next();
            MenuEntry e{"Popup", TextOf(lex), 0, 0};
            while (lex.Comma()) {
                Token option = lex.Next();
                if (option.text == "GRAYED") e.flags |= Constant(lex, "MF_GRAYED");
                else if (option.text == "INACTIVE") e.flags |= Constant(lex, "MF_DISABLED");
                else Fail(lex.File(), option.line, "unsupported popup option '" + option.text + "'");
            }
            menu.entries.push_back(e);
            ParseMenuBody(lex, menu);
            menu.entries.push_back({"EndPopup", "", 0, 0});
        } else {
            lex.Error("unsupported menu statement '" + lex.Peek().text + "'");
        }
    }
    lex.Next();
}

// Control statements: the class, the style a control of the kind keeps
// when the script gives its style, and the style it has when it gives none
// (as windres combines them).
struct ControlKind {
    const char* keyword;
    const char* className;
    bool hasText;
    const char* baseStyle;       // names joined by '|', or empty
    const char* defaultStyle;
};

const ControlKind controlKinds[] = {
    {"LTEXT", "STATIC", true, "SS_LEFT", "SS_LEFT|WS_GROUP"},
    {"RTEXT", "STATIC", true, "SS_RIGHT", "SS_RIGHT|WS_GROUP"},
    {"CTEXT", "STATIC", true, "SS_CENTER", "SS_CENTER|WS_GROUP"},
    {"PUSHBUTTON", "BUTTON", true, "BS_PUSHBUTTON|WS_TABSTOP", "BS_PUSHBUTTON|WS_TABSTOP"},
    {"DEFPUSHBUTTON", "BUTTON", true, "BS_DEFPUSHBUTTON|WS_TABSTOP", "BS_DEFPUSHBUTTON|WS_TABSTOP"},
    {"GROUPBOX", "BUTTON", true, "BS_GROUPBOX", "BS_GROUPBOX"},
    {"RADIOBUTTON", "BUTTON", true, "BS_RADIOBUTTON", "BS_RADIOBUTTON|WS_TABSTOP"},
    {"AUTORADIOBUTTON", "BUTTON", true, "BS_AUTORADIOBUTTON", "BS_AUTORADIOBUTTON|WS_TABSTOP"},
    {"CHECKBOX", "BUTTON", true, "BS_CHECKBOX|WS_TABSTOP", "BS_CHECKBOX|WS_TABSTOP"},
    {"AUTOCHECKBOX", "BUTTON", true, "BS_AUTOCHECKBOX|WS_TABSTOP", "BS_AUTOCHECKBOX|WS_TABSTOP"},
    {"EDITTEXT", "EDIT", false, "ES_LEFT|WS_BORDER|WS_TABSTOP", "ES_LEFT|WS_BORDER|WS_TABSTOP"},
    {"COMBOBOX", "COMBOBOX", false, "", "CBS_SIMPLE|WS_TABSTOP"},
};

long long Names(const Lexer& lex, const char* names)
{
    long long v = 0;
    std::string list = names;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t bar = list.find('|', start);
        if (bar == std::string::npos) bar = list.size();
        v |= Constant(lex, list.substr(start, bar - start).c_str());
        start = bar + 1;
    }
    return v;
}

void Place(Lexer& lex, Control& c)
{
    c.x = Id(lex); lex.Expect(',');
    c.y = Id(lex); lex.Expect(',');
    c.cx = Id(lex); lex.Expect(',');
    c.cy = Id(lex);
}

Control ParseControl(Lexer& lex, bool extended)
{
    Token keyword = lex.Next();
    Control c;
    long long always = Names(lex, "WS_CHILD|WS_VISIBLE");
    if (keyword.text == "CONTROL") {
        c.text = TextOf(lex);
        lex.Expect(',');
        c.id = Id(lex);
        lex.Expect(',');
        Token cls = lex.Next();
        std::string name = cls.text;
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (name != "BUTTON" && name != "EDIT" && name != "STATIC" && name != "COMBOBOX")
            Fail(lex.File(), cls.line, "unsupported control class '" + cls.text + "'");
        c.className = name;
        lex.Expect(',');
        c.style = Style(lex, always);
        lex.Expect(',');
        Place(lex, c);
        if (lex.Comma()) c.exStyle = Style(lex, 0);
        if (extended && lex.Comma()) Id(lex);
        return c;
    }
    for (const ControlKind& kind : controlKinds) {
        if (keyword.text != kind.keyword) continue;
        c.className = kind.className;
        if (kind.hasText) {
            c.text = TextOf(lex);
            lex.Expect(',');
        }
        c.id = Id(lex);
        lex.Expect(',');
        Place(lex, c);
        c.style = always | Names(lex, kind.defaultStyle);
        if (lex.Comma()) c.style = Style(lex, always | (kind.baseStyle[0] ? Names(lex, kind.baseStyle) : 0));
        if (lex.Comma()) c.exStyle = Style(lex, 0);
        if (extended && lex.Comma()) Id(lex);
        return c;
    }
    Fail(lex.File(), keyword.line, "unsupported control statement '" + keyword.text + "'");
}

void ParseDialog(Lexer& lex, Dialog& d, bool extended)
{
    SkipMemoryOptions(lex);
    d.x = Id(lex); lex.Expect(',');
    d.y = Id(lex); lex.Expect(',');
    d.cx = Id(lex); lex.Expect(',');
    d.cy = Id(lex);
    if (extended && lex.Comma()) Id(lex);
    d.style = Names(lex, "WS_POPUP|WS_BORDER|WS_SYSMENU");
    for (;;) {
        if (lex.IsName("STYLE")) {
            lex.Next();
            d.style = Style(lex, 0);
        } else if (lex.IsName("EXSTYLE")) {
            lex.Next();
            d.exStyle = Style(lex, 0);
        } else if (lex.IsName("CAPTION")) {
            lex.Next();
            d.caption = TextOf(lex);
        } else if (lex.IsName("FONT")) {
            lex.Next();
            d.fontSize = Id(lex);
            lex.Expect(',');
            d.fontName = TextOf(lex);
            while (lex.Comma()) Id(lex);
        } else if (lex.IsName("LANGUAGE")) {
            lex.Next();
            Id(lex);
            lex.Expect(',');
            Id(lex);
        } else {
            break;
        }
    }
    if (!d.fontName.empty()) d.style |= Constant(lex, "DS_SETFONT");
    Begin(lex);
    while (!AtEnd(lex)) {
        if (lex.Peek().kind == Token::End) lex.Error("missing END of a dialog");
        d.controls.push_back(ParseControl(lex, extended));
    }
    lex.Next();
}

std::string ImageBytes(Lexer& lex, const Token& name)
{
    std::string file = name.text;
    std::string path = DirectoryOf(lex.File()) + "/" + file;
    bool ok = false;
    std::string bytes = ReadFile(path, &ok);
    if (!ok) Fail(lex.File(), name.line, "cannot read '" + file + "'");
    return bytes;
}

void ParseScript(Lexer& lex)
{
    while (lex.Peek().kind != Token::End) {
        if (lex.IsName("LANGUAGE")) {
            lex.Next();
            Id(lex);
            lex.Expect(',');
            Id(lex);
            continue;
        }
        int line = lex.Peek().line;
        long long id = Id(lex);
        Token type = lex.Next();
        if (type.text == "ICON" || type.text == "BITMAP") {
            SkipMemoryOptions(lex);
            Token file = lex.Next();
            if (file.kind != Token::String) Fail(lex.File(), file.line, "expected a file name");
            Image image{id, ImageBytes(lex, file)};
            (type.text == "ICON" ? icons : bitmaps).push_back(image);
        } else if (type.text == "MENU") {
            SkipMemoryOptions(lex);
            Menu menu;
            menu.id = id;
            ParseMenuBody(lex, menu);
            menus.push_back(menu);
        } else if (type.text == "DIALOG" || type.text == "DIALOGEX") {
            Dialog d;
            d.id = id;
            ParseDialog(lex, d, type.text == "DIALOGEX");
            dialogs.push_back(d);
        } else {
            Fail(lex.File(), line, "unsupported resource statement '" + type.text + "'");
        }
    }
}

// ---- Output --------------------------------------------------------------

std::string Literal(const std::string& bytes)
{
    std::string out = "\"";
    char buffer[8];
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') out += static_cast<char>(c);
        else {
            std::snprintf(buffer, sizeof buffer, "\\%03o", c);
            out += buffer;
        }
    }
    return out + "\"";
}

void WriteImages(std::ostream& out, const char* name, const std::vector<Image>& images)
{
    for (std::size_t i = 0; i < images.size(); ++i) {
        out << "static const unsigned char " << name << "Bytes" << i << "[] = {";
        for (std::size_t k = 0; k < images[i].bytes.size(); ++k)
            out << (k % 16 ? " " : "\n    ") << static_cast<unsigned>(static_cast<unsigned char>(images[i].bytes[k])) << ",";
        out << "\n};\n";
    }
    out << "static const ImageResource " << name << "[] = {\n";
    for (std::size_t i = 0; i < images.size(); ++i)
        out << "    {" << images[i].id << ", " << name << "Bytes" << i << ", sizeof " << name << "Bytes" << i << "},\n";
    if (images.empty()) out << "    {0, nullptr, 0},\n";
    out << "};\n";
}

void Write(std::ostream& out)
{
    out << "// Generated by toch-rcgen from the resource script. Do not edit.\n"
           "#include \"Resources.h\"\n\nnamespace platform {\n\n";
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        out << "static const DialogItemResource dialogItems" << i << "[] = {\n";
        for (const Control& c : dialogs[i].controls)
            out << "    {\"" << c.className << "\", " << c.id << ", " << Literal(c.text) << ", 0x" << std::hex
                << (static_cast<unsigned long long>(c.style) & 0xFFFFFFFFull) << "ul, 0x" << (static_cast<unsigned long long>(c.exStyle) & 0xFFFFFFFFull)
                << std::dec << "ul, " << c.x << ", " << c.y << ", " << c.cx << ", " << c.cy << "},\n";
        if (dialogs[i].controls.empty()) out << "    {\"STATIC\", 0, \"\", 0, 0, 0, 0, 0, 0},\n";
        out << "};\n";
    }
    out << "static const DialogResource dialogs[] = {\n";
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        const Dialog& d = dialogs[i];
        out << "    {" << d.id << ", 0x" << std::hex << (static_cast<unsigned long long>(d.style) & 0xFFFFFFFFull) << "ul, 0x"
            << (static_cast<unsigned long long>(d.exStyle) & 0xFFFFFFFFull) << std::dec << "ul, " << d.x << ", " << d.y << ", " << d.cx
            << ", " << d.cy << ", " << Literal(d.caption) << ", " << Literal(d.fontName) << ", " << d.fontSize << ", dialogItems" << i
            << ", " << d.controls.size() << "},\n";
    }
    if (dialogs.empty()) out << "    {0, 0, 0, 0, 0, 0, 0, \"\", \"\", 0, nullptr, 0},\n";
    out << "};\n\n";
    for (std::size_t i = 0; i < menus.size(); ++i) {
        out << "static const MenuItemResource menuItems" << i << "[] = {\n";
        for (const MenuEntry& e : menus[i].entries)
            out << "    {MenuItemResource::" << e.kind << ", " << Literal(e.text) << ", " << e.id << ", " << e.flags << "},\n";
        if (menus[i].entries.empty()) out << "    {MenuItemResource::EndPopup, \"\", 0, 0},\n";
        out << "};\n";
    }
    out << "static const MenuResource menus[] = {\n";
    for (std::size_t i = 0; i < menus.size(); ++i)
        out << "    {" << menus[i].id << ", menuItems" << i << ", " << menus[i].entries.size() << "},\n";
    if (menus.empty()) out << "    {0, nullptr, 0},\n";
    out << "};\n\n";
    WriteImages(out, "bitmaps", bitmaps);
    WriteImages(out, "icons", icons);
    out << "\nconst ResourceTable ProgramResources = {\n    dialogs, " << dialogs.size() << ", menus, " << menus.size()
        << ", bitmaps, " << bitmaps.size() << ", icons, " << icons.size() << ",\n};\n\n}\n";
}

}

bool CompileResourceScript(const std::string& path, std::string text, const std::vector<std::string>& includeFolders,
                           std::string& generated, std::string& error)
{
    macros.clear();
    includeDirs = includeFolders;
    dialogs.clear();
    menus.clear();
    bitmaps.clear();
    icons.clear();
    try {
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        Lexer lex(path, text);
        ParseScript(lex);
        std::ostringstream out;
        Write(out);
        generated = out.str();
        return true;
    } catch (const Failure& failure) {
        error = failure.what();
        return false;
    }
}
