#!/usr/bin/python3
"""Writes the icon files of the image-list tests into testdata/icons/, laid
out by hand with struct from the published icon-file layout (a 6-byte
header, 16-byte directory entries, then each image as a BMP without its file
header, 32 or 24 bits per pixel with an AND mask, or as a PNG file):

  five_entries.ico  in file order: 16x16 32-bit red, 32x32 32-bit green,
                    16x16 24-bit blue, 256x256 32-bit yellow stored as PNG
                    (width and height bytes 0), 16x16 32-bit magenta.
                    Every BMP image has its top-left 4x4 pixels masked
                    (alpha 0 and AND bit 1).
  one_entry.ico     16x16 32-bit cyan.
  cursor.cur        a cursor file (type 2) holding the 16x16 red image.
  cut_short.ico     a header announcing 3 images and a directory of one.

Run from the repository root: /usr/bin/python3 tools/make_icon_fixtures.py
"""
import os
import struct
import zlib

OUT = os.path.join("testdata", "icons")
MASKED = 4  # the top-left MASKED x MASKED pixels are transparent


def bmp_image(side, rgb, bits):
    """A BMP icon image: header with doubled height, colour rows bottom-up, AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, side, 2 * side, 1, bits, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in reversed(range(side)):  # bottom-up
        row = b""
        for x in range(side):
            masked = x < MASKED and y < MASKED
            r, g, b = rgb
            if bits == 32:
                row += struct.pack("<BBBB", b, g, r, 0 if masked else 255)
            else:
                row += struct.pack("<BBB", b, g, r)
        row += b"\0" * (-len(row) % 4)
        rows.append(row)
    mask_rows = []
    for y in reversed(range(side)):
        bits_row = 0
        for x in range(side):
            if x < MASKED and y < MASKED:
                bits_row |= 1 << (side - 1 - x)
        row = bits_row.to_bytes(side // 8, "big")
        row += b"\0" * (-len(row) % 4)
        mask_rows.append(row)
    return header + b"".join(rows) + b"".join(mask_rows)


def png_image(side, rgb):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes(rgb + (255,)) * side for _ in range(side))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon_file(images, kind=1):
    """images: list of (side, bits, data). kind 1 = icon, 2 = cursor."""
    out = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for side, bits, data in images:
        size_byte = 0 if side == 256 else side
        out += struct.pack("<BBBBHHII", size_byte, size_byte, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in images)


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


RED, GREEN, BLUE, YELLOW, MAGENTA, CYAN = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0), (255, 0, 255), (0, 255, 255)
write("five_entries.ico", icon_file([
    (16, 32, bmp_image(16, RED, 32)),
    (32, 32, bmp_image(32, GREEN, 32)),
    (16, 24, bmp_image(16, BLUE, 24)),
    (256, 32, png_image(256, YELLOW)),
    (16, 32, bmp_image(16, MAGENTA, 32)),
]))
write("one_entry.ico", icon_file([(16, 32, bmp_image(16, CYAN, 32))]))
write("cursor.cur", icon_file([(16, 32, bmp_image(16, RED, 32))], kind=2))
write("cut_short.ico", icon_file([(16, 32, bmp_image(16, RED, 32))])[:6 + 16].replace(
    struct.pack("<HHH", 0, 1, 1), struct.pack("<HHH", 0, 1, 3), 1))
