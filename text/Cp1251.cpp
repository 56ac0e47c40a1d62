/*
 * Converts between Windows-1251, UTF-8 and UTF-16 one character at a time, with the Cp1251HighHalf
 * table behind both directions. The loops over UTF-8 hand their position to DecodeUtf8, which
 * moves it on by at least one byte per call, so they also end on malformed text.
 */
#include "Cp1251.h"

#include <cstdint>

// The three forms cover the table's 16-bit entries: 0x0422 becomes D0 A2, and 0x2116 becomes E2 84
// 96.
static void AppendUtf8(std::string& out, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string Cp1251ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (unsigned char byte : text) {
        if (byte < 0x80) {
            out += static_cast<char>(byte);
        } else {
            std::uint32_t codePoint = Cp1251HighHalf[byte - 0x80];
            // The table's 0 for byte 0x98 becomes U+FFFD, which Utf8ToCp1251 refuses, so that byte
            // does not survive a round trip through UTF-8.
            AppendUtf8(out, codePoint ? codePoint : 0xFFFD);
        }
    }
    return out;
}

bool Utf8ToCp1251(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        long codePoint = DecodeUtf8(text, position);
        int byte = Cp1251ByteOf(codePoint);
        // DecodeUtf8's -1 passes through Cp1251ByteOf as -1, so one test covers malformed text and
        // characters without a byte.
        if (byte < 0) return false;
        out += static_cast<char>(byte);
    }
    return true;
}

char16_t Cp1251ToUtf16(unsigned char byte)
{
    if (byte < 0x80) return byte;
    std::uint16_t unit = Cp1251HighHalf[byte - 0x80];
    return unit ? unit : byte;
}

int Utf16ToCp1251(char16_t unit)
{
    // 0x98 has to be let through here, since the table search would give -1 for it.
    if (unit < 0x80 || unit == 0x98) return unit;
    return Cp1251ByteOf(unit);
}

bool IsUtf8(std::string_view text)
{
    std::size_t position = 0;
    while (position < text.size())
        if (DecodeUtf8(text, position) < 0) return false;
    return true;
}
