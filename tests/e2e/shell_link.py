#!/usr/bin/env python3
"""Prints what a Windows shortcut (.lnk) starts, read from the documented
fields of the Shell Link format: the target's path from the link info, the
working folder and the arguments from the string data. One line each:

    target=C:\\...\\toch.exe
    working_folder=C:\\...\\Documents\\toch
    arguments=...

Usage: shell_link.py FILE.lnk [ANSI_CODE_PAGE]   (cp1251 when not given)
"""
import struct
import sys

HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")

HAS_TARGET_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
HAS_NAME = 0x04
HAS_RELATIVE_PATH = 0x08
HAS_WORKING_DIR = 0x10
HAS_ARGUMENTS = 0x20
HAS_ICON_LOCATION = 0x40
IS_UNICODE = 0x80

VOLUME_ID_AND_LOCAL_BASE_PATH = 0x01


class LinkError(Exception):
    pass


def unpack(fmt, data, offset):
    size = struct.calcsize(fmt)
    if offset + size > len(data):
        raise LinkError(f"the file ends inside a field at byte {offset}")
    return struct.unpack_from(fmt, data, offset)


def zero_ended(data, offset, unicode, code_page):
    if unicode:
        end = offset
        while end + 1 < len(data) and data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    end = data.find(b"\0", offset)
    if end < 0:
        raise LinkError(f"a path at byte {offset} has no end")
    return data[offset:end].decode(code_page)


def target_path(info, code_page):
    """The local path of the link info: the base path, then the suffix."""
    header_size, flags, _, base, _, suffix = unpack("<6I", info, 4)
    if not flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
        raise LinkError("the link info holds no local path")
    if header_size >= 0x24:
        base_unicode, suffix_unicode = unpack("<2I", info, 0x1C)
        return zero_ended(info, base_unicode, True, code_page) + zero_ended(info, suffix_unicode, True, code_page)
    return zero_ended(info, base, False, code_page) + zero_ended(info, suffix, False, code_page)


def read_link(data, code_page):
    (size,) = unpack("<I", data, 0)
    if size != HEADER_SIZE or data[4:20] != LINK_CLSID:
        raise LinkError("not a shell link")
    (flags,) = unpack("<I", data, 20)
    offset = HEADER_SIZE
    if flags & HAS_TARGET_ID_LIST:
        (id_list_size,) = unpack("<H", data, offset)
        offset += 2 + id_list_size
    link = {"target": None, "working_folder": "", "arguments": ""}
    if flags & HAS_LINK_INFO:
        (info_size,) = unpack("<I", data, offset)
        link["target"] = target_path(data[offset:offset + info_size], code_page)
        offset += info_size
    if link["target"] is None:
        raise LinkError("the link names no local target path")
    # The string data: each a count of characters, then the characters.
    for flag, name in ((HAS_NAME, None), (HAS_RELATIVE_PATH, None), (HAS_WORKING_DIR, "working_folder"),
                       (HAS_ARGUMENTS, "arguments"), (HAS_ICON_LOCATION, None)):
        if not flags & flag:
            continue
        (count,) = unpack("<H", data, offset)
        offset += 2
        length = count * 2 if flags & IS_UNICODE else count
        if offset + length > len(data):
            raise LinkError(f"a string at byte {offset} runs past the end")
        raw = data[offset:offset + length]
        offset += length
        if name:
            text = raw.decode("utf-16-le") if flags & IS_UNICODE else raw.decode(code_page)
            # Wine counts a terminating null in, which the format leaves out.
            link[name] = text.rstrip("\0")
    return link


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    code_page = sys.argv[2] if len(sys.argv) == 3 else "cp1251"
    try:
        with open(sys.argv[1], "rb") as file:
            link = read_link(file.read(), code_page)
    except (OSError, LinkError, UnicodeDecodeError) as error:
        print(f"{sys.argv[1]}: {error}", file=sys.stderr)
        return 1
    for key in ("target", "working_folder", "arguments"):
        print(f"{key}={link[key]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
