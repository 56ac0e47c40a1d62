// The order in which a CBS_SORT combo box keeps its items under a Russian
// Windows: case-insensitive; blanks and punctuation before digits, digits
// before Latin letters, Latin before Cyrillic letters in alphabet order
// (Ё with Е); equal texts of different case put lower case first.
#include "Internal.h"

namespace platform {

// Cyrillic capitals of Windows-1251 in alphabet order (the Ukrainian,
// Belarusian, Serbian and Macedonian letters at their usual places).
static const unsigned char CyrillicOrder[] = {
    0xC0, 0xC1, 0xC2, 0xC3, 0xA5, 0xC4, 0x80, 0x81, 0xC5, 0xAA, 0xC6, 0xC7, 0xBD, 0xC8,
    0xB2, 0xAF, 0xC9, 0xA3, 0xCA, 0xCB, 0x8A, 0xCC, 0xCD, 0x8C, 0xCE, 0xCF, 0xD0, 0xD1,
    0xD2, 0x8E, 0x8D, 0xD3, 0xA1, 0xD4, 0xD5, 0xD6, 0xD7, 0x8F, 0xD8, 0xD9, 0xDA, 0xDB,
    0xDC, 0xDD, 0xDE, 0xDF,
};

static int PrimaryWeight(unsigned char c)
{
    unsigned char upper = UpperCp1251(c);
    if (upper == 0xA8) upper = 0xC5;                            // Ё sorts with Е
    if (upper >= '0' && upper <= '9') return 1000 + (upper - '0');
    if (upper >= 'A' && upper <= 'Z') return 2000 + (upper - 'A');
    for (unsigned i = 0; i < sizeof CyrillicOrder; ++i)
        if (CyrillicOrder[i] == upper) return 3000 + static_cast<int>(i);
    return 100 + c;                                             // blanks, punctuation, symbols
}

static bool IsLower(unsigned char c) { return UpperCp1251(c) != c; }

int CompareListTexts(const std::string& a, const std::string& b)
{
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        int wa = PrimaryWeight(static_cast<unsigned char>(a[i])), wb = PrimaryWeight(static_cast<unsigned char>(b[i]));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if (ca == cb) continue;
        if (IsLower(ca) != IsLower(cb)) return IsLower(ca) ? -1 : 1;
        return ca < cb ? -1 : 1;
    }
    return 0;
}

}
