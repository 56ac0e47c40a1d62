#!/usr/bin/env python3
"""Reads the resources back from the built toch.exe (its PE resource
section) and checks what Windows takes from them: the application manifest,
the version block and that every resource is Russian.

Usage: check-resources.py TOCH_EXE VERSION
Exit status 0 when everything holds; each fault is printed.
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_VERSION = 16
RT_MANIFEST = 24
LANG_RUSSIAN = 0x0419
CODE_PAGE_1251 = 1251

# Windows 7, 8, 8.1, and 10 with 11 (one id for both)
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
}
COMMON_CONTROLS = {
    "name": "Microsoft.Windows.Common-Controls",
    "version": "6.0.0.0",
    "publicKeyToken": "6595b64144ccf1df",
}

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"


def resources(image):
    """Every resource of the PE image as (type, name, language, bytes);
    named types and names come as strings."""
    (pe_offset,) = struct.unpack_from("<I", image, 0x3C)
    if image[pe_offset:pe_offset + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<2xH12xH", image, pe_offset + 4)
    optional = pe_offset + 24
    (magic,) = struct.unpack_from("<H", image, optional)
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva, _ = struct.unpack_from("<II", image, directories + 2 * 8)
    if not resource_rva:
        return []
    table = optional + optional_size
    spans = []
    for index in range(sections):
        size, rva, _, raw = struct.unpack_from("<IIII", image, table + index * 40 + 8)
        spans.append((rva, size, raw))

    def offset_of(rva):
        for start, size, raw in spans:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("address %#x lies in no section" % rva)

    base = offset_of(resource_rva)

    def entry_id(value):
        if value & 0x80000000:
            at = base + (value & 0x7FFFFFFF)
            (length,) = struct.unpack_from("<H", image, at)
            return image[at + 2:at + 2 + 2 * length].decode("utf-16-le")
        return value

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", image, base + directory + 12)
        for index in range(named + numbered):
            key, value = struct.unpack_from("<II", image, base + directory + 16 + 8 * index)
            yield entry_id(key), value

    found = []
    for kind, names in entries(0):
        for name, languages in entries(names & 0x7FFFFFFF):
            for language, leaf in entries(languages & 0x7FFFFFFF):
                data_rva, size = struct.unpack_from("<II", image, base + leaf)
                at = offset_of(data_rva)
                found.append((kind, name, language, image[at:at + size]))
    return found


def version_node(data, at=0):
    """One node of a version block: (key, value bytes, children, end)."""
    length, value_length, text = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if text else value_length
    value = data[value_at:value_at + value_size]
    children = []
    child = (value_at + value_size + 3) & ~3
    while child < end:
        node = version_node(data, child)
        children.append(node)
        child = (node[3] + 3) & ~3
    return key, value, children, end


def check_manifest(xml_bytes, version, faults):
    root = ElementTree.fromstring(xml_bytes)
    identity = root.find(ASM_V1 + "assemblyIdentity")
    if identity is None or identity.get("version") != version + ".0":
        faults.append("manifest: the assembly version is not %s.0" % version)
    dependencies = [element.attrib for element in
                    root.iterfind("%sdependency/%sdependentAssembly/%sassemblyIdentity" % (ASM_V1, ASM_V1, ASM_V1))]
    if not any(all(found.get(key) == value for key, value in COMMON_CONTROLS.items()) for found in dependencies):
        faults.append("manifest: no dependency on the common controls 6: %s" % dependencies)
    settings = root.find("%sapplication/%swindowsSettings" % (ASM_V3, ASM_V3))
    dpi_aware = settings.findtext(SETTINGS_2005 + "dpiAware") if settings is not None else None
    dpi_awareness = settings.findtext(SETTINGS_2016 + "dpiAwareness") if settings is not None else None
    if (dpi_aware or "").strip().lower() != "true" or (dpi_awareness or "").strip().lower() != "system":
        faults.append("manifest: not DPI aware at system level (dpiAware %r, dpiAwareness %r)" % (dpi_aware, dpi_awareness))
    supported = {element.get("Id", "").lower() for element in
                 root.iterfind("%scompatibility/%sapplication/%ssupportedOS" % (COMPATIBILITY, COMPATIBILITY, COMPATIBILITY))}
    if supported != SUPPORTED_OS:
        faults.append("manifest: supported systems %s, not Windows 7 to 11" % sorted(supported))
    levels = [element.get("level") for element in root.iter(ASM_V3 + "requestedExecutionLevel")]
    if levels != ["asInvoker"]:
        faults.append("manifest: execution level %s, not asInvoker" % levels)


def check_version(data, version, faults):
    key, fixed, children, _ = version_node(data)
    if key != "VS_VERSION_INFO" or len(fixed) < 52:
        faults.append("version block: no VS_VERSION_INFO with its fixed part")
        return
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    numbers = tuple(int(part) for part in version.split(".")) + (0,)
    expected = ((numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3])
    if signature != 0xFEEF04BD:
        faults.append("version block: bad signature %#x" % signature)
    if (file_ms, file_ls) != expected or (product_ms, product_ls) != expected:
        faults.append("version block: fixed file or product version is not %s.0" % version)
    tables = {}
    translations = []
    for child_key, _, grandchildren, _ in children:
        if child_key == "StringFileInfo":
            for table_key, _, strings, _ in grandchildren:
                tables[table_key.upper()] = {name: value.decode("utf-16-le").rstrip("\0")
                                             for name, value, _, _ in strings}
        elif child_key == "VarFileInfo":
            for var_key, value, _, _ in grandchildren:
                if var_key == "Translation":
                    translations += [struct.unpack_from("<HH", value, at) for at in range(0, len(value), 4)]
    table_key = "%04X%04X" % (LANG_RUSSIAN, CODE_PAGE_1251)
    if list(tables) != [table_key]:
        faults.append("version block: string tables %s, not the one of Russian, Windows-1251 (%s)" % (list(tables), table_key))
    strings = tables.get(table_key, {})
    for name in ("FileVersion", "ProductVersion"):
        if strings.get(name) != version:
            faults.append("version block: %s is %r, not %s" % (name, strings.get(name), version))
    if translations != [(LANG_RUSSIAN, CODE_PAGE_1251)]:
        faults.append("version block: translations %s, not Russian in Windows-1251" % translations)


def main():
    if len(sys.argv) != 3:
        print("usage: check-resources.py TOCH_EXE VERSION", file=sys.stderr)
        return 2
    path, version = sys.argv[1:]
    with open(path, "rb") as exe:
        found = resources(exe.read())
    faults = []
    foreign = sorted({(kind, name, language) for kind, name, language, _ in found if language != LANG_RUSSIAN}, key=str)
    if foreign:
        faults.append("resources not tagged Russian (type, name, language): %s" % foreign)
    manifests = [data for kind, _, _, data in found if kind == RT_MANIFEST]
    if len(manifests) != 1:
        faults.append("%d manifests, not one" % len(manifests))
    else:
        check_manifest(manifests[0], version, faults)
    versions = [data for kind, _, _, data in found if kind == RT_VERSION]
    if len(versions) != 1:
        faults.append("%d version blocks, not one" % len(versions))
    else:
        check_version(versions[0], version, faults)
    for fault in faults:
        print("toch.exe: " + fault)
    if not faults:
        print("toch.exe: %d resources, all Russian; the manifest and the version block %s hold" % (len(found), version))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
