#!/usr/bin/env python3
"""Writes testdata/painting/css_colours.txt: every CSS named colour with its
published #RRGGBB value, one "name RRGGBB" a line, for the web colour table's
test.

Source: the CSS colour list shipped by Debian's vim-runtime. As a second,
independent check the values are compared with the X11 colour names of
x11-common's rgb.txt; CSS and X11 are known to differ for gray, green, maroon
and purple, and X11 lacks a few CSS-only names. Any other difference stops the
script.
"""
import pathlib
import re
import sys

CSS_LIST = pathlib.Path("/usr/share/vim/vim90/colors/lists/csscolors.vim")
X11_LIST = pathlib.Path("/usr/share/X11/rgb.txt")
OUT = pathlib.Path(__file__).resolve().parent.parent / "testdata/painting/css_colours.txt"

KNOWN_X11_DIFFERENCES = {"gray", "grey", "green", "maroon", "purple"}


def css_colours():
    pairs = re.findall(r"'css_(\w+)': '#([0-9A-Fa-f]{6})'", CSS_LIST.read_text())
    return {name: value.upper() for name, value in pairs}


def x11_colours():
    colours = {}
    for line in X11_LIST.read_text().splitlines():
        parts = line.split()
        if len(parts) < 4 or line.startswith("!"):
            continue
        r, g, b = (int(p) for p in parts[:3])
        colours["".join(parts[3:]).lower()] = f"{r:02X}{g:02X}{b:02X}"
    return colours


def main():
    css = css_colours()
    if len(css) < 147:
        sys.exit(f"only {len(css)} CSS colours read from {CSS_LIST}")
    if X11_LIST.exists():
        x11 = x11_colours()
        for name, value in sorted(css.items()):
            if name in x11 and x11[name] != value and name not in KNOWN_X11_DIFFERENCES:
                sys.exit(f"{name}: CSS {value} but X11 {x11[name]}")
        missing = sorted(n for n in css if n not in x11)
        print("not in X11 rgb.txt:", " ".join(missing))
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text("".join(f"{n} {v}\n" for n, v in sorted(css.items())))
    print(f"wrote {len(css)} colours to {OUT}")


if __name__ == "__main__":
    main()
