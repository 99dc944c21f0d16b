#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes src/page_reading/html/encoding_tables.h: the WHATWG Encoding standard's labels, the
single-byte encodings' code points of bytes 0x80-0xFF and the indexes of the multi-byte ones
(jis0208, jis0212, euc-kr, gb18030 with its ranges, big5), taken from the tables of Go's
golang.org/x/text/encoding, which are generated from those indexes (Debian package
golang-golang-x-text-dev, needed only to write the header again). The two-byte codes of gb18030
that Go's tables lack come from the GB18030 converters of glibc (its gconv module, through
iconv) and of Python (see gb18030_missing). Run it again when they change:
    python3 scripts/make_encoding_tables.py > src/page_reading/html/encoding_tables.h
    clang-format -i src/page_reading/html/encoding_tables.h
"""
import re
import subprocess
import sys

ROOT = "/usr/share/gocode/src/golang.org/x/text/encoding/"

# The single-byte encodings of the standard, by canonical name: the Go table that holds each.
SINGLE_BYTE = [
    ("ibm866", "codePage866"), ("iso-8859-2", "iso8859_2"), ("iso-8859-3", "iso8859_3"),
    ("iso-8859-4", "iso8859_4"), ("iso-8859-5", "iso8859_5"), ("iso-8859-6", "iso8859_6"),
    ("iso-8859-7", "iso8859_7"), ("iso-8859-8", "iso8859_8"), ("iso-8859-8-i", "iso8859_8"),
    ("iso-8859-10", "iso8859_10"), ("iso-8859-13", "iso8859_13"),
    ("iso-8859-14", "iso8859_14"), ("iso-8859-15", "iso8859_15"),
    ("iso-8859-16", "iso8859_16"), ("koi8-r", "koi8R"), ("koi8-u", "koi8U"),
    ("macintosh", "macintosh"), ("windows-874", "windows874"), ("windows-1250", "windows1250"),
    ("windows-1251", "windows1251"), ("windows-1252", "windows1252"),
    ("windows-1253", "windows1253"), ("windows-1254", "windows1254"),
    ("windows-1255", "windows1255"), ("windows-1256", "windows1256"),
    ("windows-1257", "windows1257"), ("windows-1258", "windows1258"),
    ("x-mac-cyrillic", "macintoshCyrillic"),
]


def read(path):
    with open(ROOT + path, encoding="utf-8") as f:
        return f.read()


def block(text, name):
    start = text.index("var %s = " % name)
    return text[start:text.index("\n}\n", start)]


def single_byte(charmaps, name):
    """Code points of bytes 0x80-0xFF; U+FFFD where the index has none. Go's tables leave out
    the C1 controls that the standard's indexes give bytes 0x80-0x9F where a code page has no
    character of its own there (iso-8859-x, windows-125x): those bytes are the controls."""
    entries = re.findall(r"\{(\d), \[3\]byte\{0x(..), 0x(..), 0x(..)\}\}", block(charmaps, name))
    assert len(entries) >= 256, name
    points = []
    for size, *hexes in entries[128:256]:
        points.append(ord(bytes(int(h, 16) for h in hexes[: int(size)]).decode("utf-8")))
    for byte in range(0x80, 0xA0):
        if points[byte - 0x80] == 0xFFFD:
            points[byte - 0x80] = byte
    return points


def index(text, name):
    """An index as pointer: code point pairs, as a list with 0 where a pointer has none."""
    pairs = [(int(p), int(c, 16)) for p, c in re.findall(r"(\d+):\s+0x([0-9A-Fa-f]+),",
                                                         block(text, name))]
    table = [0] * (max(p for p, _ in pairs) + 1)
    for pointer, point in pairs:
        table[pointer] = point
    return table


def gb18030_two_byte(chinese):
    """index-gb18030: Go's GBK index, with GB 18030's three user-defined areas, which the
    standard maps onto the Private Use Area in order, where Go's has nothing."""
    table = index(chinese, "decode")
    table += [0] * (126 * 190 - len(table))
    point = 0xE000
    areas = [(range(0xAA, 0xB0), range(0xA1, 0xFF)), (range(0xF8, 0xFF), range(0xA1, 0xFF)),
             (range(0xA1, 0xA8), [t for t in range(0x40, 0xA1) if t != 0x7F])]
    for leads, trails in areas:
        for lead in leads:
            for trail in trails:
                pointer = (lead - 0x81) * 190 + trail - (0x40 if trail < 0x7F else 0x41)
                if table[pointer] == 0:
                    table[pointer] = point
                point += 1
    gb18030_missing(table)
    return table


