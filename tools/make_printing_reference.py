#!/usr/bin/python3
"""Reference data for the page settings, computed with exact fractions.

Writes into testdata/printing/:
  TVXPrinter_rec.in.bin / .out.bin  a stored page-settings record packed with
      Python's struct from its own layout (917 bytes, little-endian, no
      padding); the .in file holds 2 in its true Booleans, which a reader
      must take as true, the .out file the 1 that a writer writes;
  pixel_width.tsv     units, dots per inch, length -> printer dots;
  margin_value.tsv    units, dots per inch, inches -> length in the unit;
  margins.tsv         units, dots per inch, margins, printable areas -> the
      area inside the margins in dots and millimetres, its width and height.
Singles are written with nine significant digits (they read back exactly).
Arithmetic is exact (fractions of the single-precision inputs); "nearest"
rounds halves to even; results beyond 32 bits are held at the limit.
Run from the repository root:
  /usr/bin/python3 tools/make_printing_reference.py
"""
import random
import struct
from fractions import Fraction

DIR = "testdata/printing"
INCHES, CENTIMETRES, DOTS = 0, 1, 2
INT32_MIN, INT32_MAX = -2**31, 2**31 - 1


def f32(x):
    """The single nearest to x (a float or a Fraction), halves to even."""
    q = Fraction(x)
    if q == 0:
        return 0.0
    sign = -1 if q < 0 else 1
    q = abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length() - 24
    while q / Fraction(2) ** e >= 2 ** 24:
        e += 1
    while q / Fraction(2) ** e < 2 ** 23:
        e -= 1
    m = round(q / Fraction(2) ** e)
    return sign * float(m) * 2.0 ** e


INCH_TO_CM = f32(2.54)
INCH_TO_MM = f32(25.4)


def nearest(q):
    return max(INT32_MIN, min(INT32_MAX, round(Fraction(q))))


def clamp(n):
    return max(INT32_MIN, min(INT32_MAX, n))


def s(x):
    return "%.9g" % x


def pixel_width(units, dpi, length):
    if units == INCHES:
        return nearest(Fraction(dpi) * Fraction(length))
    if units == CENTIMETRES:
        return nearest(Fraction(dpi) * Fraction(length) / Fraction(INCH_TO_CM))
    if units == DOTS:
        return nearest(Fraction(length))
    return dpi


def margin_value(units, dpi, inches):
    if units == CENTIMETRES:
        return f32(Fraction(inches) * Fraction(INCH_TO_CM))
    if units == DOTS:
        return f32(Fraction(inches) * Fraction(dpi))
    return inches


def margins(units, dpi, m, area_dots, area_mm):
    if units == INCHES:
        fd, fm = f32(dpi), INCH_TO_MM
    elif units == CENTIMETRES:
        fd, fm = f32(Fraction(dpi) / Fraction(INCH_TO_CM)), 10.0
    else:
        fd, fm = 1.0, 1.0
    left, top, right, bottom = (nearest(Fraction(x) * Fraction(fd)) for x in m)
    dots = (left, top, clamp(area_dots[2] - right), clamp(area_dots[3] - bottom))
    left, top, right, bottom = (nearest(Fraction(x) * Fraction(fm)) for x in m)
    mm = (clamp(area_mm[0] + left), clamp(area_mm[1] + top), clamp(area_mm[2] - right), clamp(area_mm[3] - bottom))
    return dots, mm, clamp(dots[3] - dots[1]), clamp(dots[2] - dots[0])


def typed_length(rng):
    """A margin as a user types it (two decimals), or any single."""
    if rng.random() < 0.6:
        return f32(Fraction(rng.randint(-200, 3000), 100))
    return f32(rng.uniform(-5, 40))


DPIS = [72, 96, 150, 203, 300, 360, 600, 720, 1200, 2400, 4800]


def write_pixel_widths(rng):
    cases = [(CENTIMETRES, 600, f32(2.54)), (INCHES, 300, 0.5), (DOTS, 600, 12.5), (DOTS, 600, 13.5),
             (DOTS, 600, -2.5), (3, 600, 1.0), (255, 72, 9.0), (INCHES, 600, f32(1e10)),
             (INCHES, 600, f32(-1e10)), (CENTIMETRES, 2147483647, 2.0), (INCHES, -600, 1.5)]
    for cm in range(0, 1001):  # 0.00 to 10.00 cm typed, at the usual resolutions
        for dpi in (300, 600):
            cases.append((CENTIMETRES, dpi, f32(Fraction(cm, 100))))
    while len(cases) < 3500:
        cases.append((rng.choice([INCHES, CENTIMETRES, DOTS]), rng.choice(DPIS + [rng.randint(1, 10000)]),
                      typed_length(rng)))
    with open(f"{DIR}/pixel_width.tsv", "w") as out:
        out.write("# units\tdpi\tlength\tdots\n")
        for units, dpi, length in cases:
            out.write(f"{units}\t{dpi}\t{s(length)}\t{pixel_width(units, dpi, length)}\n")


