// Reading a resource script: its text into tokens, and its directives
// (#include, #define, #pragma code_page) into the names it may use.
#ifndef TOCH_RCGEN_SCRIPT_READER_H
#define TOCH_RCGEN_SCRIPT_READER_H

#include "Expression.h"
#include "ScriptTokens.h"

#include <string>
#include <vector>

namespace rcgen {

struct Script {
    std::string path;
    std::vector<Token> tokens;   // strings in UTF-8, the script's code page
    Macros macros;               // every name its #define lines and headers give
};

// Reads the script text (path names it in errors; a UTF-8 byte order mark
// is skipped). #include finds a header beside the including file, then in
// includeFolders; of a header only its evaluable #define lines and its
// own #include lines count. Throws Failure for what it cannot read.
Script ReadScript(const std::string& path, const std::string& text, const std::vector<std::string>& includeFolders);

// The bytes of a file the script names (an image), found beside the
// script; false when it cannot be read.
bool ReadBesideScript(const std::string& scriptPath, const std::string& name, std::string& bytes);

}

#endif
