#!/usr/bin/env python3
"""Draws the calculator's icon and menu bitmaps (16 colours) into ui/images/,
and the desktop's icons of the program into packaging/icons/.

The pictures are pixel maps below, one letter per pixel; the larger icons are
the maps with every pixel drawn as a square of pixels. Run this script again
after changing one and check the files in. With a folder as argument it
writes the same tree under that folder instead (to compare with the files
checked in).
"""
import struct
import sys
import zlib
from pathlib import Path

# The standard 16-colour palette, with the letter that stands for each colour
PALETTE = [
    ("k", 0x000000), ("m", 0x800000), ("g", 0x008000), ("o", 0x808000),
    ("n", 0x000080), ("p", 0x800080), ("t", 0x008080), (".", 0xC0C0C0),
    ("d", 0x808080), ("r", 0xFF0000), ("l", 0x00FF00), ("y", 0xFFFF00),
    ("b", 0x0000FF), ("f", 0xFF00FF), ("a", 0x00FFFF), ("w", 0xFFFFFF),
]
INDEX = {letter: i for i, (letter, _) in enumerate(PALETTE)}

NEW_DOCUMENT = """
.............
..kkkkkkk....
..kwwwwwkk...
..kwwwwwkwk..
..kwwwwwkkkk.
..kwwwwwwwwk.
..kwdddddwwk.
..kwwwwwwwwk.
..kwdddddwwk.
..kwwwwwwwwk.
..kwdddwwwwk.
..kkkkkkkkkk.
.............
"""

DISKETTE = """
.............
.kkkkkkkkkkk.
.knwwwwwwwnk.
.knwdddddwnk.
.knwwwwwwwnk.
.knwdddddwnk.
.knnnnnnnnnk.
.knnnnnnnnnk.
.knnddddnnnk.
.knndkkdnnnk.
.knndkkdnnnk.
..kkkkkkkkkk.
.............
"""

PRINTER = """
.............
....kkkkkk...
....kwwwwk...
....kwddwk...
..kkkkkkkkkk.
.kdwwwwwwwwdk
.kddddddddldk
.kddddddddddk
.kkkkkkkkkkkk
..kwwwwwwwk..
..kwddddwwk..
..kkkkkkkkk..
.............
"""

INFORMATION = """
....nnnnn....
..nnbbbbbnn..
.nbbbbwbbbbn.
.nbbbwwwbbbn.
nbbbbbwbbbbbn
nbbbbbbbbbbbn
nbbbbwwwbbbbn
nbbbbbwwbbbbn
nbbbbbwwbbbbn
.nbbbbwwbbbn.
.nbbbwwwwbbn.
..nnbbbbbnn..
....nnnnn....
"""

# A lathe: headstock, chuck, work between centres, tailstock, tool post, bed.
# "_" is transparent.
LATHE = """
________________________________
________________________________
________________________________
________________________________
________________________________
________________________________
__ttttttttt_____________________
__tawwwwwat_____________________
__tattttttt_____________________
__tattttttt_____________________
__tattttttt_kk__________________
__tatdddttkdddk___________nnnn__
__tatdkdttkdddk__________ntttn__
__tattttttkd.ww.wwwwwwwwkntttnnn
__tattttttkd.dddddddddddkntttnnn
__tattttttkd.ww.wwwwwwwwkntttnnn
__tatttyttkdddk__yr______ntttn__
__tattttttkdddk_yyrr_____ntttn__
__tattttttt_kk__kkkkk____ntttn__
__tattttttt____kdddddk___ntttn__
__ttttttttt____kdddddk__nntttnn_
__dddddddddddddddddddddddddddddd
__d.........................wwdk
__dkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
____kdk________________kdk______
____kdk________________kdk______
____kdk________________kdk______
___kkkkk______________kkkkk_____
________________________________
________________________________
________________________________
________________________________
"""

# The same lathe in 16 by 16 pixels.
SMALL_LATHE = """
________________
________________
________________
_ttttt__________
_tawat__________
_tattt_kk_______
_tatttkddk___nn_
_tatttkdwwwwkntn
_tatttkdddddkntn
_tatttkdwwwwkntn
_tatytkddkyr_ntn
_ttttt_kk_kk_ntn
_ddddddddddddddd
_dkkkkkkkkkkkkkk
__kdk______kdk__
_kkkkk____kkkkk_
"""

