// Windows-1251, the program's character set, and UTF-8, the character set
// of terminals, CSV files and toolkits.
#ifndef TOCH_CP1251_H
#define TOCH_CP1251_H

#include <string>
#include <string_view>

std::string Cp1251ToUtf8(std::string_view text);

// Converts text to Windows-1251 into out. False when text is not valid
// UTF-8 or holds a character that Windows-1251 lacks; out is then unusable.
bool Utf8ToCp1251(std::string_view text, std::string& out);

// Is text well-formed UTF-8 (any characters, in Windows-1251 or not)?
bool IsUtf8(std::string_view text);

#endif
