#!/usr/bin/python3
"""Writes testdata/colours/orders.txt: the suite's named-colour table in its
own order and sorted four ways, as lower-case names, for the colour list-box
and combo tests.

The table is rebuilt from the published CSS colour list of
testdata/painting/css_colours.txt: the names in alphabetical order with the
"grey" spellings left out, each value kept under its first name only, then
the suite's six colours of its own. Values are 0x00BBGGRR integers.

Orders (Python's sorted, which is stable):
  name       the name, lower-cased
  value      the 0x00BBGGRR value
  hue        greys first, then the HSV hue, worked with exact fractions in
             colorsys's own formulation
  luminance  299 R + 587 G + 114 B

Run from the repository root: /usr/bin/python3 tools/make_colour_orders.py
"""
import pathlib
from fractions import Fraction

ROOT = pathlib.Path(__file__).resolve().parent.parent
CSS = ROOT / "testdata/painting/css_colours.txt"
OUT = ROOT / "testdata/colours/orders.txt"

SUITE = [("VLightOlive_TMS", 0xE4F0F2), ("Yellow_TMS", 0x7BEEFF), ("LightOlive", 0x8CC0B1),
         ("LightBlue_TMS", 0xFDEADA), ("BlueX_TMS", 0xFADAC4), ("LightSkyBlue_TMS", 0xFDF0D7)]


def table():
    entries, seen = [], set()
    for line in sorted(CSS.read_text().split("\n")):
        if not line.strip():
            continue
        name, rrggbb = line.split()
        if "grey" in name:
            continue
        r, g, b = int(rrggbb[0:2], 16), int(rrggbb[2:4], 16), int(rrggbb[4:6], 16)
        value = (b << 16) | (g << 8) | r
        if value not in seen:
            seen.add(value)
            entries.append((name.lower(), value))
    return entries + [(name.lower(), value) for name, value in SUITE]


def rgb(value):
    return value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF


def hue_key(value):
    r, g, b = (Fraction(c, 255) for c in rgb(value))
    maxc, minc = max(r, g, b), min(r, g, b)
    if maxc == minc:
        return (0, Fraction(0))
    rc, gc, bc = ((maxc - c) / (maxc - minc) for c in (r, g, b))
    if r == maxc:
        h = bc - gc
    elif g == maxc:
        h = 2 + rc - bc
    else:
        h = 4 + gc - rc
    return (1, (h / 6) % 1)


def luma(value):
    r, g, b = rgb(value)
    return 299 * r + 587 * g + 114 * b


def main():
    entries = table()
    orders = {
        "table": entries,
        "name": sorted(entries, key=lambda e: e[0]),
        "value": sorted(entries, key=lambda e: e[1]),
        "hue": sorted(entries, key=lambda e: hue_key(e[1])),
        "luminance": sorted(entries, key=lambda e: luma(e[1])),
    }
    with OUT.open("w") as out:
        for kind, order in orders.items():
            out.write(f"[{kind}]\n")
            out.writelines(f"{name}\n" for name, _ in order)


main()