def write_margin_values(rng):
    cases = [(CENTIMETRES, 600.0, 1.0), (DOTS, 600.0, 1.0), (INCHES, 600.0, 0.75), (3, 600.0, 0.75)]
    while len(cases) < 800:
        cases.append((rng.choice([INCHES, CENTIMETRES, DOTS]), f32(rng.choice(DPIS + [rng.uniform(1, 5000)])),
                      typed_length(rng)))
    with open(f"{DIR}/margin_value.tsv", "w") as out:
        out.write("# units\tdpi\tinches\tvalue\n")
        for units, dpi, inches in cases:
            out.write(f"{units}\t{s(dpi)}\t{s(inches)}\t{s(margin_value(units, dpi, inches))}\n")


def write_margins(rng):
    cases = [(INCHES, 600, (1.0, 1.0, 1.0, 1.0), (0, 0, 5100, 6600), (0, 0, 216, 279)),
             (CENTIMETRES, 600, (f32(2.54),) * 4, (0, 0, 4960, 7016), (0, 0, 210, 297)),
             (DOTS, 600, (10.0, 20.0, 30.0, 40.0), (25, 25, 5075, 6575), (1, 1, 215, 278)),
             (INCHES, 300, (9.0, 9.0, 9.0, 9.0), (0, 0, 2550, 3300), (0, 0, 216, 279))]  # too wide
    while len(cases) < 500:
        dpi = rng.choice(DPIS)
        w, h = rng.randint(100, 500), rng.randint(100, 500)
        mm = (rng.randint(0, 10), rng.randint(0, 10), w, h)
        dots = (rng.randint(0, 100), rng.randint(0, 100), w * dpi * 10 // 254, h * dpi * 10 // 254)
        cases.append((rng.choice([INCHES, CENTIMETRES, DOTS]), dpi, tuple(typed_length(rng) for _ in range(4)),
                      dots, mm))
    with open(f"{DIR}/margins.tsv", "w") as out:
        out.write("# units\tdpi\tleft top right bottom\tprintable dots\tprintable mm"
                  "\t-> inside dots\tinside mm\theight\twidth\n")
        for units, dpi, m, area_dots, area_mm in cases:
            dots, mm, height, width = margins(units, dpi, m, area_dots, area_mm)
            fields = [str(units), str(dpi), " ".join(map(s, m)), " ".join(map(str, area_dots)),
                      " ".join(map(str, area_mm)), " ".join(map(str, dots)), " ".join(map(str, mm)),
                      str(height), str(width)]
            out.write("\t".join(fields) + "\n")


def utf16_field(text, size):
    data = text.encode("utf-16-le")
    assert len(data) <= size
    return data + bytes(size - len(data))


def write_record():
    layout = "<160s160s160s4i4i4i4i4i2if2B162s162s4f3B"
    assert struct.calcsize(layout) == 917

    def pack(true):
        return struct.pack(
            layout,
            utf16_field("LaserJet 5 (\u00fcber)", 160), utf16_field("PCL6", 160), utf16_field("LPT1:", 160),
            3900, 5400, 96, 600,
            0, 0, 216, 279,                # print_area_MM
            25, 25, 191, 254,              # print_to_area_MM
            600, 600, 4500, 6000,          # print_to_area
            0, 0, 5100, 6600,              # print_area_in_print_dots
            216, 279,                      # current_papersize
            6.25,                          # PrintToScreenRatio
            true, 0,                       # HeaderWanted, FooterWanted
            utf16_field("Printed <date>", 162), utf16_field("p" * 80, 162),
            1.0, 2.5, -0.75, 1e-3,         # left, right, top, bottom margins
            CENTIMETRES, true, 1)          # units, monochrome, landscape

    with open(f"{DIR}/TVXPrinter_rec.in.bin", "wb") as out:
        out.write(pack(2))
    with open(f"{DIR}/TVXPrinter_rec.out.bin", "wb") as out:
        out.write(pack(1))


def main():
    rng = random.Random(1021)
    write_pixel_widths(rng)
    write_margin_values(rng)
    write_margins(rng)
    write_record()


if __name__ == "__main__":
    main()
