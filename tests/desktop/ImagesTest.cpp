// The program's bitmaps and icon as the desktop window shows them, and
// damaged image bytes, which must give no picture rather than a crash.
#include "platform/fltk/Images.h"

#include <FL/Fl_RGB_Image.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Image bytes stay alive for the whole run: pictures are kept by address.
const std::vector<unsigned char>& FileBytes(const std::string& name)
{
    // The outer vector may move its elements when it grows, so a returned reference holds only
    // until the next call. The bytes themselves stay put, as a moved vector keeps its buffer. A
    // missing file gives an empty vector.
    static std::vector<std::vector<unsigned char>> kept;
    std::ifstream in(std::string(TOCH_IMAGES_DIR) + "/" + name, std::ios::binary);
    kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return kept.back();
}

// Does for bytes altered by a test what FileBytes does for files. Were they freed, a later case
// could get the same address and with it the picture kept for the earlier one.
const std::vector<unsigned char>& Kept(std::vector<unsigned char> bytes)
{
    static std::vector<std::vector<unsigned char>> kept;
    kept.push_back(std::move(bytes));
    return kept.back();
}

struct ImageCase {
    const char* file;
    int width;
    int height;
    // True when at least one pixel must have alpha 0; false means that none may.
    bool hasTransparentPixels;
};

