// Windows-1251, the program's character set, and UTF-8, the character set
// of the sources, terminals, CSV files and toolkits.
//
// Sources and their literals are UTF-8. A text the program keeps or shows
// in Windows-1251 (the record's list texts, window and message texts, the
// report) is written with the suffix _cp1251:
//     const char* grade = "Т15К6"_cp1251;
// The compiler converts it: the literal is a static array of the
// Windows-1251 bytes, as if typed in that code page, so it costs nothing at
// run time; a character Windows-1251 lacks stops the compile. A plain
// literal with Russian letters is UTF-8 and is allowed only in the files
// whose texts are UTF-8 (toch-calc's output, the help page, the toolkits),
// listed in tests/sources/check-literals.py, which the tests run. Texts
// that arrive at run time are converted at the edge by the functions below.
#ifndef TOCH_CP1251_H
#define TOCH_CP1251_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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

// Unicode code points of the bytes 0x80 to 0xFF; 0 marks the one byte
// (0x98) that Windows-1251 leaves undefined.
inline constexpr std::uint16_t Cp1251HighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// Next code point of UTF-8 text at position, or -1 for a malformed sequence.
constexpr long DecodeUtf8(std::string_view text, std::size_t& position)
{
    unsigned char lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    int continuation;
    std::uint32_t codePoint;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        codePoint = lead & 0x07;
    } else {
        return -1;
    }
    for (int i = 0; i < continuation; ++i) {
        if (position >= text.size()) return -1;
        unsigned char byte = static_cast<unsigned char>(text[position++]);
        if ((byte & 0xC0) != 0x80) return -1;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    constexpr std::uint32_t shortest[4] = { 0, 0x80, 0x800, 0x10000 };
    if (codePoint < shortest[continuation] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return -1;
    return static_cast<long>(codePoint);
}

// The Windows-1251 byte of a code point, or -1 when Windows-1251 lacks it
constexpr int Cp1251ByteOf(long codePoint)
{
    if (codePoint >= 0 && codePoint < 0x80) return static_cast<int>(codePoint);
    if (codePoint >= 0x0410 && codePoint <= 0x044F) return 0xC0 + static_cast<int>(codePoint - 0x0410);
    if (codePoint <= 0) return -1;
    for (int i = 0; i < 128; ++i)
        if (Cp1251HighHalf[i] == codePoint) return 0x80 + i;
    return -1;
}

// Called only when a _cp1251 literal is not Windows-1251 text, which makes
// the literal no constant and so a compile error naming this function.
void LiteralHasACharacterThatWindows1251Lacks();

// The UTF-8 text of a _cp1251 literal, converted when the literal is read.
template <std::size_t Utf8Size>
struct Cp1251Literal {
    char bytes[Utf8Size] = {};
    std::size_t size = 0;

    consteval Cp1251Literal(const char (&utf8)[Utf8Size])
    {
        std::string_view text(utf8, Utf8Size - 1);
        std::size_t position = 0;
        while (position < text.size()) {
            int byte = Cp1251ByteOf(DecodeUtf8(text, position));
            if (byte < 0) LiteralHasACharacterThatWindows1251Lacks();
            bytes[size++] = static_cast<char>(byte);
        }
    }
};

// One array per text in the whole program. A plain array of chars, not a
// member of a constant struct, so that g++ folds strlen and the string
// constructors over it as over an ordinary literal.
template <Cp1251Literal literal, typename Indices = std::make_index_sequence<literal.size>>
struct Cp1251Text;
template <Cp1251Literal literal, std::size_t... i>
struct Cp1251Text<literal, std::index_sequence<i...>> {
    static constexpr char bytes[] = { literal.bytes[i]..., '\0' };
};

template <Cp1251Literal literal>
constexpr const char (&operator""_cp1251())[literal.size + 1]
{
    return Cp1251Text<literal>::bytes;
}

#endif
