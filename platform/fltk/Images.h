// The program's bitmaps and icons (.bmp and .ico files as the resource
// script names them) turned into pictures the toolkit draws.
#ifndef TOCH_PLATFORM_FLTK_IMAGES_H
#define TOCH_PLATFORM_FLTK_IMAGES_H

#include <cstddef>

class Fl_RGB_Image;

namespace desktop {

// RGBA picture of a .bmp file or of the 32 by 32 image of an .ico file
// (the first image when it has none);
// null when the bytes are not an uncompressed device-independent bitmap.
// The picture is made once per byte block and lives as long as the program.
Fl_RGB_Image* PictureOf(const unsigned char* bytes, std::size_t size);

}

#endif