const ImageCase imageCases[] = {
    {"new.bmp", 13, 13, false},
    {"save.bmp", 13, 13, false},
    {"print.bmp", 13, 13, false},
    {"about.bmp", 13, 13, false},
    {"lathe.ico", 32, 32, true},
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of ImageCase;
// without it a failure would show the struct as raw bytes.
void PrintTo(const ImageCase& c, std::ostream* out) { *out << c.file; }

class ProgramImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ProgramImage, DecodesToItsSizeWithItsTransparency)
{
    const ImageCase& c = GetParam();
    const std::vector<unsigned char>& bytes = FileBytes(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    Fl_RGB_Image* picture = desktop::PictureOf(bytes.data(), bytes.size());
    ASSERT_NE(picture, nullptr) << c.file;
    EXPECT_EQ(picture->w(), c.width);
    EXPECT_EQ(picture->h(), c.height);
    // Four bytes a pixel, the last being alpha: the loop below steps by that and would read
    // wrongly with any other depth.
    ASSERT_EQ(picture->d(), 4);
    const unsigned char* pixels = reinterpret_cast<const unsigned char*>(picture->data()[0]);
    bool transparent = false, opaque = false;
    std::set<unsigned> colours;
    for (int i = 0; i < c.width * c.height; ++i) {
        const unsigned char* p = pixels + 4 * i;
        (p[3] == 0 ? transparent : opaque) = true;
        // Packs a colour into one number, so 255, 128, 0 becomes 0xFF8000. Fully transparent
        // pixels are left out, as their colour is not seen.
        if (p[3]) colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
    EXPECT_EQ(transparent, c.hasTransparentPixels) << c.file;
    EXPECT_TRUE(opaque) << c.file;
    EXPECT_GE(colours.size(), 2u) << c.file;   // a picture, not a blank
}

INSTANTIATE_TEST_SUITE_P(Files, ProgramImage, ::testing::ValuesIn(imageCases),
                         [](const ::testing::TestParamInfo<ImageCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // new.bmp becomes new_bmp.
                             std::string name = info.param.file;
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name;
                         });

// lathe.ico holds 16, 32, 48 and 256 px images in this order, the last one
// as PNG; the window shows the 32 px one.
const std::size_t lathe32Entry = 6 + 16;
// The directory takes 6 + 64 = 70 bytes and the 16 px image 40 + 64 + 128 + 64 = 296 for header,
// palette, pixel rows and mask rows, so the 32 px image starts at byte 366. The damage cases count
// from here, and the next test checks it against the file.
const std::size_t lathe32Image = 6 + 4 * 16 + (40 + 64 + 16 * 8 + 16 * 4);

// Lowest byte first: 6E 01 00 00 gives 366. The top byte is widened before its shift, since 0x80
// or more would not fit a signed int; at() throws beyond the end, which fails the test.
std::uint32_t Read32(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 | static_cast<std::uint32_t>(bytes.at(at + 3)) << 24;
}

TEST(IconFile, HoldsItsImagesWhereItsDirectorySays)
{
    const std::vector<unsigned char>& bytes = FileBytes("lathe.ico");
    ASSERT_GE(bytes.size(), 6u + 4 * 16);
    EXPECT_EQ(bytes[4], 4);
    EXPECT_EQ(Read32(bytes, lathe32Entry + 12), lathe32Image);
    const unsigned sizes[] = {16, 32, 48, 0};   // 0 stands for 256
    for (int i = 0; i < 4; ++i) {
        std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(bytes[entry], sizes[i]) << "image " << i;
        // An entry holds the image's length at byte 8 and its offset from the start of the file at
        // byte 12.
        EXPECT_LE(Read32(bytes, entry + 12) + Read32(bytes, entry + 8), bytes.size()) << "image " << i;
    }
    std::size_t png = Read32(bytes, 6 + 3 * 16 + 12);
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_EQ(std::string(bytes.begin() + png + 1, bytes.begin() + png + 4), "PNG");
}

// An icon with only a PNG image (a 256 px one) gives no picture: the
// window then goes without its icon.
TEST(IconFile, OfOnlyAPngImageGivesNoPicture)
{
    std::vector<unsigned char> bytes = FileBytes("lathe.ico");
    bytes[4] = 1;
    // Moves the fourth entry, bytes 54 to 69, into the first place, the only one read with a count
    // of 1. Its offset counts from the start of the file, so it still points at the PNG data.
    std::copy(bytes.begin() + 6 + 3 * 16, bytes.begin() + 6 + 4 * 16, bytes.begin() + 6);
    const std::vector<unsigned char>& kept = Kept(bytes);
    EXPECT_EQ(desktop::PictureOf(kept.data(), kept.size()), nullptr);
}

// Damage done to a good file: what is changed, and where.
struct DamageCase {
    // Also the name of the test, so it must be unique and of letters and digits only.
    const char* name;
    const char* file;
    std::size_t keepBytes;      // cut the file to this length (0: keep it whole)
    std::size_t at;             // then set this byte ...
    unsigned char value;        // ... to this value (at 0: none)
};

// Bitmap offsets written 14 + n lie in the header that follows the 14-byte file header; an icon's
// images have no file header. BitmapWiderThanAnyIcon sets the second byte of the width, making 13
// into 0x4000 + 13 = 16397. IconOfMoreEntriesThanItsBytes claims 255 entries, 4086 bytes with the
// header, in a file of 100. EmptyBitmap keeps one byte because 0 stands for the whole file.
const DamageCase damageCases[] = {
    {"EmptyBitmap", "new.bmp", 1, 0, 0},
    {"BitmapCutInItsHeader", "new.bmp", 30, 0, 0},
    {"BitmapCutInItsPixels", "new.bmp", 100, 0, 0},
    {"BitmapPixelsOffsetBeyondTheEnd", "new.bmp", 0, 11, 0xFF},
    {"CompressedBitmap", "new.bmp", 0, 14 + 16, 2},
    {"BitmapOfNineBitsAPixel", "new.bmp", 0, 14 + 14, 9},
    {"BitmapWiderThanAnyIcon", "new.bmp", 0, 14 + 5, 0x40},
    {"IconCutInItsDirectory", "lathe.ico", 10, 0, 0},
    {"IconCutInItsEntries", "lathe.ico", 40, 0, 0},
    {"IconOfMoreEntriesThanItsBytes", "lathe.ico", 100, 4, 0xFF},
    {"IconImageBeyondTheEnd", "lathe.ico", 0, lathe32Entry + 12 + 3, 0x7F},
    {"IconCutInItsImage", "lathe.ico", lathe32Image + 300, 0, 0},
    {"BitmapWithAHugePalette", "new.bmp", 0, 14 + 32 + 3, 0xFF},
    {"BitmapPixelsBeforeItsHeader", "new.bmp", 0, 10, 0x02},
    {"IconWithAHugePalette", "lathe.ico", 0, lathe32Image + 32 + 3, 0xFF},
    {"NeitherBitmapNorIcon", "new.bmp", 0, 1, 'X'},
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedImage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedImage, GivesNoPicture)
{
    const DamageCase& c = GetParam();
    std::vector<unsigned char> bytes = FileBytes(c.file);
    // The cut comes first, so the byte to set must lie within what is left; at() throws otherwise.
    if (c.keepBytes) bytes.resize(c.keepBytes);
    if (c.at) bytes.at(c.at) = c.value;
    const std::vector<unsigned char>& kept = Kept(bytes);
    EXPECT_EQ(desktop::PictureOf(kept.data(), kept.size()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedImage, ::testing::ValuesIn(damageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}
