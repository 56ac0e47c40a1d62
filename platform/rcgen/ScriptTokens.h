// What the resource generator's parts hand one another: the script's
// tokens, a cursor over them, and the failure that stops the generator.
#ifndef TOCH_RCGEN_SCRIPT_TOKENS_H
#define TOCH_RCGEN_SCRIPT_TOKENS_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace rcgen {

// Stops the generator; what() is "file:line: what".
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Fail(const std::string& file, int line, const std::string& what)
{
    throw Failure(file + ":" + std::to_string(line) + ": " + what);
}

// Deeper nesting than this (of parentheses, popups, includes) is no
// script's and would only exhaust the stack.
inline constexpr int MaxNesting = 64;

struct Token {
    enum Kind { Name, Number, String, Punct, End } kind = End;
    std::string text;        // as written; a string's bytes with its escapes resolved
    long long number = 0;    // a number's value
    int line = 0;
};

// Reads tokens in order. The last token is End ("end of file"), which
// the cursor never passes.
class TokenCursor {
public:
    TokenCursor(const std::string& file, const std::vector<Token>& tokens) : file_(file), tokens_(tokens) {}

    const Token& Peek() const { return tokens_[at_]; }
    Token Next()
    {
        Token t = tokens_[at_];
        if (t.kind != Token::End) ++at_;
        return t;
    }
    bool AtEnd() const { return Peek().kind == Token::End; }
    bool IsName(const char* name) const { return Peek().kind == Token::Name && Peek().text == name; }
    bool IsPunct(char c) const { return Peek().kind == Token::Punct && Peek().text[0] == c; }
    const std::string& File() const { return file_; }

    // Fails at the line of the next token.
    [[noreturn]] void Error(const std::string& what) const { Fail(file_, Peek().line, what); }

    void Expect(char c)
    {
        if (!IsPunct(c)) Error(std::string("expected '") + c + "', found '" + Peek().text + "'");
        Next();
    }

    // Takes an optional comma.
    bool Comma()
    {
        if (!IsPunct(',')) return false;
        Next();
        return true;
    }

private:
    const std::string& file_;
    const std::vector<Token>& tokens_;
    std::size_t at_ = 0;
};

}

#endif
