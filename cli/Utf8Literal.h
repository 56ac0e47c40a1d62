// Russian texts of toch-calc's own output are UTF-8 literals: the narrow
// literals of the program are Windows-1251, the terminal wants UTF-8.
#ifndef TOCH_CLI_UTF8_LITERAL_H
#define TOCH_CLI_UTF8_LITERAL_H

inline const char* Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

#endif