# The icon's images: pixel map, the size of one of its pixels, and whether
# the image is stored as PNG (as Windows expects of a 256 px image).
ICON_IMAGES = [
    (SMALL_LATHE, 1, False),
    (LATHE, 1, False),
    (SMALL_LATHE, 3, False),
    (LATHE, 8, True),
]

# The desktop's icon sizes, and the pixel map each is drawn from.
DESKTOP_ICONS = [(48, SMALL_LATHE), (64, LATHE), (128, LATHE), (256, LATHE)]


def rows(picture, width=None):
    lines = [line for line in picture.strip("\n").split("\n")]
    width = width or len(lines)
    assert len(lines) == width and all(len(line) == width for line in lines), picture
    return lines


def scaled(lines, factor):
    """Every pixel as a factor by factor square."""
    return ["".join(c * factor for c in line) for line in lines for _ in range(factor)]


def png_bytes(lines):
    """An RGBA PNG of the lines; "_" is transparent."""
    raw = b""
    for line in lines:
        raw += b"\0"
        for c in line:
            raw += b"\0\0\0\0" if c == "_" else PALETTE[INDEX[c]][1].to_bytes(3, "big") + b"\xff"

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    size = len(lines)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def palette_bytes():
    return b"".join(struct.pack("<BBBB", rgb & 0xFF, (rgb >> 8) & 0xFF, rgb >> 16, 0) for _, rgb in PALETTE)


def pixel_rows_4bit(lines, width, transparent=None):
    """Bottom-up rows of 4-bit pixels, each padded to 4 bytes."""
    stride = ((width * 4 + 31) // 32) * 4
    data = b""
    for line in reversed(lines):
        indices = [0 if c == transparent else INDEX[c] for c in line]
        packed = bytes((indices[i] << 4) | (indices[i + 1] if i + 1 < width else 0) for i in range(0, width, 2))
        data += packed.ljust(stride, b"\0")
    return data


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 0, 0, 16, 0)


def write_bitmap(path, picture, size=13):
    lines = rows(picture, size)
    pixels = pixel_rows_4bit(lines, size)
    header = info_header(size, size, len(pixels)) + palette_bytes()
    offset = 14 + len(header)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    path.write_bytes(file_header + header + pixels)


def icon_dib(lines):
    """A 16-colour icon image: header, palette, colour rows, then the mask."""
    size = len(lines)
    colour = pixel_rows_4bit(lines, size, transparent="_")
    mask_stride = ((size + 31) // 32) * 4
    mask = b""
    for line in reversed(lines):
        bits = 0
        for c in line:
            bits = (bits << 1) | (1 if c == "_" else 0)
        mask += bits.to_bytes(size // 8, "big").ljust(mask_stride, b"\0")
    return info_header(size, size * 2, len(colour) + len(mask)) + palette_bytes() + colour + mask


def write_icon(path, images):
    """An icon file of the images: directory, entries, then the images."""
    blobs, entries = [], b""
    offset = 6 + 16 * len(images)
    for picture, factor, as_png in images:
        lines = scaled(rows(picture), factor)
        size = len(lines)
        blob = png_bytes(lines) if as_png else icon_dib(lines)
        colours, bits = (0, 32) if as_png else (16, 4)
        # A size of 256 is written as 0.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(blob), offset)
        offset += len(blob)
        blobs.append(blob)
    path.write_bytes(struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(blobs))


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    images = root / "ui" / "images"
    images.mkdir(parents=True, exist_ok=True)
    write_bitmap(images / "new.bmp", NEW_DOCUMENT)
    write_bitmap(images / "save.bmp", DISKETTE)
    write_bitmap(images / "print.bmp", PRINTER)
    write_bitmap(images / "about.bmp", INFORMATION)
    write_icon(images / "lathe.ico", ICON_IMAGES)
    icons = root / "packaging" / "icons"
    icons.mkdir(parents=True, exist_ok=True)
    for size, picture in DESKTOP_ICONS:
        lines = rows(picture)
        (icons / f"toch-{size}.png").write_bytes(png_bytes(scaled(lines, size // len(lines))))


if __name__ == "__main__":
    main()
