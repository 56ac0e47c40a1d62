#!/usr/bin/env python3
"""Draws the calculator's icon and menu bitmaps (16 colours) into ui/images/.

The pictures are pixel maps below, one letter per pixel; run this script again
after changing one and check the files in.
"""
import struct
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


def rows(picture, width):
    lines = [line for line in picture.strip("\n").split("\n")]
    assert all(len(line) == width for line in lines), picture
    return lines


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


def write_icon(path, picture, size=32):
    lines = rows(picture, size)
    colour = pixel_rows_4bit(lines, size, transparent="_")
    mask_stride = ((size + 31) // 32) * 4
    mask = b""
    for line in reversed(lines):
        bits = 0
        for c in line:
            bits = (bits << 1) | (1 if c == "_" else 0)
        mask += bits.to_bytes(size // 8, "big").ljust(mask_stride, b"\0")
    image = info_header(size, size * 2, len(colour) + len(mask)) + palette_bytes() + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 22)
    path.write_bytes(directory + image)


def main():
    images = Path(__file__).resolve().parent.parent / "ui" / "images"
    images.mkdir(exist_ok=True)
    write_bitmap(images / "new.bmp", NEW_DOCUMENT)
    write_bitmap(images / "save.bmp", DISKETTE)
    write_bitmap(images / "print.bmp", PRINTER)
    write_bitmap(images / "about.bmp", INFORMATION)
    write_icon(images / "lathe.ico", LATHE)


if __name__ == "__main__":
    main()
