#!/usr/bin/python3
"""Terminal column widths of every assigned code point, from Python's unicodedata.

Writes testdata/display_width/widths.tsv: runs of consecutive assigned code
points with the same width, one per line as START<TAB>END<TAB>WIDTH (hex,
inclusive). Width 2 for East Asian wide (W) and fullwidth (F) characters; 0 for
non-spacing and enclosing marks, format and control characters, characters of
a non-zero combining class, and the Hangul medial vowels and final consonants
(JUNGSEONG and JONGSEONG in their names), which join the syllable before them;
1 for the rest. Unassigned code points, surrogates and private use are left
out. The Unicode version of the table is on its first line.
"""
import os
import sys
import unicodedata

OUT = os.path.join(os.path.dirname(__file__), "..", "testdata", "display_width", "widths.tsv")


def width(c):
    ch = chr(c)
    if unicodedata.category(ch) in ("Mn", "Me", "Cf", "Cc") or unicodedata.combining(ch):
        return 0
    name = unicodedata.name(ch, "")
    if name.startswith("HANGUL JUNGSEONG") or name.startswith("HANGUL JONGSEONG"):
        return 0
    return 2 if unicodedata.east_asian_width(ch) in ("W", "F") else 1


def main():
    runs = []
    for c in range(0x110000):
        if unicodedata.category(chr(c)) in ("Cn", "Cs", "Co"):
            continue
        w = width(c)
        if runs and runs[-1][1] == c - 1 and runs[-1][2] == w:
            runs[-1][1] = c
        else:
            runs.append([c, c, w])
    with open(OUT, "w") as f:
        f.write(f"# unicode\t{unicodedata.unidata_version}\n")
        for a, b, w in runs:
            f.write(f"{a:X}\t{b:X}\t{w}\n")
    print(f"{len(runs)} runs", file=sys.stderr)


if __name__ == "__main__":
    main()
