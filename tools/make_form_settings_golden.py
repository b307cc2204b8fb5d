#!/usr/bin/python3
"""Writes testdata/form_settings/golden.ini: the settings file that saving the
small form of styled/Readandsaveini_test.cpp (GoldenBytes) must give, byte for
byte. Written from the file's description, independently of the C++ code:
UTF-16LE with a byte-order mark, CR LF line ends, four header lines, an empty
line, then one section per control with an empty line after each."""
import pathlib

HEADER = [
    "Automatically generated file. CAREFUL!!!",
    "A program from Tessaly created this settings file.",
    "; Delete it if you want.",
    "; Modify it at your own risk!",
]

# (section, [(key, value)]) in the form's child order.
SECTIONS = [
    ("Remember", [("checked", "1")]),
    ("Corpus", [("text", "h\u00e9llo w\u00f6rld \u05d0")]),
    ("Language", [("[v0]", "English"), ("[v1]", "Portugu\u00eas"), ("[v2]", "Deutsch"), ("i", "1")]),
    ("Span", [("value", "42")]),
    ("Threshold", [("value", "2.5")]),
    ("Kind", [("i", "2")]),
    ("Colours", [("[v0]", "red"), ("[c1]", "green"), ("[v2]", "blue"), ("i", "-1")]),
]

def main():
    lines = HEADER + [""]
    for name, keys in SECTIONS:
        lines.append("[%s]" % name)
        lines.extend("%s=%s" % kv for kv in keys)
        lines.append("")
    text = "".join(line + "\r\n" for line in lines)
    out = pathlib.Path(__file__).resolve().parent.parent / "testdata" / "form_settings" / "golden.ini"
    out.write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))

if __name__ == "__main__":
    main()
