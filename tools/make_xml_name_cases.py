#!/usr/bin/python3
"""XML element names made from random and hostile texts.

Writes testdata/xml_names/inputs.u16: 10,000 texts, each a little-endian
16-bit count followed by that many UTF-16 code units (lone surrogates,
controls and noncharacters included), and testdata/xml_names/names.txt: for
each text, the element name expected for it on one line. A name keeps the
text's ASCII letters; a text without any gets "_". Every expected name is
checked with Python's own XML parser (xml.etree): "<NAME/>" must parse and
give an element of that name. Run from the repository root:
  /usr/bin/python3 tools/make_xml_name_cases.py
"""
import random
import struct
import xml.etree.ElementTree as ET

DIR = "testdata/xml_names"
COUNT = 10000

# Texts that have broken element names before: nothing left, digits or
# punctuation first, colons, controls, letters of other scripts, surrogates.
HOSTILE = [
    "", "1", "123", "1abc", "-x", ".x", "a:b", ":", "::", "x:", "xml", "XMLish", "Freq.", "%", "% of texts",
    "\x00", "\x00a", "\t\r\n", "\x1f\x7f", "<>&\"'", "a b", "Größe", "Ωμέγα", "日本語", "٣٤٥", "\u00a0",
    "\ufeff", "\ufffe\uffff", "\U0001D49C", "\U0001D49Cx", "\U00010400", "_", "__a", "a-b.c_d",
]
LONE = [0xD800, 0xDBFF, 0xDC00, 0xDFFF]

POOLS = [
    [ord(c) for c in "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"],
    [ord(c) for c in "0123456789"],
    [ord(c) for c in " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"],
    list(range(0, 32)) + [127],
    list(range(0x80, 0x100)),
    list(range(0x370, 0x400)) + list(range(0x400, 0x500)) + list(range(0x4E00, 0x4E80)),
    list(range(0x660, 0x66A)) + list(range(0x966, 0x970)),  # digits of other scripts
    [0xFFFE, 0xFFFF, 0xFEFF, 0x200C, 0x200D, 0x2028],
]


def units_of(text):
    data = text.encode("utf-16-le", "surrogatepass")
    return list(struct.unpack("<%dH" % (len(data) // 2), data))


def random_units(rng):
    units = []
    for _ in range(rng.randint(0, 16)):
        kind = rng.random()
        if kind < 0.08:  # a letter outside the BMP, as a pair
            cp = rng.choice([0x1D400, 0x1D49C, 0x10400, 0x20000]) + rng.randint(0, 25)
            units += units_of(chr(cp))
        elif kind < 0.12:
            units.append(rng.choice(LONE))
        else:
            units.append(rng.choice(rng.choice(POOLS)))
    return units


def expected_name(units):
    letters = "".join(chr(u) for u in units if chr(u).isascii() and chr(u).isalpha())
    return letters or "_"


def check_parses(name):
    element = ET.fromstring("<%s/>" % name)
    assert element.tag == name, name


def main():
    rng = random.Random(21)
    cases = [units_of(t) for t in HOSTILE]
    cases += [units_of(chr(u)) if u < 0xD800 or u > 0xDFFF else [u] for u in range(0, 0x10000, 97)]
    while len(cases) < COUNT:
        cases.append(random_units(rng))
    with open(f"{DIR}/inputs.u16", "wb") as inputs, open(f"{DIR}/names.txt", "w", newline="\n") as names:
        for units in cases:
            inputs.write(struct.pack("<H%dH" % len(units), len(units), *units))
            name = expected_name(units)
            check_parses(name)
            names.write(name + "\n")
    print(len(cases), "texts")


if __name__ == "__main__":
    main()
