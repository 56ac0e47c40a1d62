// The one evaluator of the script's numbers. The values of #define lines
// (the script's and its headers') and the numbers of its statements (ids,
// places, sizes, styles) follow the same grammar:
//     expression = term { ("|" | "+") term }
//     term       = ("-" | "~") term | "(" expression ")" | number | defined name
// Values wrap as two's complement, as the resource compiler's do.
#ifndef TOCH_RCGEN_EXPRESSION_H
#define TOCH_RCGEN_EXPRESSION_H

#include "ScriptTokens.h"

#include <map>
#include <string>

namespace rcgen {

// The names #define lines gave, with their values.
using Macros = std::map<std::string, long long>;

// Each evaluates at the cursor and leaves it after what it took; what
// does not evaluate fails at the token where it stops.
long long Expression(TokenCursor& tokens, const Macros& macros);
// A style: terms joined by "|", where "NOT term" clears the term's bits
// from base instead of setting them (windres).
long long Style(TokenCursor& tokens, const Macros& macros, long long base);

}

#endif
