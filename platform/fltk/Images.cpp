// Decoding of uncompressed device-independent bitmaps: the pixel rows come
// bottom-up, each padded to four bytes; an icon adds a one-bit mask. An
// icon's PNG images (Windows keeps its 256 px ones so) are not read.
#include "Images.h"

#include <FL/Fl_RGB_Image.H>

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace desktop {

static unsigned Read16(const unsigned char* p) { return p[0] | (p[1] << 8); }
static unsigned Read32(const unsigned char* p) { return Read16(p) | (Read16(p + 2) << 16); }

struct Dib {
    const unsigned char* header;   // BITMAPINFOHEADER
    std::size_t size;              // bytes from the header to the end
    const unsigned char* bits;     // the colour rows; 0 to take them after the palette
};

static std::size_t RowBytes(int width, int bitsPerPixel) { return ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4; }

// Pixels of a DIB; height is the colour image's height (an icon's header
// doubles it for the mask that follows the colour rows).
static Fl_RGB_Image* Decode(const Dib& dib, bool withMask)
{
    if (dib.size < 40) return nullptr;
    const unsigned char* h = dib.header;
    unsigned headerSize = Read32(h);
    int width = static_cast<int>(Read32(h + 4));
    int height = static_cast<int>(Read32(h + 8));
    int bitsPerPixel = static_cast<int>(Read16(h + 14));
    unsigned compression = Read32(h + 16);
    unsigned paletteCount = Read32(h + 32);
    if (withMask) height /= 2;
    if (headerSize < 40 || headerSize > dib.size || width <= 0 || height <= 0 || width > 256 || height > 256 || compression != 0) return nullptr;
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32) return nullptr;
    if (bitsPerPixel <= 8 && paletteCount == 0) paletteCount = 1u << bitsPerPixel;
    if (bitsPerPixel > 8) paletteCount = 0;
    // Every part must lie inside the bytes; sizes are compared, so that no
    // pointer is ever formed outside them.
    std::size_t paletteEnd = headerSize + 4 * static_cast<std::size_t>(paletteCount);
    if (paletteEnd > dib.size) return nullptr;
    std::ptrdiff_t bitsAt = dib.bits ? dib.bits - h : static_cast<std::ptrdiff_t>(paletteEnd);
    std::size_t rowBytes = RowBytes(width, bitsPerPixel), maskRowBytes = RowBytes(width, 1);
    std::size_t colourBytes = rowBytes * height, maskBytes = withMask ? maskRowBytes * height : 0;
    if (bitsAt < 0 || static_cast<std::size_t>(bitsAt) > dib.size ||
        colourBytes + maskBytes > dib.size - static_cast<std::size_t>(bitsAt))
        return nullptr;
    const unsigned char* palette = h + headerSize;
    const unsigned char* bits = h + bitsAt;
    const unsigned char* mask = bits + colourBytes;

    auto* pixels = new unsigned char[static_cast<std::size_t>(width) * height * 4];
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bits + rowBytes * (height - 1 - y);
        const unsigned char* maskRow = mask + maskRowBytes * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            unsigned char* out = pixels + (static_cast<std::size_t>(y) * width + x) * 4;
            const unsigned char* bgr;
            if (bitsPerPixel <= 8) {
                int perByte = 8 / bitsPerPixel;
                unsigned byte = row[x / perByte];
                unsigned index = (byte >> ((perByte - 1 - x % perByte) * bitsPerPixel)) & ((1u << bitsPerPixel) - 1);
                bgr = palette + 4 * (index < paletteCount ? index : 0);
            } else {
                bgr = row + x * (bitsPerPixel / 8);
            }
            out[0] = bgr[2];
            out[1] = bgr[1];
            out[2] = bgr[0];
            bool transparent = withMask && ((maskRow[x / 8] >> (7 - x % 8)) & 1);
            out[3] = transparent ? 0 : 255;
        }
    }
    auto* picture = new Fl_RGB_Image(pixels, width, height, 4);
    picture->alloc_array = 1;
    return picture;
}

static Fl_RGB_Image* DecodeFile(const unsigned char* bytes, std::size_t size)
{
    if (size >= 54 && bytes[0] == 'B' && bytes[1] == 'M') {
        std::size_t offset = Read32(bytes + 10);
        if (offset >= size) return nullptr;
        return Decode(Dib{bytes + 14, size - 14, bytes + offset}, false);
    }
    // An icon directory: reserved 0, type 1, count, then 16-byte entries.
    // The window takes the 32 by 32 image, as LoadIcon does at the standard
    // icon size, else the first one.
    if (size >= 22 && Read16(bytes) == 0 && Read16(bytes + 2) == 1 && Read16(bytes + 4) >= 1) {
        std::size_t count = Read16(bytes + 4);
        if (count > (size - 6) / 16) count = (size - 6) / 16;
        const unsigned char* entry = bytes + 6;
        for (std::size_t i = 0; i < count; ++i)
            if (bytes[6 + 16 * i] == 32 && bytes[6 + 16 * i + 1] == 32) {
                entry = bytes + 6 + 16 * i;
                break;
            }
        std::size_t length = Read32(entry + 8), offset = Read32(entry + 12);
        if (offset >= size || length > size - offset) return nullptr;
        return Decode(Dib{bytes + offset, length, nullptr}, true);
    }
    return nullptr;
}

Fl_RGB_Image* PictureOf(const unsigned char* bytes, std::size_t size)
{
    static std::map<const unsigned char*, std::unique_ptr<Fl_RGB_Image>> pictures;
    if (!bytes) return nullptr;
    auto found = pictures.find(bytes);
    if (found == pictures.end()) found = pictures.emplace(bytes, DecodeFile(bytes, size)).first;
    return found->second.get();
}

}
