// Short texts found in small tables: a slot from the first and last words
// of a text, and equality word by word in place. The texts of the lists and
// the results are short, and both cost less this way than a hash of every
// byte or a call to memcmp.
#ifndef TOCH_CLI_SHORT_TEXTS_H
#define TOCH_CLI_SHORT_TEXTS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

inline std::uint64_t Word64(const char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

inline std::uint32_t Word32(const char* bytes)
{
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

const std::size_t ShortTextSlotCount = 64;

// For a text of at least one byte: its first and last bytes, up to eight of
// each, and its length, mixed by one multiplication whose top bits choose
// the slot. Texts that share a beginning (many list texts do) still spread
// over the slots.
inline std::size_t ShortTextSlot(std::string_view text)
{
    const char* p = text.data();
    std::size_t n = text.size();
    std::uint64_t key;
    if (n >= 8)
        key = Word64(p) ^ (Word64(p + n - 8) << 1);
    else if (n >= 4)
        key = Word32(p) | std::uint64_t(Word32(p + n - 4)) << 32;
    else
        key = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8
            | static_cast<unsigned char>(p[n - 1]) << 16;
    key ^= std::uint64_t(n) << 56;
    const std::uint64_t Mixer = 0x9E3779B97F4A7C15u;
    return static_cast<std::size_t>((key * Mixer) >> 58);
}
static_assert(ShortTextSlotCount == 64, "the slot is the top six bits");

// Do two texts hold the same bytes? Words are compared in place, the last
// one overlapping where the length is no multiple of eight.
inline bool SameShortText(std::string_view a, std::string_view b)
{
    std::size_t n = a.size();
    if (b.size() != n) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (Word64(p + i) != Word64(q + i)) return false;
        return Word64(p + n - 8) == Word64(q + n - 8);
    }
    if (n >= 4) return Word32(p) == Word32(q) && Word32(p + n - 4) == Word32(q + n - 4);
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

#endif
