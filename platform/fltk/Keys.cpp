/*
 * Stateless lookups between toolkit keys, code points and virtual keys. UpperLetter is applied to
 * MnemonicOf's result as well as to typed letters, so a key and a label's access letter compare
 * directly.
 */
#include "Keys.h"

#include "text/Cp1251.h"

#include <FL/Enumerations.H>
#include <FL/fl_utf8.h>

#include <cstddef>
#include <string_view>

namespace desktop {

UINT VirtualKey(int key)
{
    switch (key) {
    case FL_Tab: return VK_TAB;
    case FL_Enter: case FL_KP_Enter: return VK_RETURN;
    case FL_Escape: return VK_ESCAPE;
    case FL_Left: return VK_LEFT;
    case FL_Up: return VK_UP;
    case FL_Right: return VK_RIGHT;
    case FL_Down: return VK_DOWN;
    case FL_Home: return VK_HOME;
    case FL_End: return VK_END;
    case FL_Delete: return VK_DELETE;
    case FL_BackSpace: return VK_BACK;
    case FL_F + 1: return VK_F1;
    case ' ': return ' ';
    default: return 0;
    }
}

unsigned UpperLetter(unsigned c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    // U+0430 to U+044F lie 0x20 above their capitals; U+0451 lies 0x50 above its own and needs a
    // separate case.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c == 0x451) return 0x401;
    return c;
}

unsigned RussianLetterOnKey(unsigned latin)
{
    // The tables run in parallel and must keep the same order and length: 'q' at index 0 gives
    // 0x439, '`' at index 32 gives 0x451.
    static const char keys[] = "qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
    static const unsigned letters[] = {0x439, 0x446, 0x443, 0x43A, 0x435, 0x43D, 0x433, 0x448, 0x449, 0x437, 0x445,
                                       0x44A, 0x444, 0x44B, 0x432, 0x430, 0x43F, 0x440, 0x43E, 0x43B, 0x434, 0x436,
                                       0x44D, 0x44F, 0x447, 0x441, 0x43C, 0x438, 0x442, 0x44C, 0x431, 0x44E, 0x451};
    unsigned lower = latin >= 'A' && latin <= 'Z' ? latin + 32 : latin;
    for (std::size_t i = 0; keys[i]; ++i)
        if (static_cast<unsigned char>(keys[i]) == lower) return letters[i];
    // Anything else, a Cyrillic letter included, comes back unchanged.
    return latin;
}

std::string Utf8Of(unsigned codePoint)
{
    char buffer[8];
    int length = fl_utf8encode(codePoint, buffer);
    return std::string(buffer, static_cast<std::size_t>(length));
}

unsigned MnemonicOf(const char* label)
{
    for (const char* p = label; p && *p; ++p) {
        if (*p != '&') continue;
        // A doubled '&' is a literal one and is skipped whole: "R&&D &x" gives 'X'.
        if (p[1] == '&') {
            ++p;
            continue;
        }
        std::string_view rest(p + 1);
        std::size_t position = 0;
        long letter = rest.empty() ? 0 : DecodeUtf8(rest, position);
        return letter > 0 ? UpperLetter(static_cast<unsigned>(letter)) : 0;
    }
    return 0;
}

}
