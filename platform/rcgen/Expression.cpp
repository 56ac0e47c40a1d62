/*
 * Computes the script's numbers by recursive descent straight from the token cursor, with no tree
 * in between. Expression and Term call each other for parentheses, and one depth count, shared by
 * parentheses and signs, bounds that recursion. Style gives each of its terms a fresh evaluator
 * and keeps set and cleared bits apart until the end.
 */
#include "Expression.h"

namespace rcgen {

namespace {

// The unsigned detour keeps overflow defined: the smallest value negates to itself.
long long Negated(long long v) { return static_cast<long long>(0ull - static_cast<unsigned long long>(v)); }
long long Sum(long long a, long long b)
{
    return static_cast<long long>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
}

class Evaluator {
public:
    Evaluator(TokenCursor& tokens, const Macros& macros) : tokens_(tokens), macros_(macros) {}

    long long Expression()
    {
        long long v = Term();
        // Both operators rank equal and run left to right, unlike in C: 1 | 2 + 1 is (1 | 2) + 1 =
        // 4, not 3.
        for (;;) {
            if (tokens_.IsPunct('|')) {
                tokens_.Next();
                v |= Term();
            } else if (tokens_.IsPunct('+')) {
                tokens_.Next();
                v = Sum(v, Term());
            } else {
                return v;
            }
        }
    }

    long long Term()
    {
        if (tokens_.IsPunct('(')) {
            Deeper();
            tokens_.Next();
            long long v = Expression();
            tokens_.Expect(')');
            --depth_;
            return v;
        }
        if (tokens_.IsPunct('-') || tokens_.IsPunct('~')) {
            Deeper();
            bool negate = tokens_.Next().text[0] == '-';
            long long v = Term();
            --depth_;
            return negate ? Negated(v) : ~v;
        }
        const Token& t = tokens_.Peek();
        if (t.kind == Token::Number) return tokens_.Next().number;
        if (t.kind == Token::Name)
            if (auto found = macros_.find(t.text); found != macros_.end()) {
                tokens_.Next();
                return found->second;
            }
        tokens_.Error("expected a number or a defined name, found '" + t.text + "'");
    }

private:
    TokenCursor& tokens_;
    const Macros& macros_;
    int depth_ = 0;

    void Deeper()
    {
        if (depth_ >= MaxNesting) tokens_.Error("nested too deeply");
        ++depth_;
    }
};

}

long long Expression(TokenCursor& tokens, const Macros& macros) { return Evaluator(tokens, macros).Expression(); }

long long Style(TokenCursor& tokens, const Macros& macros, long long base)
{
    long long set = 0, cleared = 0;
    for (bool first = true; first || tokens.IsPunct('|'); first = false) {
        if (!first) tokens.Next();
        if (tokens.IsName("NOT")) {
            tokens.Next();
            // Term, not Expression, which would take the bars that follow and clear those bits as
            // well.
            cleared |= Evaluator(tokens, macros).Term();
        } else {
            set |= Evaluator(tokens, macros).Term();
        }
    }
    // Clearing comes last, so NOT wins wherever it stands: base 5 with NOT 1 | 3 gives (5 | 3) &
    // ~1 = 6.
    return (base | set) & ~cleared;
}

}
