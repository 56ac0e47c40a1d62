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

// Windows-1251 and UTF-16, one unit per byte, as windows take texts. The
// byte 0x98, which Windows-1251 leaves undefined, passes as U+0098, so a text
// reads back as it was set.
char16_t Cp1251ToUtf16(unsigned char byte);
// The byte of unit, or -1 when Windows-1251 lacks the character.
int Utf16ToCp1251(char16_t unit);

// Is text well-formed UTF-8 (any characters, in Windows-1251 or not)?
bool IsUtf8(std::string_view text);

#endif
