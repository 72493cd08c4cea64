#!/usr/bin/python3
"""Writes the seed inputs of the fuzz targets into corpus/<name>/.

The glyph seeds cover every BMP header form the loader meets: the 12-byte
core header, the 40-byte info header at 1, 4, 8, 16, 24 and 32 bits, RLE8,
RLE4, bit fields, the 108- and 124-byte headers and top-down rows.
Run it again after changing it; the files are kept in the repository.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, filename, data):
    folder = os.path.join(HERE, "corpus", name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, filename), "wb") as f:
        f.write(data)


def rows(w, h, bpp, pixel):
    """Bottom-up rows padded to four bytes; pixel(x, y) gives the packed bits."""
    out = b""
    for y in range(h):
        bits = 0
        nbits = 0
        row = bytearray()
        for x in range(w):
            bits = (bits << bpp) | pixel(x, y)
            nbits += bpp
            while nbits >= 8:
                nbits -= 8
                row.append((bits >> nbits) & 0xFF)
        if nbits:
            row.append((bits << (8 - nbits)) & 0xFF)
        while len(row) % 4:
            row.append(0)
        out += bytes(row)
    return out


def palette(n, quad=True):
    out = b""
    for i in range(n):
        v = (i * 255 // max(n - 1, 1)) & 0xFF
        out += bytes([v, 255 - v, (v * 7) & 0xFF]) + (b"\0" if quad else b"")
    return out


def bmp(info, pal, pixels):
    off = 14 + len(info) + len(pal)
    return b"BM" + struct.pack("<IHHI", off + len(pixels), 0, 0, off) + info + pal + pixels


def info40(w, h, bpp, comp=0, size=0, used=0):
    return struct.pack("<IiiHHIIiiII", 40, w, h, 1, bpp, comp, size, 3780, 3780, used, 0)


def glyphs():
    w, h = 7, 5
    for bpp in (1, 4, 8):
        px = rows(w, h, bpp, lambda x, y: (x + y) % (1 << bpp))
        write("glyph", "info40_%dbpp.bmp" % bpp, bmp(info40(w, h, bpp), palette(1 << bpp), px))
    write("glyph", "info40_16bpp.bmp", bmp(info40(w, h, 16), b"", rows(w, h, 16, lambda x, y: (x * 2000 + y * 97) & 0xFFFF)))
    write("glyph", "info40_24bpp.bmp", bmp(info40(w, h, 24), b"", rows(w, h, 24, lambda x, y: (x * 0x102030 + y * 0x0F0F) & 0xFFFFFF)))
    write("glyph", "info40_32bpp.bmp", bmp(info40(w, h, 32), b"", rows(w, h, 32, lambda x, y: (x * 0x01020304 + y) & 0xFFFFFFFF)))
    write("glyph", "info40_topdown.bmp", bmp(info40(w, -h, 24), b"", rows(w, h, 24, lambda x, y: x * 0x20 + y * 0x2000)))
    core = struct.pack("<IHHHH", 12, w, h, 1, 8)
    write("glyph", "core12_8bpp.bmp", bmp(core, palette(256, quad=False), rows(w, h, 8, lambda x, y: x * 30 + y)))
    core24 = struct.pack("<IHHHH", 12, w, h, 1, 24)
    write("glyph", "core12_24bpp.bmp", bmp(core24, b"", rows(w, h, 24, lambda x, y: x * 0x30303 + y)))
    # RLE8: a run, an absolute stretch, end of line, end of picture.
    rle8 = b""
    for y in range(h):
        rle8 += bytes([3, y, 0, 4, 1, 2, 3, 4]) + b"\0\0"
    rle8 += b"\0\1"
    write("glyph", "rle8.bmp", bmp(info40(w, h, 8, 1, len(rle8)), palette(256), rle8))
    rle8d = bytes([2, 1, 0, 2, 3, 1, 2, 5]) + b"\0\0" + b"\0\1"  # a delta move
    write("glyph", "rle8_delta.bmp", bmp(info40(w, h, 8, 1, len(rle8d)), palette(256), rle8d))
    rle4 = b""
    for y in range(h):
        rle4 += bytes([4, 0x12, 0, 3, 0x34, 0x50]) + b"\0\0"
    rle4 += b"\0\1"
    write("glyph", "rle4.bmp", bmp(info40(w, h, 4, 2, len(rle4)), palette(16), rle4))
    masks565 = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    write("glyph", "bitfields_565.bmp", bmp(info40(w, h, 16, 3), masks565, rows(w, h, 16, lambda x, y: x * 0x841 + y)))
    masks32 = struct.pack("<III", 0x00FF0000, 0x0000FF00, 0x000000FF)
    write("glyph", "bitfields_32.bmp", bmp(info40(w, h, 32, 3), masks32, rows(w, h, 32, lambda x, y: x * 0x10203 + y)))
    # 108- and 124-byte headers: masks, colour space and (v5) profile fields.
    v4 = struct.pack("<IiiHHIIiiII", 108, w, h, 1, 32, 3, 0, 3780, 3780, 0, 0)
    v4 += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000) + b"BGRs" + b"\0" * 36 + b"\0" * 12
    write("glyph", "v4_32bpp.bmp", bmp(v4, b"", rows(w, h, 32, lambda x, y: 0xFF000000 | (x * 0x10203 + y))))
    v5 = v4[:4].replace(struct.pack("<I", 108), struct.pack("<I", 124)) + v4[4:] + struct.pack("<IIII", 4, 0, 0, 0)
    write("glyph", "v5_24bpp.bmp", bmp(v5[:14] + struct.pack("<H", 24) + struct.pack("<I", 0) + v5[20:], b"",
                                       rows(w, h, 24, lambda x, y: x * 0x30303 + y)))
    # Header-only and absurd declarations the loader must refuse quickly.
    write("glyph", "huge_declared.bmp", bmp(info40(100000, 100000, 24), b"", b""))
    write("glyph", "one_pixel_long_tail.bmp", bmp(info40(1, 1, 24), b"", b"\x10\x20\x30\0" + b"\xAA" * 4096))


def colors():
    for i, text in enumerate(["clRed", "clbtnface", "CLWINDOWTEXT", "$00FF8000", "$FF00000F", "$7FFFFFFF",
                              "-2147483648", "2147483647", "16777215", "0", "-1", "$", "$G", " 12", "+5",
                              "0x10", "99999999999", "clNone", "clDefault", "\u00e9clRed"]):
        write("color", "seed%02d.txt" % i, text.encode("utf-8"))


def drawtexts():
    def seed(flags, left, width, height, size_style, family, text):
        bits = flags | (family << 12)
        return struct.pack("<HbbBB", bits, left, width, height, size_style) + text.encode("utf-16-le", "surrogatepass")
    cases = [
        (0x0001 | 0x0002 | 0x0020, 0, 40, 30, 10, 0, "&Save"),
        (0x0010 | 0x0200, 2, 20, 40, 10, 1, "Save all the pictures now"),
        (0x0200 | 0x0020, 0, 10, 20, 10 | 0x40, 2, "A rather long caption that needs the dots"),
        (0x0040 | 0x0100, -5, 50, 20, 25 | 0x80, 3, "Tab\there\r\nand&&there\n&"),
        (0x0080 | 0x0010 | 0x0200, 0, 0, 0, 39, 4, "\ud835\udc00\ud800 lone"),
        (0x0008 | 0x0004 | 0x0020, 10, -20, 2, 0, 5, "&&&x&"),
    ]
    for i, c in enumerate(cases):
        write("drawtext", "seed%02d.bin" % i, seed(*c))


if __name__ == "__main__":
    glyphs()
    colors()
    drawtexts()
