#include "MessageText.h"

#include "text/Cp1251.h"

// Length of the well-formed UTF-8 character at text[at], or 0 when the
// byte there starts none: the length its first byte tells, when core's
// IsUtf8 takes that many bytes.
static std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    return length > 0 && IsUtf8(text.substr(at, length)) ? length : 0;
}

static const char Hex[] = "0123456789ABCDEF";

static void AppendHexEscape(std::string& shown, const char* prefix, unsigned char value)
{
    shown += prefix;
    shown += Hex[value >> 4];
    shown += Hex[value & 15];
}

// Appends the shown form of text until it would pass limit bytes; false
// when it had to stop before the end. quote is a character escaped as well.
static bool AppendShown(std::string& shown, std::string_view text, std::size_t limit, char quote)
{
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = CharacterLength(text, at);
        unsigned char byte = static_cast<unsigned char>(text[at]);
        std::string piece;
        if (length == 0) {
            AppendHexEscape(piece, "\\x", byte);
            length = 1;
        } else if (byte == '\t') {
            piece = "\\t";
        } else if (byte == '\n') {
            piece = "\\n";
        } else if (byte == '\r') {
            piece = "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendHexEscape(piece, "\\x", byte);
        } else if (byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
            AppendHexEscape(piece, "\\u00", static_cast<unsigned char>(text[at + 1]));
        } else if (byte == '\\' || (quote && byte == static_cast<unsigned char>(quote))) {
            piece = "\\";
            piece += text[at];
        } else {
            piece = text.substr(at, length);
        }
        if (shown.size() + piece.size() > limit) return false;
        shown += piece;
        at += length;
    }
    return true;
}

std::string ShownText(std::string_view text)
{
    std::string shown;
    AppendShown(shown, text, static_cast<std::size_t>(-1), '\0');
    return shown;
}

std::string QuotedValue(std::string_view text)
{
    // Bytes of the shown value, escapes included, before it is shortened
    const std::size_t MaxShown = 60;
    std::string quoted = "\"";
    bool whole = AppendShown(quoted, text, MaxShown + 1, '"');
    quoted += whole ? "\"" : "...\"";
    return quoted;
}
