#!/usr/bin/env python3
"""Makes src/platform/font_table.cpp, the game's 8 by 16 text font in code page 437 order.

Source: default8x16.psf.gz of Debian's console-data package (the Linux console fonts, GNU
General Public License version 2). Glyphs are picked through the font's own Unicode table,
so each code page 437 byte gets the glyph drawn for its character; a byte whose character
the font does not list keeps the glyph at its own position.

    apt-get install console-data
    python3 tools/make_font_table.py /usr/share/consolefonts/default8x16.psf.gz \
        > src/platform/font_table.cpp
"""
import gzip
import sys

# Characters of the bytes 0 to 31 and 127 as the code page shows them.
LOW = ("\u0000\u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9\u2642\u2640\u266a"
       "\u266b\u263c\u25ba\u25c4\u2195\u203c\u00b6\u00a7\u25ac\u21a8\u2191\u2193\u2192\u2190"
       "\u221f\u2194\u25b2\u25bc")


def code_page_char(byte):
    if byte < 32:
        return LOW[byte]
    if byte == 127:
        return "\u2302"
    return bytes([byte]).decode("cp437")


def read_psf1(path):
    data = gzip.open(path).read() if path.endswith(".gz") else open(path, "rb").read()
    if data[0:2] != b"\x36\x04":
        sys.exit("not a PSF1 font")
    mode, height = data[2], data[3]
    if height != 16:
        sys.exit("the font is not 16 rows high")
    count = 512 if mode & 1 else 256
    glyphs = [data[4 + i * 16:4 + (i + 1) * 16] for i in range(count)]
    owner = {}
    if mode & 2:  # Unicode table: per glyph, 16-bit code points ending in 0xFFFF
        table = data[4 + count * 16:]
        glyph, i = 0, 0
        while i + 1 < len(table) and glyph < count:
            cp = table[i] | table[i + 1] << 8
            i += 2
            if cp == 0xFFFF:
                glyph += 1
            elif cp != 0xFFFE:
                owner.setdefault(cp, glyph)
    return glyphs, owner


def main():
    glyphs, owner = read_psf1(sys.argv[1])
    out = sys.stdout
    out.write("// The 8 by 16 text font in code page 437 order, one byte per pixel row, leftmost pixel in\n")
    out.write("// the top bit. Made by tools/make_font_table.py from default8x16.psf.gz of Debian's\n")
    out.write("// console-data (Linux console fonts, GNU General Public License version 2).\n")
    out.write('#include "platform/font.h"\n\nnamespace platform {\n\n')
    out.write("const std::array<std::array<uint8_t, 16>, 256> kFont = {{\n")
    for byte in range(256):
        index = owner.get(ord(code_page_char(byte)), byte)
        rows = ", ".join("0x%02X" % b for b in glyphs[index])
        out.write("    {{%s}},  // %d\n" % (rows, byte))
    out.write("}};\n\n}  // namespace platform\n")


main()
