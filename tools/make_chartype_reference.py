#!/usr/bin/python3
"""Writes testdata/chartypes/bmp.txt: the general category and bidirectional
class of every BMP code point from Python's unicodedata, as runs
    <first hex> <last hex> <category> <bidi class or ->
The character-type tests derive the expected flags from these.

Run from the repository root: /usr/bin/python3 tools/make_chartype_reference.py
"""
import os
import unicodedata


def main():
    out_dir = os.path.join("testdata", "chartypes")
    os.makedirs(out_dir, exist_ok=True)
    rows = []
    for cp in range(0x10000):
        ch = chr(cp)
        key = (unicodedata.category(ch), unicodedata.bidirectional(ch) or "-")
        if rows and rows[-1][2] == key and rows[-1][1] == cp - 1:
            rows[-1][1] = cp
        else:
            rows.append([cp, cp, key])
    with open(os.path.join(out_dir, "bmp.txt"), "w") as f:
        f.write(f"# unicodedata {unicodedata.unidata_version}\n")
        for first, last, (cat, bidi) in rows:
            f.write(f"{first:04x} {last:04x} {cat} {bidi}\n")


if __name__ == "__main__":
    main()