def gb18030_missing(table):
    """The two-byte codes Go's GBK index still lacks (Private Use Area codes, and those that
    GB 18030-2005 and -2022 moved out of it), as the standard's index-gb18030 has them: the
    code point glibc's GB18030 converter gives, where it is in the Basic Multilingual Plane
    outside the Private Use Area (the vertical forms U+FE10-FE19, U+9FB4-9FBB, U+1E3F); else,
    where glibc gives a supplementary-plane character (which the standard leaves in the Private
    Use Area) or a Private Use Area one, the Private Use Area code point of Python's codec."""
    pointers = [p for p, point in enumerate(table) if point == 0]
    codes = [bytes([0x81 + p // 190, p % 190 + (0x40 if p % 190 < 0x3F else 0x41)])
             for p in pointers]
    glibc = subprocess.run(["iconv", "-f", "GB18030", "-t", "UTF-32BE"], input=b"".join(codes),
                           capture_output=True, check=True).stdout
    if len(glibc) != 4 * len(codes):
        sys.exit("glibc's GB18030 converter reads the missing codes as other than one each")
    for at, (pointer, code) in enumerate(zip(pointers, codes)):
        point = int.from_bytes(glibc[4 * at:4 * at + 4], "big")
        if point > 0xFFFF or 0xE000 <= point <= 0xF8FF:
            point = ord(code.decode("gb18030"))
        if point > 0xFFFF:
            sys.exit("no code point in the Basic Multilingual Plane for %s" % code.hex())
        table[pointer] = point


def array(kind, name, values, out):
    out.append("inline constexpr %s %s[%d] = {" % (kind, name, len(values)))
    for at in range(0, len(values), 10):
        out.append("    " + " ".join("0x%X," % v for v in values[at:at + 10]))
    out.append("};")


def main():
    charmaps = read("charmap/tables.go")
    japanese = read("japanese/tables.go")
    korean = read("korean/tables.go")
    chinese = read("simplifiedchinese/tables.go")
    big5 = read("traditionalchinese/tables.go")
    labels = re.findall(r'"([^"]+)":\s+(\w+),', block(read("htmlindex/tables.go"), "nameMap"))
    canonical = re.findall(r'"([^"]+)",', block(read("htmlindex/tables.go"), "canonical"))
    enums = re.findall(r"^\t(\w+)", read("htmlindex/tables.go").split("const (")[1].split(")")[0],
                       re.M)
    enums = [e.split()[0] for e in enums if e != "numEncodings"]
    names = dict(zip(enums, canonical))

    out = ["// SPDX-License-Identifier: GPL-3.0-or-later",
           "// Written by scripts/make_encoding_tables.py: do not edit. The WHATWG Encoding",
           "// standard's labels, single-byte encodings and indexes of the multi-byte encodings.",
           "#pragma once", "", "#include <cstdint>", "#include <string_view>", "",
           "namespace tintory::html::encoding_tables {", "",
           "struct Label {", "    std::string_view label;", "    std::string_view encoding;",
           "};", "// Sorted by label, for a binary search.",
           "inline constexpr Label kLabels[] = {"]
    for label, enum in sorted(labels):
        out.append('    {"%s", "%s"},' % (label, names[enum]))
    out += ["};", "", "struct SingleByte {", "    std::string_view encoding;",
            "    char16_t high[128]; // bytes 0x80-0xFF; U+FFFD where none", "};",
            "inline constexpr SingleByte kSingleByte[] = {"]
    for name, table in SINGLE_BYTE:
        points = single_byte(charmaps, table)
        out.append('    {"%s",' % name)
        out.append("     {" + ", ".join("0x%X" % p for p in points) + "}},")
    out += ["};", ""]
    array("char16_t", "kJis0208", index(japanese, "jis0208Decode"), out)
    array("char16_t", "kJis0212", index(japanese, "jis0212Decode"), out)
    out.append("// index-euc-kr in Go's order: 178 a row (trail bytes 0x41-0x5A, 0x61-0x7A, "
               "0x81-0xFE) for")
    out.append("// lead bytes 0x81-0xC6, 94 a row (trail bytes 0xA1-0xFE) from 0xC7 on.")
    array("char16_t", "kEucKr", index(korean, "decode"), out)
    array("char16_t", "kGb18030", gb18030_two_byte(chinese), out)
    ranges = re.findall(r"\{0x([0-9a-f]+), 0x([0-9a-f]+)\}", block(chinese, "gb18030"))
    out.append("// index-gb18030-ranges: pointer, code point.")
    out.append("inline constexpr std::uint32_t kGb18030Ranges[][2] = {")
    for p, c in ranges:
        out.append("    {0x%X, 0x%X}," % (int(p, 16), int(c, 16)))
    out.append("};")
    array("char32_t", "kBig5", index(big5, "decode"), out)
    out += ["", "} // namespace tintory::html::encoding_tables", ""]
    sys.stdout.write("\n".join(out))


main()
